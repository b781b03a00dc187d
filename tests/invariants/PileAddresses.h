// SPDX-License-Identifier: MIT
#pragma once

#include "PositionChecks.h"
#include "Unchecked.h"

#include "engine/Table.h"

#include <array>
#include <cstddef>

namespace kestrune::proof {

// Where the height and the slots of each of the 21 piles (in tablePiles'
// order) lie in one table: fixed for a table, so looked up once for it,
// and read through by the unchecked loops of the checks (Unchecked.h).
class PileAddresses {
public:
    static constexpr std::size_t Piles = tablePiles.size();

    // For `table`, looked up again only when it is another table.
    void of(const Table& table)
    {
        if (table_ == &table)
            return;
        for (std::size_t index = 0; index < Piles; ++index) {
            heights_[index] = &table.heights(tablePiles[index].area)[static_cast<std::size_t>(tablePiles[index].pile)];
            slots_[index] = &table.slot(tablePiles[index].area, tablePiles[index].pile, 0);
        }
        table_ = &table;
    }

    const int* const* heights() const { return heights_.data(); }
    const Card* const* slots() const { return slots_.data(); }

private:
    const Table* table_ = nullptr;
    std::array<const int*, Piles> heights_{};
    std::array<const Card*, Piles> slots_{};
};

// A pile's height as the slots can hold it: what an unchecked reader may
// index by. A height outside that is reported by the pile's own check.
KESTRUNE_UNCHECKED inline int heightWithinSlots(int height)
{
    return height < 0 ? 0 : height > Table::Slots ? Table::Slots : height;
}

} // namespace kestrune::proof
