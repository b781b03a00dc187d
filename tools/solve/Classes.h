// SPDX-License-Identifier: MIT
#pragma once

#include "CompactPosition.h"
#include "PositionKey.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

namespace kestrune::solve {

// The classes of tables of one deal, under the rules alone.
//
// Every move but a deal and a move of the store's top card can be taken
// back at once (the test of the rules shows it): a work-zone pile is a run
// built down from its bottom card, so a card taken off it leaves the card it
// was laid on, or an empty place, and may go back; a card taken off an
// aces-row pile leaves its predecessor in suit, or an empty pile for an ace,
// and may go back too. Here a class is what the moves inside the work zone
// join: the tables with one aces row that reach each other while the deck
// and the store stay as they are. Any set of moves that can each be undone
// at once joins tables into such classes; these leave the moves of the
// aces row (home, back, from pile to pile) to the search as moves between
// classes, which keeps each class to the arrangements of the work zone:
// with them inside, an endgame's class holds every way of taking cards back.
// Whether a position can be won depends only on its table's class, the
// cards dealt and the store: a line from one member is a line from every
// other, led by the moves between them.
//
// A class is known by the number it got when first met. A table is looked
// up by its fingerprint (work zone and aces row as multisets, piles by their
// cards: symmetries of the moves, so a table and its images under them have
// images of the same classes and the same verdict); the enumeration stores
// every member's fingerprint with the number, so a table's class is the one
// its fingerprint names, whichever member led there (two tables share a
// fingerprint by chance as rarely as two positions of the search for wins,
// PositionKey.h). So every member of a class gets the same number, and two
// tables get one number only if they are of one class: the number keeps
// the verdict, and what the search learns at one member (its exits, the
// states met) holds for all. A class is enumerated
// once, when a search first reaches one of its members, and its exits are
// worked out once and kept: the classes the moves of the aces row lead to,
// and, per kind of card, the classes a card of the store leads to.
//
// This holds for tables a game can reach. A table laid out with a work-zone
// pile that is no run has moves that cannot be undone; tableIsRun says so,
// and the class search leaves such a position alone.
class Classes {
public:
    static constexpr std::uint32_t None = UINT32_MAX;

    explicit Classes(std::size_t memoryBytes) : memoryBytes_(memoryBytes) {}

    // A new deal: forgets every class. The enumeration stops (classOf gives
    // None) past `positions` members in all, past the deadline or when the
    // memory share is spent.
    void reset(const DealCards& deal, std::uint64_t positions, std::chrono::steady_clock::time_point deadline);

    // The class of a table (the store and the deck are not read), enumerated
    // when it is new; None when the budget ran out.
    std::uint32_t classOf(const CompactState& state);
    // The class of a table already met; None when it is not.
    std::uint32_t find(const CompactState& state) const;

    // The classes the store's top card, the fed card at `slot`, leads to
    // from class `id`: each place of each member that takes it. Complete
    // only while exhausted() stays false.
    const std::vector<std::uint32_t>& exits(std::uint32_t id, int slot);

    // The class that the store's top card, an ace at `slot`, leads to from
    // class `id` when it goes home: one class, for every member with the
    // ace home lies in it, and an empty aces-row pile is there for every
    // ace not on the aces row (eight piles, eight aces).
    //
    // Under the rules alone, a state with an ace on the store's top is won
    // only if the state with that ace home is won, by a line no longer: the
    // second follows a line of the first move for move. The ace leaving the
    // store for a work-zone place becomes the same move from the aces row,
    // where that line lays nothing on it, and the ace going home becomes no
    // move. An ace that the line lays on an empty aces-row pile goes onto
    // another one, which is there: the aces off the row are one fewer, and
    // so are its empty piles. Every other card leaves the store as in the
    // line, for the store holds the same cards but the ace, and every other
    // pile is the same. So a search may go from such a state to the ace
    // home alone: along it, a won state is as near as before and the store
    // one card lower, so a win is still met wherever there is one.
    // Complete only while exhausted() stays false.
    const std::vector<std::uint32_t>& homeOfAce(std::uint32_t id, int slot);

    // The classes the moves of the aces row lead to from class `id`: a card
    // home, a card taken back, a card from one aces-row pile to another.
    // Complete only while exhausted() stays false.
    // `home`: the moves of a card onto the aces row; else the others.
    const std::vector<std::uint32_t>& tableExits(std::uint32_t id, bool home);

    // Whether every work-zone pile is a run down in suit from its bottom card.
    static bool tableIsRun(const DealCards& deal, const CompactState& state);

    // Whether a member has every card on the aces row and none elsewhere.
    bool home(std::uint32_t id) const { return infos_[id].home; }
    // Whether the class is one table from which no move leads anywhere.
    bool stuck(std::uint32_t id) const { return infos_[id].stuck; }
    const CompactState& member(std::uint32_t id) const { return members_[infos_[id].first]; }

    std::size_t count() const { return infos_.size(); }
    std::uint64_t members() const { return members_.size(); }
    // The budget ran out: some class or exit was left out.
    bool exhausted() const { return over_ != Over::No; }
    bool memoryRanOut() const { return over_ == Over::Memory; }
    bool timeRanOut() const { return over_ == Over::Time; }

    // A table's fingerprint: the store and the deck left out.
    Fingerprint keyOf(CompactState state) const;
    // The table as the enumeration holds it: the store empty, the deck dealt.
    CompactState tableOf(CompactState state) const;

private:
    struct Info {
        std::uint64_t first = 0;
        std::uint32_t size = 0;
        bool home = false;
        bool stuck = false;
    };
    struct Entry {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        std::uint32_t id = None;
    };
    enum class Over { No, Nodes, Memory, Time };

    std::uint32_t lookup(const Fingerprint& key) const;
    bool insert(const Fingerprint& key, std::uint32_t id);
    using ExitLists = std::unordered_map<std::uint64_t, std::vector<std::uint32_t>>;
    // The list kept under `cacheKey`, worked out by exitsOf when it is new.
    template <typename Chosen>
    const std::vector<std::uint32_t>& keptExits(ExitLists& lists, std::uint64_t cacheKey, std::uint32_t id,
                                                const CompactState& change, Chosen chosen);
    // The classes that the moves `chosen` picks lead to from the members of `id`.
    template <typename Chosen>
    bool exitsOf(std::uint32_t id, const CompactState& change, Chosen chosen, std::vector<std::uint32_t>& found);
    bool grow();
    std::size_t bytesUsed() const;

    std::size_t memoryBytes_;
    const DealCards* deal_ = nullptr;
    std::uint64_t positions_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    Over over_ = Over::No;
    std::deque<CompactState> members_;
    std::vector<Info> infos_;
    std::vector<Entry> table_;
    std::size_t used_ = 0;
    ExitLists exits_;
    ExitLists tableExits_;
    std::size_t exitEntries_ = 0;
};

} // namespace kestrune::solve
