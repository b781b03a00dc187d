// SPDX-License-Identifier: MIT
#pragma once

#include "Search.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace kestrune::solve {

// The 95 % Wilson score interval of a share of `hits` in `trials`.
struct Interval {
    double low = 0;
    double high = 0;
};
Interval wilsonInterval(std::uint64_t hits, std::uint64_t trials);

// What a batch has decided so far.
class Tally {
public:
    void add(std::uint32_t clock, Verdict verdict, std::uint64_t nodes, std::uint64_t milliseconds);

    std::uint64_t deals() const { return deals_; }
    std::uint64_t nodes() const { return nodes_; }
    std::uint64_t count(Verdict verdict) const { return counts_[static_cast<std::size_t>(verdict)]; }
    std::uint64_t unknown() const { return deals_ - count(Verdict::Winnable) - count(Verdict::NotWinnable); }

    // Counts, the share winnable with its interval (unknown deals counted as
    // lost for the lower bound, as won for the upper), rates, the slowest deals.
    void write(std::ostream& out, double wallSeconds, unsigned jobs, std::uint64_t skipped) const;

private:
    struct Slow {
        std::uint32_t clock;
        Verdict verdict;
        std::uint64_t milliseconds;
        std::uint64_t nodes;
    };
    static constexpr std::size_t SlowestKept = 5;

    std::uint64_t deals_ = 0;
    std::uint64_t nodes_ = 0;
    std::uint64_t counts_[5]{};
    std::vector<Slow> slowest_;
};

} // namespace kestrune::solve
