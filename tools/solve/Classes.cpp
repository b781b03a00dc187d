// SPDX-License-Identifier: MIT
#include "Classes.h"

#include "engine/MoveGenerator.h"

#include <algorithm>

namespace kestrune::solve {

namespace {
// Where the fingerprint table starts, and how full it may get.
constexpr std::size_t FirstTableSize = std::size_t{1} << 16;
// Growth comes before the table passes three quarters: with 65536 places the 49153rd entry doubles
// it. Some places thus stay free, and the probing loops rely on one to stop at.
constexpr std::size_t FillQuarters = 3;
// The clock is read once in so many members.
constexpr std::uint64_t ClockInterval = 4096;
// What a kept list of exits costs besides its entries: the map's node and the vector.
constexpr std::size_t ExitListBytes = 64;

// The store holding only the fed card at `slot`.
CompactState holding(int slot)
{
    CompactState held;
    held.store[static_cast<std::size_t>(slot / 64)] |= std::uint64_t{1} << (slot % 64);
    return held;
}
} // namespace

void Classes::reset(const DealCards& deal, std::uint64_t positions, std::chrono::steady_clock::time_point deadline)
{
    // The deal is kept by pointer, so it must outlive every use of the classes up to the next
    // reset.
    deal_ = &deal;
    positions_ = positions;
    deadline_ = deadline;
    over_ = Over::No;
    members_.clear();
    members_.shrink_to_fit();
    infos_.clear();
    // The size has to be a power of two, as indexes are taken with a mask of size - 1; doubling
    // keeps it so.
    table_.assign(FirstTableSize, Entry{});
    table_.shrink_to_fit();
    used_ = 0;
    exits_.clear();
    tableExits_.clear();
    exitEntries_ = 0;
}

CompactState Classes::tableOf(CompactState state) const
{
    state.store = {};
    state.fed = static_cast<std::uint8_t>(deal_->feedSize);
    return state;
}

Fingerprint Classes::keyOf(CompactState state) const
{
    // Both are set to fixed values, so tables that differ only in the store or the deck get one
    // key. The state is a copy, and the caller's is untouched.
    state.store = {};
    state.fed = 0;
    return fingerprintOf(CompactPosition(*deal_, state), {true, true, true});
}

std::size_t Classes::bytesUsed() const
{
    return members_.size() * sizeof(CompactState) + table_.size() * sizeof(Entry) + infos_.size() * sizeof(Info) +
           exitEntries_ * sizeof(std::uint32_t) + (exits_.size() + tableExits_.size()) * ExitListBytes;
}

// Probes place by place from the key's low bits, round the end of the table. A free place ends the
// chain, which holds because entries are not removed one at a time.
std::uint32_t Classes::lookup(const Fingerprint& key) const
{
    const std::size_t mask = table_.size() - 1;
    for (std::size_t index = key.low & mask;; index = (index + 1) & mask) {
        const Entry& entry = table_[index];
        if (entry.id == None)
            return None;
        if (entry.low == key.low && entry.high == key.high)
            return entry.id;
    }
}

bool Classes::grow()
{
    // While entries are moved the old table and the new one exist together, so the doubled table
    // is counted on top of all that is in use. On failure the table stays as it was.
    if (bytesUsed() + 2 * table_.size() * sizeof(Entry) > memoryBytes_)
        return false;
    std::vector<Entry> old(table_.size() * 2, Entry{});
    old.swap(table_);
    const std::size_t mask = table_.size() - 1;
    for (const Entry& entry : old) {
        if (entry.id == None)
            continue;
        // The mask has grown by a bit, so every entry has to find its place again.
        std::size_t index = entry.low & mask;
        while (table_[index].id != None)
            index = (index + 1) & mask;
        table_[index] = entry;
    }
    return true;
}

// Does not look for the key itself: callers make sure that it is new, or the table would hold it
// twice.
bool Classes::insert(const Fingerprint& key, std::uint32_t id)
{
    if ((used_ + 1) * 4 > table_.size() * FillQuarters && !grow())
        return false;
    const std::size_t mask = table_.size() - 1;
    std::size_t index = key.low & mask;
    while (table_[index].id != None)
        index = (index + 1) & mask;
    table_[index] = {key.low, key.high, id};
    ++used_;
    return true;
}

std::uint32_t Classes::find(const CompactState& state) const { return lookup(keyOf(state)); }

// Gives a known table its number, and otherwise enumerates its class breadth-first from this one
// table. When a limit is hit midway, the fingerprints added so far carry a number that has no
// Info, so the caller must stop at exhausted() and start again with reset.
std::uint32_t Classes::classOf(const CompactState& state)
{
    const CompactState table = tableOf(state);
    const Fingerprint key = keyOf(table);
    if (const std::uint32_t known = lookup(key); known != None)
        return known;
    if (exhausted())
        return None;
    const auto id = static_cast<std::uint32_t>(infos_.size());
    Info info;
    info.first = members_.size();
    const auto add = [&](const CompactState& member, const Fingerprint& memberKey) {
        // The limits are tested before the member is stored, so fingerprints and members stay in
        // step. The clock is read after it: that member is kept, but the enumeration still ends.
        if (members_.size() >= positions_) {
            over_ = Over::Nodes;
        } else if (bytesUsed() + sizeof(CompactState) > memoryBytes_ || !insert(memberKey, id)) {
            over_ = Over::Memory;
        } else {
            members_.push_back(member);
            if (members_.size() % ClockInterval == 0 && std::chrono::steady_clock::now() >= deadline_)
                over_ = Over::Time;
        }
        return !exhausted();
    };
    if (!add(table, key))
        return None;
    bool moves = false;
    // Every member's moves inside the work zone lead to members: a class is
    // closed under them. The store is empty and the deck dealt, so every
    // move listed is a move of the table; those of the aces row lead out.
    for (std::uint64_t i = info.first; i < members_.size(); ++i) {
        // The members from info.first on serve as the queue: those found below are appended and
        // reached later by this same loop.
        const CompactState member = members_[i];
        const CompactPosition position(*deal_, member);
        info.home = info.home || position.allHome();
        forEachMove(position, [&](Move move) {
            // Set before the filter, so that a move to or from the aces row also keeps the class
            // from counting as stuck.
            moves = true;
            if (exhausted() || areaOf(move.from) != WorkZone || areaOf(move.to) != WorkZone)
                return;
            CompactPosition next(*deal_, member);
            next.play(move);
            const Fingerprint nextKey = keyOf(next.state());
            if (lookup(nextKey) == None)
                add(next.state(), nextKey);
        });
        if (exhausted())
            return None;
    }
    // No other class is enumerated in between, so the members of a class lie next to each other,
    // and the first index and the size describe them all.
    info.size = static_cast<std::uint32_t>(members_.size() - info.first);
    info.stuck = info.size == 1 && !moves;
    infos_.push_back(info);
    return id;
}

bool Classes::tableIsRun(const DealCards& deal, const CompactState& state)
{
    const CompactPosition position(deal, state);
    for (std::int32_t pile = 0; pile < WorkZonePiles; ++pile)
        if (!position.isRun(pile))
            return false;
    return true;
}

template <typename Chosen>
bool Classes::exitsOf(std::uint32_t id, const CompactState& change, Chosen chosen, std::vector<std::uint32_t>& found)
{
    // Copied, because classOf below may add to infos_ and move its entries in memory.
    const Info info = infos_[id];
    for (std::uint64_t i = 0; i < info.size; ++i) {
        CompactState from = members_[info.first + i];
        // Members are held with an empty store. Putting in the store of `change` lets the move
        // generator list the moves of that one card as well.
        from.store = change.store;
        const CompactPosition position(*deal_, from);
        std::array<Move, 4 * PilePlaces> picked{};
        std::size_t count = 0;
        forEachMove(position, [&](Move move) {
            if (chosen(move) && count < picked.size())
                picked[count++] = move;
        });
        for (std::size_t p = 0; p < count; ++p) {
            CompactPosition next(*deal_, from);
            next.play(picked[p]);
            const std::uint32_t to = classOf(next.state());
            if (to == None)
                return false;
            // A move that ends in the same class gains nothing for the search, and many members
            // lead to the same neighbour, so each class is listed once.
            if (to != id && std::find(found.begin(), found.end(), to) == found.end())
                found.push_back(to);
        }
    }
    if (bytesUsed() + found.size() * sizeof(std::uint32_t) > memoryBytes_) {
        over_ = Over::Memory;
        return false;
    }
    return true;
}

template <typename Chosen>
const std::vector<std::uint32_t>& Classes::keptExits(ExitLists& lists, std::uint64_t cacheKey, std::uint32_t id,
                                                     const CompactState& change, Chosen chosen)
{
    static const std::vector<std::uint32_t> cutShort;
    if (const auto kept = lists.find(cacheKey); kept != lists.end())
        return kept->second;
    std::vector<std::uint32_t> found;
    // A list that was cut short is not kept. The caller gets an empty one, which must not be read
    // as "no exits" before exhausted() has been asked.
    if (!exitsOf(id, change, chosen, found))
        return cutShort;
    exitEntries_ += found.size();
    // The search holds on to these lists by address. An unordered_map leaves its elements in place
    // when it grows, so they stay valid until reset clears the map.
    return lists.emplace(cacheKey, std::move(found)).first->second;
}

const std::vector<std::uint32_t>& Classes::exits(std::uint32_t id, int slot)
{
    const Card card = deal_->feed[static_cast<std::size_t>(slot)];
    // The two copies of a card lead to the same classes.
    const std::uint64_t cacheKey = std::uint64_t{id} << 8 | static_cast<std::uint64_t>(imageIndex(card));
    // The list is kept under the card and not the slot, so the slot merely picks a copy to play
    // with.
    return keptExits(exits_, cacheKey, id, holding(slot), [](Move move) { return move.from == PlaceOfStore; });
}

const std::vector<std::uint32_t>& Classes::homeOfAce(std::uint32_t id, int slot)
{
    const Card card = deal_->feed[static_cast<std::size_t>(slot)];
    // Above the image indexes of the cards themselves, one a suit.
    const std::uint64_t cacheKey = std::uint64_t{id} << 8 | static_cast<std::uint64_t>(SuitCount * RankCount + card.suit);
    // Shares its map with exits(), whose list for the same ace also takes in the work-zone places.
    // The key beyond the cards' own indexes keeps the two apart.
    return keptExits(exits_, cacheKey, id, holding(slot),
                     [](Move move) { return move.from == PlaceOfStore && areaOf(move.to) == AceRow; });
}

const std::vector<std::uint32_t>& Classes::tableExits(std::uint32_t id, bool home)
{
    // The low bit tells the two lists of a class apart: class 5 has key 11 for the cards home and
    // 10 for the other moves.
    const std::uint64_t cacheKey = std::uint64_t{id} << 1 | (home ? 1 : 0);
    const auto chosen = [home](Move move) {
        return !move.isDeal() && move.from != PlaceOfStore &&
               (home ? areaOf(move.from) == WorkZone && areaOf(move.to) == AceRow : areaOf(move.from) == AceRow);
    };
    return keptExits(tableExits_, cacheKey, id, CompactState{}, chosen);
}

} // namespace kestrune::solve
