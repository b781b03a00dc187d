// SPDX-License-Identifier: MIT
#pragma once

#include "CompactPosition.h"

#include "engine/Rules.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace kestrune::solve {

// A step of a search: one move, or `cards` cards off the top of a work-zone
// pile carried as a whole onto another, through empty places. The game moves
// one card at a time, so a carry is the moves that take the run across, and
// a line is written out move by move (expandStep).
struct Step {
    Move move;
    std::uint8_t cards = 1;

    constexpr bool isCarry() const { return cards > 1; }
    friend constexpr bool operator==(const Step&, const Step&) = default;
};

// How many cards the empty places let a run carry: each empty place doubles
// it, as half the run waits there while the other half goes across.
constexpr int carryRoom(int emptyPlaces) { return emptyPlaces >= 7 ? 128 : 1 << emptyPlaces; }

// Calls `visit(Step)` for every carry of two or more cards from the top of
// a work-zone pile onto a work-zone pile that takes its lowest card, or onto
// the first empty place when the run is not the whole pile (a whole pile
// there would only trade places). Every move of a carry is one the game
// accepts: a card onto an empty place, or onto the card it lay on before.
template <typename Visit>
void forEachCarry(const CompactPosition& position, Visit&& visit)
{
    const std::uint32_t empty = position.emptyPlaces();
    // With no empty place a run goes across only a card at a time.
    if (empty == 0)
        return;
    const int emptyCount = std::popcount(empty);
    const std::int32_t firstEmpty = std::countr_zero(empty);
    std::array<Card, WorkZonePiles> tops{};
    for (std::int32_t pile = 0; pile < WorkZonePiles; ++pile)
        if ((empty >> pile & 1) == 0)
            tops[static_cast<std::size_t>(pile)] = position.topCard(WorkZone, pile);
    const auto carry = [&](std::int32_t from, std::int32_t to, int cards) {
        visit(Step{{workZonePlace(from), workZonePlace(to)}, static_cast<std::uint8_t>(cards)});
    };
    for (std::int32_t from = 0; from < WorkZonePiles; ++from) {
        if ((empty >> from & 1) != 0)
            continue;
        const int run = position.runLength(from);
        if (run < 2)
            continue;
        const int height = position.height(WorkZone, from);
        const Card& top = tops[static_cast<std::size_t>(from)];
        // Onto another run's top: the one length whose lowest card lies
        // right under that top, down in suit and round from the ace to the
        // king, every 13 cards.
        const int room = carryRoom(emptyCount);
        for (std::int32_t to = 0; to < WorkZonePiles; ++to) {
            const Card& onto = tops[static_cast<std::size_t>(to)];
            if (to == from || (empty >> to & 1) != 0 || onto.suit != top.suit)
                continue;
            for (int cards = compact::runSteps(onto, top); cards <= run && cards <= room;
                 cards += RankCount)
                if (cards >= 2 && moveAllowed(position.workCardAt(from, height - cards), WorkZone, onto))
                    carry(from, to, cards);
        }
        // Onto an empty place: any part of the run but the whole pile, which
        // would only trade places.
        for (int cards = 2; cards <= run && cards < height && cards <= carryRoom(emptyCount - 1); ++cards)
            carry(from, firstEmpty, cards);
    }
}

void playStep(CompactPosition& position, Step step);
// Takes back a step just played; `storeSlot` is what storeSlot() gave before it.
void undoStep(CompactPosition& position, Step step, int storeSlot);
// Plays the step on `position` and appends its moves, one card at a time, to `line`.
void expandStep(CompactPosition& position, Step step, std::vector<Move>& line);

} // namespace kestrune::solve
