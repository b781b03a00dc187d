// SPDX-License-Identifier: MIT
#pragma once

#include "PositionKey.h"

#include <cstddef>
#include <cstdint>

namespace kestrune::solve {

// The positions one search has met, in a table allocated once for its whole
// memory share and reused from search to search: each entry carries the
// number of the search that wrote it, so starting a search empties nothing.
// Open addressing with linear probing; it takes no more than three entries
// in four, since probes grow long beyond that.
class VisitedSet {
public:
    static constexpr std::size_t EntryBytes = 16;

    // As many entries as fit in `budget` bytes.
    explicit VisitedSet(std::size_t bytes);
    ~VisitedSet();
    VisitedSet(const VisitedSet&) = delete;
    VisitedSet& operator=(const VisitedSet&) = delete;

    // A new search that stores at most `positions`: it probes only as much of
    // the table as that many need, so a small search stays in the caches.
    void startSearch(std::uint64_t positions = UINT64_MAX);

    enum class Added { New, Seen, Full };
    Added add(const Fingerprint& fingerprint);
    // Asks for the entry add() will probe first, so that a caller with
    // several positions in hand waits for memory once instead of for each.
    void prefetch(const Fingerprint& fingerprint) const { __builtin_prefetch(entries_ + firstIndex(fingerprint)); }

    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    std::size_t bytes() const { return capacity() * EntryBytes; }

private:
    struct Entry {
        std::uint64_t low = 0;
        std::uint64_t high = 0; // the top 16 bits: the search that wrote it
    };
    static_assert(sizeof(Entry) == EntryBytes);

    // The fingerprint scaled to the part of the table in use picks the first entry to probe.
    std::size_t firstIndex(const Fingerprint& fingerprint) const
    {
        return static_cast<std::size_t>((DoubleWord{fingerprint.low} * reach_) >> 64);
    }

    // Zeroed pages from the system, so memory is taken as the search reaches it.
    Entry* entries_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t reach_ = 0; // the entries this search probes, from the first
    std::size_t size_ = 0;
    std::size_t limit_ = 0;
    std::uint64_t search_ = 0;
};

} // namespace kestrune::solve
