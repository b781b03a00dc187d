// SPDX-License-Identifier: MIT
#include "RunMoves.h"

namespace kestrune::solve {

namespace {

// Carries the top `cards` of `from` onto `to` through the places in
// `empty` (one bit a work-zone pile), appending each move.
void carryByMoves(CompactPosition& position, std::int32_t from, std::int32_t to, int cards, std::uint32_t empty,
                  std::vector<Move>& line)
{
    if (cards == 1) {
        const Move move{workZonePlace(from), workZonePlace(to)};
        position.play(move);
        line.push_back(move);
        return;
    }
    // The upper half waits on an empty place while the lower half goes
    // across, each half carried through the places left.
    const std::int32_t wait = std::countr_zero(empty);
    const std::uint32_t rest = empty & (empty - 1);
    const int upper = cards / 2;
    carryByMoves(position, from, wait, upper, rest, line);
    carryByMoves(position, from, to, cards - upper, rest, line);
    carryByMoves(position, wait, to, upper, rest, line);
}

} // namespace

void playStep(CompactPosition& position, Step step)
{
    if (step.isCarry())
        position.carry(pileOf(step.move.from), pileOf(step.move.to), step.cards);
    else
        position.play(step.move);
}

void undoStep(CompactPosition& position, Step step, int storeSlot)
{
    if (step.isCarry())
        position.carry(pileOf(step.move.to), pileOf(step.move.from), step.cards);
    else
        position.undo(step.move, storeSlot);
}

void expandStep(CompactPosition& position, Step step, std::vector<Move>& line)
{
    if (!step.isCarry()) {
        position.play(step.move);
        line.push_back(step.move);
        return;
    }
    const std::int32_t from = pileOf(step.move.from);
    const std::int32_t to = pileOf(step.move.to);
    const std::uint32_t others = ~(std::uint32_t{1} << from | std::uint32_t{1} << to);
    carryByMoves(position, from, to, step.cards, position.emptyPlaces() & others, line);
}

} // namespace kestrune::solve
