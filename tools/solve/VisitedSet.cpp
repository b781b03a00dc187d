// SPDX-License-Identifier: MIT
#include "VisitedSet.h"

#include <algorithm>
#include <new>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace kestrune::solve {

namespace {
constexpr int SearchShift = 48;
constexpr std::uint64_t SearchLimit = std::uint64_t{1} << 16;

// Zeroed pages that take no memory until a probe first touches them, so a
// large budget is only an upper bound on what a search takes.
void* reserveZeroed(std::size_t bytes)
{
#ifdef _WIN32
    void* memory = VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (memory == nullptr)
        throw std::bad_alloc();
#else
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    // Large pages where the system gives them: the probes land anywhere in
    // the table, and small pages would cost a fault and a TLB miss each.
    madvise(memory, bytes, MADV_HUGEPAGE);
#endif
    return memory;
}

void release(void* memory, [[maybe_unused]] std::size_t bytes)
{
#ifdef _WIN32
    VirtualFree(memory, 0, MEM_RELEASE);
#else
    munmap(memory, bytes);
#endif
}

} // namespace

VisitedSet::VisitedSet(std::size_t budget)
{
    const std::size_t count = std::max<std::size_t>(budget / EntryBytes, 16);
    capacity_ = count;
    entries_ = static_cast<Entry*>(reserveZeroed(bytes()));
    reach_ = count;
    limit_ = count / 4 * 3;
}

VisitedSet::~VisitedSet() { release(entries_, bytes()); }

void VisitedSet::startSearch(std::uint64_t positions)
{
    size_ = 0;
    // Room for every position asked for within the three quarters filled.
    reach_ = positions >= capacity_
                 ? capacity_
                 : static_cast<std::size_t>(std::min<std::uint64_t>(positions + positions / 3 + 64, capacity_));
    limit_ = reach_ / 4 * 3;
    // Search numbers start at 1, so a zeroed entry belongs to no search; when
    // they run out the table is emptied once and they start again.
    if (++search_ == SearchLimit) {
        std::fill(entries_, entries_ + capacity(), Entry{});
        search_ = 1;
    }
}

VisitedSet::Added VisitedSet::add(const Fingerprint& fingerprint)
{
    const std::uint64_t high = fingerprint.high | search_ << SearchShift;
    std::size_t index = firstIndex(fingerprint);
    for (;; index = index + 1 == reach_ ? 0 : index + 1) {
        Entry& entry = entries_[index];
        if (entry.high >> SearchShift != search_) {
            // An entry of an earlier search is free: this search has put
            // nothing past it on this probe, as it never frees an entry.
            if (size_ >= limit_)
                return Added::Full;
            entry = {fingerprint.low, high};
            ++size_;
            return Added::New;
        }
        if (entry.low == fingerprint.low && entry.high == high)
            return Added::Seen;
    }
}

} // namespace kestrune::solve
