// SPDX-License-Identifier: MIT
#include "Search.h"

#include "engine/MoveGenerator.h"
#include "engine/MoveSearch.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kestrune::solve {

namespace {

// The memory share is split three ways: half for the table of positions
// met, three eighths for the beam searches' positions, an eighth for
// the stack of the depth-first line being tried (a line can grow as long as
// a good part of the positions it meets; half of it holds the steps, at 16
// bytes each, half their moves).
constexpr std::size_t StackShare = 8;
constexpr std::size_t NodeShareEighths = 3;
// The clock is read once in so many positions.
constexpr std::uint64_t ClockInterval = 4096;
// The first round's share of the node budget, how each later round grows,
// and how far a move may overtake moves ranked before it in later rounds.
// Measured on the first deals of clocks 1000000000 to 1000000199 at 200,000
// positions: one search wins 97; rounds from 20,000 positions up by half,
// shuffling moves of one rank only, 113; letting moves overtake two ranks
// 141, four 151, any 157; rounds from 1,000 up by a tenth 166, from 500 up
// by a twentieth 175.
constexpr std::uint64_t FirstRoundNodes = 500;
constexpr std::uint64_t RoundGrowthPercent = 105;
constexpr std::uint64_t TieSpan = 8;

// The share of the node budget for the depth-first rounds, and the shapes
// of the beam searches that share the rest. Measured on the first 1,000
// deals of the census at 1,000,000 positions: rounds alone leave 100
// unknown; after them, a best-first search over all positions met (no beam)
// 51 at best; one beam of 500 kept positions 21 to 29, of 100 29, of 2,000
// 66 (each count of cards dealt then has too small a share to take up its
// positions); two beams of other weights 20 (25 on the next 1,000 deals),
// three 16 (23), four 18; the three twice as wide 27, half as wide 22; the
// rounds' share at 10 % to 50 % changes nothing beyond the run-to-run
// spread, nor does twice or three times the budget (18), nor three times
// with beams three times as wide (16), nor more beams given what the three
// leave unspent (16). A
// deal lost to one ranking is often won by another. A store card must cost
// more than a card dealt brings, or a search deals on and buries what it
// cannot place.
constexpr std::uint64_t DepthFirstPercent = 34;
// The budget of one attempt: rounds and beams as above. A budget beyond it
// goes to further attempts. Measured on the first 1,000 deals of the census:
// one attempt leaves 15 unknown; a second that tells piles apart by place
// instead of by their cards 9 (each wins deals the other leaves); two more
// with other orders of equal moves, or with the aces row in order too, win
// none of those 9; four attempts of half the size leave 13. With carries,
// on the first 3 000 deals: two attempts leave 30, four 27.
constexpr std::uint64_t AttemptNodes = 1'000'000;
// The beams choose the positions that deal on from twice their width of the
// best by the present, judged by a greedy play of the rest of the deck.
// Measured on the first 3 000 deals of the census at 4 000 000 positions:
// by the present alone 27 unknown in 116 s; from twice the width 20 in
// 137 s; from four times 23 in 182 s (at 2 000 000 positions, 30 and 23);
// twice, with the greedy play laying on an empty place what goes nowhere
// else, 17 in 137 s. On the next 3 000: 33, 29 and 27 of these.
constexpr std::size_t LookaheadPool = 2;

using BeamSet = std::array<BeamShape, 3>;

constexpr BeamSet beamSet(std::size_t first, std::size_t second, std::size_t third, std::size_t lookaheadPool)
{
    return {{{{4, 1, 4, 2}, first, lookaheadPool}, {{4, 1, 3, 2}, second, lookaheadPool}, {{4, 1, 5, 2}, third, lookaheadPool}}};
}

// The beams of each attempt. The first two share the first set; from the
// third on, the attempts go round the others. An attempt whose beams are
// shaped as an earlier one's keeps much of that one's positions, however
// it tells them apart or orders equal moves, and so much of its failure;
// one of another width or look ahead keeps other positions, and narrow
// beams leave budget for more attempts. Measured on the 78 deals of the
// 10 000 of the census that the first two attempts leave unknown: at
// 6 000 000 positions the first set in every attempt wins 20; at 4 000 000,
// with one set from the third attempt on, the first set 12, judged by the
// present alone 11, at half the widths 17, half judged from three times
// 20, a quarter 20; at 6 000 000, the next four sets below one an attempt
// (then the last) 30; going round all six, at 8 000 000 32, at 10 000 000 36.
constexpr std::array<BeamSet, 7> AttemptBeams{
    beamSet(500, 200, 300, LookaheadPool),
    beamSet(500, 200, 300, 1),
    beamSet(250, 100, 150, LookaheadPool),
    beamSet(500, 200, 300, 3),
    beamSet(1000, 400, 600, LookaheadPool),
    beamSet(250, 100, 150, 3),
    beamSet(120, 50, 80, LookaheadPool),
};

const BeamSet& beamsOf(std::uint64_t attempt)
{
    return attempt < 2 ? AttemptBeams[0] : AttemptBeams[1 + (attempt - 2) % (AttemptBeams.size() - 1)];
}

// Moves most likely to lead home first: onto the aces row, then moves that
// lay a card on a card, then the store's top onto an empty place, then the
// deal, then the rest onto empty places, then taking a card back from the
// aces row, last a pile's last card moved to another empty place. Measured
// on the first deals of clocks 1000000000 to 1000000029 at 100,000
// positions: dealing before the store's top goes to an empty place wins 3
// of them, after it 14. Taking cards back before the moves onto empty
// places won one or two deals more of 70, but near the end of a game, with
// most suits home, it tries every way of bringing them back before the one
// move that finishes.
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

// Drawn from the deal, so the same deal is searched the same way each time,
// and the same way under the game's ending as under the rules alone: the two
// searches then differ only where the game would end.
std::uint64_t seedOf(const DealCards& deal, const CompactState& start)
{
    return fingerprintOf(CompactPosition(deal, start), {true, false, false}).low;
}

} // namespace

Search::Search(std::size_t memoryBytes, SearchRules rules)
    : rules_(rules),
      exactKeys_{rules.pruning, rules.pruning && !rules.gameEnding, rules.pruning},
      keys_{exactKeys_},
      visited_(memoryBytes / 2)
{
    maxNodes_ = memoryBytes / StackShare * NodeShareEighths / BeamNodeBytes;
    nodes_.reserve(maxNodes_);
    open_.reserve(maxNodes_);
    ranked_.reserve(maxNodes_);
    maxFrames_ = std::max<std::size_t>(memoryBytes / StackShare / 2 / sizeof(Frame), 16);
    maxKept_ = memoryBytes / StackShare / 2 / sizeof(Step);
    frames_.reserve(maxFrames_);
    kept_.reserve(maxKept_);
}

bool Search::ends(const CompactPosition& position) const
{
    return rules_.gameEnding && !position.deckHasCards() && !position.hasCards(Store, StorePile) && !findMove(position);
}

std::size_t Search::listMoves(const CompactPosition& position, MoveList& moves) const
{
    std::array<std::uint32_t, std::tuple_size_v<MoveList>> ranks;
    // The order among moves of one rank depends on the round, the depth and
    // the move only: a step's moves listed again on the way back come in the
    // order they were first tried, so no move is skipped or tried twice.
    const std::uint64_t salt = shuffle_ == 0 ? 0 : mix(shuffle_ ^ frames_.size());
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
            if (keys_.workZoneAsMultiset && toArea == WorkZone && ontoEmpty) {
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

Search::Admission Search::admit(const CompactPosition& position, SearchResult& result, std::uint64_t nodes,
                                 std::chrono::steady_clock::time_point deadline)
{
    if (ends(position))
        return Admission::Passed;
    switch (visited_.add(fingerprintOf(position, keys_))) {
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

bool Search::settle(SearchResult& tried, SearchResult& result)
{
    result.nodes += tried.nodes;
    switch (tried.verdict) {
    case Verdict::UnknownNodes:
        return false;
    case Verdict::NotWinnable:
        // A search that ran its course tried every line, whatever its order,
        // so its "not winnable" is exact, unless it took positions as one
        // that the game's ending tells apart: then the searches after it
        // tell them apart too.
        if (keys_.workZoneAsMultiset != exactKeys_.workZoneAsMultiset) {
            keys_.workZoneAsMultiset = exactKeys_.workZoneAsMultiset;
            return false;
        }
        break;
    default:
        // A win from any search is a win; time and memory run out for every search alike.
        break;
    }
    result.verdict = tried.verdict;
    result.line = std::move(tried.line);
    result.reach = tried.verdict == Verdict::NotWinnable ? tried.nodes : 0;
    return true;
}

SearchResult Search::run(const DealCards& deal, const CompactState& start, Budget budget)
{
    const auto deadline = std::chrono::steady_clock::now() + budget.time;
    const std::uint64_t seed = seedOf(deal, start);
    // Under the game's ending the work zone's order counts, but only where
    // the game is about to end: a line is found far sooner with the work
    // zone taken as a multiset, and it cannot pass an ending position, as
    // every position it plays is checked in its own order. A search that
    // runs its course that way proves nothing (see settle).
    keys_ = {rules_.pruning, rules_.pruning, rules_.pruning};
    SearchResult result;
    result.verdict = Verdict::UnknownNodes;
    for (std::uint64_t number = 0; result.nodes < budget.nodes; ++number) {
        const std::uint64_t nodes = std::min(AttemptNodes, budget.nodes - result.nodes);
        const std::uint64_t before = result.nodes;
        // The first four attempts differ in how they tell positions apart
        // (work-zone runs by their cards or by place, the aces row as a
        // multiset or in order), the later ones in the order of equal moves
        // as well; from the third on, each shapes its beams otherwise.
        keys_.pilesByContent = rules_.pruning && number % 2 == 0;
        keys_.aceRowAsMultiset = rules_.pruning && number / 2 % 2 == 0;
        if (attempt(deal, start, nodes, deadline, seed, number < 4 ? 0 : mix(seed ^ number), beamsOf(number), result) ||
            result.nodes == before)
            break;
    }
    return result;
}

bool Search::attempt(const DealCards& deal, const CompactState& start, std::uint64_t nodes,
                     std::chrono::steady_clock::time_point deadline, std::uint64_t seed, std::uint64_t salt,
                     const std::array<BeamShape, 3>& beams, SearchResult& result)
{
    const std::uint64_t end = result.nodes + nodes;
    const std::uint64_t depthFirstNodes = result.nodes + nodes * DepthFirstPercent / 100;
    const std::uint64_t orders = salt == 0 ? seed : salt;
    std::uint64_t roundNodes = FirstRoundNodes;
    for (std::uint64_t number = 0; result.nodes + roundNodes <= depthFirstNodes; ++number) {
        SearchResult tried = round(deal, start, roundNodes, deadline, number == 0 && salt == 0 ? 0 : mix(orders + number));
        if (settle(tried, result))
            return true;
        roundNodes = roundNodes * RoundGrowthPercent / 100;
    }
    bool cramped = false;
    for (std::size_t i = 0; i < beams.size(); ++i) {
        const std::uint64_t left = end > result.nodes ? end - result.nodes : 0;
        std::uint64_t share = left / (beams.size() - i);
        // A beam keeps every position it meets, so it takes no more of the
        // budget than it has room for, and leaves the rest to the next.
        if (share >= maxNodes_) {
            share = maxNodes_ > 0 ? maxNodes_ - 1 : 0;
            cramped = true;
        }
        if (share == 0)
            break;
        SearchResult tried = beam(deal, start, share, deadline, beams[i], salt == 0 ? 0 : mix(salt + i));
        if (settle(tried, result))
            return true;
    }
    // Undecided with room for fewer positions than the budget allowed: the memory ran short.
    if (cramped) {
        result.verdict = Verdict::UnknownMemory;
        return true;
    }
    return false;
}

SearchResult Search::round(const DealCards& deal, const CompactState& start, std::uint64_t nodes,
                           std::chrono::steady_clock::time_point deadline, std::uint64_t shuffle)
{
    SearchResult result;
    shuffle_ = shuffle;
    visited_.startSearch(nodes);
    frames_.clear();

    CompactPosition position(deal, start);
    result.nodes = 1;
    if (position.allHome()) {
        result.verdict = Verdict::Winnable;
        return result;
    }
    visited_.add(fingerprintOf(CompactPosition(deal, start), keys_));
    MoveList moves;
    // A new step's moves, just listed into `moves`, kept if there is room.
    const auto keep = [&](Frame& frame, std::size_t count) {
        frame.count = static_cast<std::uint16_t>(count);
        frame.kept = kept_.size() + count <= maxKept_;
        if (frame.kept) {
            frame.begin = static_cast<std::uint32_t>(kept_.size());
            kept_.insert(kept_.end(), moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(count));
        }
    };
    kept_.clear();
    frames_.push_back({});
    keep(frames_.back(), listMoves(position, moves));

    const auto stop = [&](Verdict verdict) {
        result.verdict = verdict;
        return result;
    };
    for (;;) {
        Frame& frame = frames_.back();
        if (frame.next == frame.count) {
            if (frames_.size() == 1)
                break;
            if (frame.kept)
                kept_.resize(frame.begin);
            undoStep(position, frame.move, frame.storeSlot);
            frames_.pop_back();
            // The way back to a step whose moves found no room: they are listed again.
            if (!frames_.back().kept)
                listMoves(position, moves);
            continue;
        }
        const Step move = frame.kept ? kept_[frame.begin + frame.next] : moves[frame.next];
        ++frame.next;
        const int storeSlot = position.storeSlot();
        playStep(position, move);
        if (position.allHome()) {
            CompactPosition replay(deal, start);
            for (std::size_t i = 1; i < frames_.size(); ++i)
                expandStep(replay, frames_[i].move, result.line);
            expandStep(replay, move, result.line);
            return stop(Verdict::Winnable);
        }
        switch (admit(position, result, nodes, deadline)) {
        case Admission::Passed:
            undoStep(position, move, storeSlot);
            continue;
        case Admission::Over:
            return result;
        case Admission::New:
            break;
        }
        if (frames_.size() == maxFrames_)
            return stop(Verdict::UnknownMemory);
        frames_.push_back({move, static_cast<std::int16_t>(storeSlot), 0, 0, false, 0});
        keep(frames_.back(), listMoves(position, moves));
    }
    return stop(Verdict::NotWinnable);
}

} // namespace kestrune::solve
