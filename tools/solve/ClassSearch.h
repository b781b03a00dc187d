// SPDX-License-Identifier: MIT
#pragma once

#include "Classes.h"
#include "CompactPosition.h"
#include "Search.h"
#include "StoreCheck.h"
#include "VisitedSet.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kestrune::solve {

struct ClassResult {
    Verdict verdict = Verdict::UnknownNodes;
    // Classes enumerated, their members, and the (class, deck, store)
    // states searched.
    std::uint64_t classes = 0;
    std::uint64_t members = 0;
    std::uint64_t states = 0;
    // Winnable: the moves of a line to the win under the rules alone. Not
    // winnable, or cut short: the moves of a line to a position where no
    // move at all is left, when the search met one (`toEnd`).
    std::vector<Move> line;
    bool toEnd = false;
    // With a check of the store: the states asked, and those found lost.
    std::uint64_t storeAsked = 0;
    std::uint64_t storeLost = 0;
};

// A search under the rules alone that can prove a position lost. It works
// over states of a table's class (Classes.h), the cards dealt and the
// store: inside a class every table reaches every other, and a deal touches
// neither the work zone nor the aces row, so it commutes with every move
// inside a class. So at each state the only choices are to deal, where the
// store's top card goes, or a move of the aces row: each of the classes
// they lead to. A position is
// lost under the rules alone when no state that the search reaches is won;
// and a loss under the rules alone is a loss in the game, whose own ending
// only ends a game earlier. "Not winnable" comes only from a search that
// reached every state. A position laid out with a work-zone pile that is no
// run (no game reaches one) is left unknown.
class ClassSearch {
public:
    // `memoryBytes`: the share for the classes and for the states met, taken
    // as the search grows (the states' table at once).
    explicit ClassSearch(std::size_t memoryBytes);

    // `budget.nodes` bounds the members of classes and the states together.
    // With `check`, the search leaves each state from which the store alone
    // cannot be emptied (StoreCheck.h): no line from there wins.
    ClassResult run(const DealCards& deal, const CompactState& start, Budget budget, StoreCheck* check = nullptr);

private:
    // One state on the line being searched, and how it was reached.
    struct Frame {
        std::uint32_t table = Classes::None;
        std::uint8_t fed = 0;
        std::array<std::uint64_t, 2> store{};
        // How the state was reached: a deal, the store's top card into
        // `table`, or a move of the aces row into `table`.
        enum class By : std::uint8_t { Start, Deal, Store, AcesRow };
        By by = By::Start;
        // The choices in the order tried, each kind worked out when the
        // search comes to it: cards home, the store's top card (none for an
        // empty store), the deal, cards taken back or moved along the aces
        // row. A search that meets a win sooner stops sooner.
        std::array<const std::vector<std::uint32_t>*, 4> exits{};
        std::uint8_t kind = 0;
        std::uint32_t next = 0;
    };

    bool won(const Frame& frame, const DealCards& deal) const;
    // The concrete moves along the frames' line, then inside the last class
    // to a table with every card home (`toHome`) or to the one table there is.
    std::vector<Move> lineOf(const DealCards& deal, const CompactState& start, const std::vector<Frame>& path, bool toHome);

    Classes classes_;
    VisitedSet states_;
};

} // namespace kestrune::solve
