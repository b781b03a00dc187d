// SPDX-License-Identifier: MIT
#include "SearchCore.h"

#include "engine/MoveGenerator.h"
#include "engine/MoveSearch.h"

namespace kestrune::solve {

namespace {

// The clock is read once in so many positions: often enough for a wall-time budget, rarely enough to cost nothing.
constexpr std::uint64_t ClockInterval = 4096;
// How far a move may overtake moves ranked before it in a salted order:
// later rounds win most when moves may overtake any rank but the aces row's.
constexpr std::uint64_t TieSpan = 8;

// Moves most likely to lead home first: onto the aces row, then moves that
// lay a card on a card, then the store's top onto an empty place, then the
// deal, then the rest onto empty places, then taking a card back from the
// aces row, last a pile's last card moved to another empty place. Dealing
// after the store's top goes to an empty place wins several times the deals
// of dealing before it; taking cards back before the moves onto empty places
// tries, near the end of a game, every way of bringing them back before the
// one move that finishes.
int rank(const CompactPosition& position, Step step)
{
    const Move move = step.move;
    // A carry ranks as the move of its lowest card would: onto an empty
    // place with those, onto a card with those, and first among them when it
    // empties its pile, which merges two runs and frees a place.
    if (step.isCarry()) {
        if (!position.hasCards(WorkZone, pileOf(move.to)))
            return 5;
        return step.cards == position.height(WorkZone, pileOf(move.from)) ? 1 : 2;
    }
    if (move.isDeal())
        return 4;
    const std::int32_t toArea = areaOf(move.to);
    const std::int32_t fromArea = areaOf(move.from);
    if (toArea == AceRow)
        return 0;
    const bool ontoCards = position.hasCards(toArea, pileOf(move.to));
    const bool lastOfItsPile = fromArea == WorkZone && position.height(fromArea, pileOf(move.from)) == 1;
    if (fromArea == AceRow)
        return 6;
    if (ontoCards)
        return fromArea == Store || lastOfItsPile ? 1 : 2;
    if (fromArea == Store)
        return 3;
    return lastOfItsPile ? 7 : 5;
}

} // namespace

bool SearchCore::ends(const CompactPosition& position) const
{
    return rules_.gameEnding && !position.deckHasCards() && !position.hasCards(Store, StorePile) && !findMove(position);
}

std::size_t SearchCore::listMoves(const CompactPosition& position, const SearchContext& context, MoveList& moves) const
{
    std::array<std::uint32_t, std::tuple_size_v<MoveList>> ranks;
    const std::uint64_t salt = context.tieSalt;
    const KeyRules& keys = context.keys;
    std::size_t count = 0;
    // The source whose move onto an empty pile of either row was listed last.
    Place emptyAceRowFrom = PlaceOfDeck;
    Place emptyWorkZoneFrom = PlaceOfDeck;
    const auto add = [&](Step step) {
        if (count < moves.size()) {
            moves[count] = step;
            // Later rounds let a move overtake those ranked before it, but
            // never one onto the aces row: that order is what finds wins at once.
            const int r = rank(position, step);
            const Move move = step.move;
            const std::uint64_t tie =
                salt == 0 || r == 0 ? 0 : mix(salt ^ (std::uint64_t{step.cards} << 16 | std::uint64_t{move.from} << 8 | move.to)) % (TieSpan << 16);
            ranks[count] = (static_cast<std::uint32_t>(r) << 16) + static_cast<std::uint32_t>(tie);
            ++count;
        }
    };
    forEachMove(position, [&](Move move) {
        if (rules_.pruning && !move.isDeal()) {
            const std::int32_t fromArea = areaOf(move.from);
            const std::int32_t toArea = areaOf(move.to);
            const bool ontoEmpty = !position.hasCards(toArea, pileOf(move.to));
            // Symmetric moves. Their result is the present position, or that
            // of a move listed already, with piles in another order: so it
            // has the same verdict, and a shortest winning line never needs
            // such a move (it could make the symmetric one and be no longer).
            //  - Between two aces-row piles only the heights of two piles of
            //    one suit change places.
            if (fromArea == AceRow && toArea == AceRow)
                return;
            //  - For a card, any empty aces-row pile serves as well as the first.
            if (toArea == AceRow && ontoEmpty) {
                if (emptyAceRowFrom == move.from)
                    return;
                emptyAceRowFrom = move.from;
            }
            //  - Without the game's own ending the work zone is a multiset
            //    too: the first empty place serves as well as any, and a
            //    pile's last card moved to an empty place changes nothing.
            if (keys.workZoneAsMultiset && toArea == WorkZone && ontoEmpty) {
                if (fromArea == WorkZone && position.height(WorkZone, pileOf(move.from)) == 1)
                    return;
                if (emptyWorkZoneFrom == move.from)
                    return;
                emptyWorkZoneFrom = move.from;
            }
        }
        add(Step{move, 1});
    });
    // A carry's moves pass positions where the game goes on, as long as the
    // deck or the store still has a card, so the game cannot end halfway.
    // Carries come after every single move, so a full list drops only
    // carries, which single moves make as well: no verdict depends on them.
    if (rules_.pruning && (position.deckHasCards() || position.hasCards(Store, StorePile)))
        forEachCarry(position, add);
    // A stable sort by rank: few moves, few ranks.
    for (std::size_t i = 1; i < count; ++i) {
        const Step move = moves[i];
        const std::uint32_t r = ranks[i];
        std::size_t j = i;
        for (; j > 0 && ranks[j - 1] > r; --j) {
            moves[j] = moves[j - 1];
            ranks[j] = ranks[j - 1];
        }
        moves[j] = move;
        ranks[j] = r;
    }
    return count;
}

SearchCore::Admission SearchCore::admit(const CompactPosition& position, const Fingerprint& key, SearchResult& result,
                                         std::uint64_t nodes, std::chrono::steady_clock::time_point deadline)
{
    if (ends(position))
        return Admission::Passed;
    switch (visited_.add(key)) {
    case VisitedSet::Added::Seen:
        return Admission::Passed;
    case VisitedSet::Added::Full:
        result.verdict = Verdict::UnknownMemory;
        return Admission::Over;
    case VisitedSet::Added::New:
        break;
    }
    if (++result.nodes >= nodes) {
        result.verdict = Verdict::UnknownNodes;
        return Admission::Over;
    }
    if (result.nodes % ClockInterval == 0 && std::chrono::steady_clock::now() >= deadline) {
        result.verdict = Verdict::UnknownTime;
        return Admission::Over;
    }
    return Admission::New;
}

} // namespace kestrune::solve
