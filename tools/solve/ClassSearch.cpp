// SPDX-License-Identifier: MIT
#include "ClassSearch.h"

#include "PositionKey.h"

#include "engine/MoveGenerator.h"

#include <bit>
#include <chrono>
#include <unordered_set>

namespace kestrune::solve {

namespace {

// The classes take three quarters of the memory share, the states met the rest.
constexpr std::size_t StateShareQuarters = 1;
// The clock is read once in so many states.
constexpr std::uint64_t ClockInterval = 4096;

// The top of the store is its highest set bit, because cards are dealt in feed order and a deal
// sets the bit of its slot. With bits 0 and 2 set in the first word there are 61 leading zeros, so
// the top is slot 2; bit 0 of the second word is slot 64. An empty store gives -1, which callers
// test before they index the feed.
int storeTopOf(const std::array<std::uint64_t, 2>& store)
{
    if (store[1] != 0)
        return 64 + 63 - std::countl_zero(store[1]);
    if (store[0] != 0)
        return 63 - std::countl_zero(store[0]);
    return -1;
}

std::array<std::uint64_t, 2> withoutTop(std::array<std::uint64_t, 2> store, int top)
{
    store[static_cast<std::size_t>(top / 64)] &= ~(std::uint64_t{1} << (top % 64));
    return store;
}

std::array<std::uint64_t, 2> withDealt(std::array<std::uint64_t, 2> store, int slot)
{
    store[static_cast<std::size_t>(slot / 64)] |= std::uint64_t{1} << (slot % 64);
    return store;
}

// A state's fingerprint: its class, the cards dealt and the store are all
// there is to it.
Fingerprint stateKey(std::uint32_t table, std::uint8_t fed, const std::array<std::uint64_t, 2>& store)
{
    // The deck count fills the low eight bits and the class lies above it, so no two pairs share a
    // head: class 3 with 10 cards dealt gives 3 * 256 + 10 = 778.
    const std::uint64_t head = std::uint64_t{table} << 8 | fed;
    const std::uint64_t a = mix(mix(mix(head) ^ store[0]) ^ store[1]);
    const std::uint64_t b = mix(mix(mix(head + 0x9e3779b97f4a7c15ULL) + store[1] * 0xff51afd7ed558ccdULL) + store[0]);
    return {a, b & 0x0000ffffffffffffULL};
}

// Two packs hold as many aces as the aces row has piles: only then is a
// pile there for every ace not on it once one more has gone home. A
// position laid out with more is searched without sending aces home first.
int acesInPlay(const DealCards& deal, const CompactState& start)
{
    int aces = 0;
    // The feed is counted whole, the cards still to be dealt included, since an ace that comes
    // later needs a pile too.
    for (int slot = 0; slot < deal.feedSize; ++slot)
        aces += deal.feed[static_cast<std::size_t>(slot)].rank == 0 ? 1 : 0;
    for (std::size_t pile = 0; pile < WorkZonePiles; ++pile)
        for (std::size_t slot = 0; slot < deal.workStartSize[pile]; ++slot)
            aces += deal.workStart[pile][slot].rank == 0 ? 1 : 0;
    // An aces-row pile that is not empty starts from its ace, so it counts as one ace however high
    // it is.
    for (const std::uint8_t ace : start.ace)
        aces += (ace & compact::AceHeightMask) > 0 ? 1 : 0;
    return aces;
}

bool isWorkZoneMove(Move move) { return !move.isDeal() && areaOf(move.from) == WorkZone && areaOf(move.to) == WorkZone; }

} // namespace

// The division comes first, and what it drops stays with the classes: of 4099 bytes the states get
// 1024 and the classes 3075.
ClassSearch::ClassSearch(std::size_t memoryBytes)
    : classes_(memoryBytes - memoryBytes / 4 * StateShareQuarters), states_(memoryBytes / 4 * StateShareQuarters)
{
}

// The class's own flag is worked out with an empty store and the deck dealt, so it speaks for the
// table alone. The deck and the store have to be tested here.
bool ClassSearch::won(const Frame& frame, const DealCards& deal) const
{
    return frame.fed == deal.feedSize && storeTopOf(frame.store) < 0 && classes_.home(frame.table);
}

ClassResult ClassSearch::run(const DealCards& deal, const CompactState& start, Budget budget, StoreCheck* check)
{
    const auto deadline = std::chrono::steady_clock::now() + budget.time;
    classes_.reset(deal, budget.nodes, deadline);
    states_.startSearch();
    ClassResult result;
    std::vector<Frame> toEnd;
    const auto finish = [&](Verdict verdict) {
        result.verdict = verdict;
        // A search cut short shows the end of play it met too: a deal proven
        // lost by other means has one to show.
        if (verdict != Verdict::Winnable && !toEnd.empty()) {
            result.line = lineOf(deal, start, toEnd, false);
            result.toEnd = true;
        }
        if (check != nullptr) {
            result.storeAsked = check->asked();
            result.storeLost = check->lost();
        }
        result.classes = classes_.count();
        result.members = classes_.members();
        return result;
    };
    const auto cutShort = [&] {
        return finish(classes_.memoryRanOut() ? Verdict::UnknownMemory
                      : classes_.timeRanOut() ? Verdict::UnknownTime
                                              : Verdict::UnknownNodes);
    };
    static const std::vector<std::uint32_t> noExits;

    const bool acesGoHome = acesInPlay(deal, start) <= AceRowPiles;
    std::vector<Frame> line;
    if (!Classes::tableIsRun(deal, start))
        return finish(Verdict::UnknownNodes);
    // The check holds only for lines that send each ace home as it is
    // dealt, and needs the formula of the start.
    if (check != nullptr && (!acesGoHome || check->reset(deal, start, deadline)))
        check = nullptr;
    Frame first;
    first.table = classes_.classOf(start);
    if (first.table == Classes::None)
        return cutShort();
    first.fed = start.fed;
    first.store = start.store;
    line.push_back(first);
    if (won(first, deal)) {
        result.line = lineOf(deal, start, line, true);
        return finish(Verdict::Winnable);
    }
    // Asked before the classes a move leads to are enumerated: the moves of
    // the aces row keep the store as it is, and the others are asked here.
    const auto mayWin = [&check](int fed, const std::array<std::uint64_t, 2>& store) {
        return check == nullptr || check->mayWin(static_cast<std::uint8_t>(fed), store);
    };
    if (!mayWin(first.fed, first.store))
        return finish(Verdict::NotWinnable);
    states_.add(stateKey(first.table, first.fed, first.store));
    result.states = 1;
    static const std::vector<std::uint32_t> aDeal{Classes::None};
    enum Kind : std::uint8_t { Home, Placement, Deal, Back, Kinds };
    while (!line.empty()) {
        Frame& frame = line.back();
        const int top = storeTopOf(frame.store);
        // An ace on the store's top goes home, and nothing else is tried
        // from there: the state with it home is as good as this one
        // (Classes::homeOfAce), and it is one move away.
        const bool aceOnTop = acesGoHome && top >= 0 && deal.feed[static_cast<std::size_t>(top)].rank == 0;
        if (aceOnTop && frame.kind == Home)
            frame.kind = Placement;
        if (frame.kind == Kinds) {
            line.pop_back();
            continue;
        }
        const std::vector<std::uint32_t>*& exits = frame.exits[frame.kind];
        if (exits == nullptr) {
            switch (frame.kind) {
            case Home:
                exits = &classes_.tableExits(frame.table, true);
                break;
            case Placement:
                if (top >= 0 && !mayWin(frame.fed, withoutTop(frame.store, top))) {
                    exits = &noExits;
                    break;
                }
                exits = top < 0 ? &noExits : aceOnTop ? &classes_.homeOfAce(frame.table, top) : &classes_.exits(frame.table, top);
                // The first state met where no move at all is left: the end
                // of play that the report shows.
                if (toEnd.empty() && exits->empty() && frame.fed == deal.feedSize && classes_.stuck(frame.table))
                    toEnd = line;
                break;
            case Deal:
                exits = frame.fed < deal.feedSize && mayWin(frame.fed + 1, withDealt(frame.store, frame.fed)) ? &aDeal
                                                                                                   : &noExits;
                break;
            default:
                exits = &classes_.tableExits(frame.table, false);
                break;
            }
            if (classes_.exhausted())
                return cutShort();
            if (check != nullptr && check->pastDeadline())
                return finish(Verdict::UnknownTime);
        }
        if (frame.next == exits->size()) {
            frame.kind = aceOnTop ? std::uint8_t{Kinds} : static_cast<std::uint8_t>(frame.kind + 1);
            frame.next = 0;
            continue;
        }
        Frame next;
        next.store = frame.store;
        next.fed = frame.fed;
        next.table = (*exits)[frame.next++];
        switch (frame.kind) {
        case Home:
        case Back:
            next.by = Frame::By::AcesRow;
            break;
        case Placement:
            next.store = withoutTop(frame.store, top);
            next.by = Frame::By::Store;
            break;
        default:
            next.table = frame.table;
            next.fed = static_cast<std::uint8_t>(frame.fed + 1);
            next.store = withDealt(frame.store, frame.fed);
            next.by = Frame::By::Deal;
            break;
        }
        if (won(next, deal)) {
            line.push_back(next);
            result.line = lineOf(deal, start, line, true);
            return finish(Verdict::Winnable);
        }
        switch (states_.add(stateKey(next.table, next.fed, next.store))) {
        case VisitedSet::Added::Seen:
            continue;
        case VisitedSet::Added::Full:
            return finish(Verdict::UnknownMemory);
        case VisitedSet::Added::New:
            break;
        }
        ++result.states;
        if (result.states + classes_.members() >= budget.nodes)
            return finish(Verdict::UnknownNodes);
        if (result.states % ClockInterval == 0 && std::chrono::steady_clock::now() >= deadline)
            return finish(Verdict::UnknownTime);
        line.push_back(next);
    }
    return finish(Verdict::NotWinnable);
}

// Turns a path of classes into moves. Neighbouring frames say which class follows which, not which
// member the move starts from, so each step but a deal first walks breadth-first inside the class
// to a table that has the move.
std::vector<Move> ClassSearch::lineOf(const DealCards& deal, const CompactState& start, const std::vector<Frame>& path,
                                      bool toHome)
{
    std::vector<Move> moves;
    CompactState at = start;
    // The shortest way through the present class to a table where `goal`
    // holds; goal may add a last move, which leaves the class.
    const auto walk = [&](const auto& goal) {
        struct Node {
            CompactState state;
            std::size_t parent;
            Move move;
        };
        // The list is queue and tree in one. The root's move is a filler, since the way back stops
        // at index 0 without reading it.
        std::vector<Node> nodes{{at, 0, Move::deal()}};
        std::unordered_set<std::uint64_t> seen{classes_.keyOf(at).low};
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // Copied, because the nodes added below may move the list in memory.
            const CompactState state = nodes[i].state;
            std::optional<Move> last;
            if (goal(state, last)) {
                std::vector<Move> way;
                // The parents are followed from the end, so the way is gathered backwards and
                // appended in reverse: nodes 0, 2, 5 give the moves of 5 and 2, played as 2 and
                // then 5.
                for (std::size_t n = i; n != 0; n = nodes[n].parent)
                    way.push_back(nodes[n].move);
                moves.insert(moves.end(), way.rbegin(), way.rend());
                CompactPosition end(deal, state);
                if (last) {
                    moves.push_back(*last);
                    end.play(*last);
                }
                at = end.state();
                return;
            }
            forEachMove(CompactPosition(deal, state), [&](Move move) {
                if (!isWorkZoneMove(move))
                    return;
                CompactPosition next(deal, state);
                next.play(move);
                if (seen.insert(classes_.keyOf(next.state()).low).second)
                    nodes.push_back({next.state(), i, move});
            });
        }
    };
    for (std::size_t i = 1; i < path.size(); ++i) {
        // A deal leaves the table as it is, so it can be played from whichever member the line
        // stands at.
        if (path[i].by == Frame::By::Deal) {
            CompactPosition next(deal, at);
            next.play(Move::deal());
            moves.push_back(Move::deal());
            at = next.state();
            continue;
        }
        const std::uint32_t target = path[i].table;
        const bool fromStore = path[i].by == Frame::By::Store;
        walk([&](const CompactState& state, std::optional<Move>& last) {
            forEachMove(CompactPosition(deal, state), [&](Move move) {
                if (last || move.isDeal() || (move.from == PlaceOfStore) != fromStore || (!fromStore && isWorkZoneMove(move)))
                    return;
                CompactPosition next(deal, state);
                next.play(move);
                // A plain lookup is enough, as the search has already enumerated the target, and a
                // table not yet met cannot be it.
                if (classes_.find(next.state()) == target)
                    last = move;
            });
            return last.has_value();
        });
    }
    // A class counts as home when one member is, so the line may still have to walk to that
    // member. A line to the end of play stops in a class of one table and needs no walk.
    if (toHome)
        walk([&](const CompactState& state, std::optional<Move>&) { return CompactPosition(deal, state).allHome(); });
    return moves;
}

} // namespace kestrune::solve
