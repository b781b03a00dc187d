// SPDX-License-Identifier: MIT
#include "Summary.h"

#include "VerdictText.h"

#include <algorithm>
#include <cmath>
#include <iomanip>

namespace kestrune::solve {

// Sums up a run of decided deals as text. Tally::add folds each deal into running totals and a
// short list of the slowest, and Tally::write turns these into counts, shares and rates without
// changing them. wilsonInterval gives write the uncertainty of the winnable share, once with
// unknown deals taken as lost and once as won.
Interval wilsonInterval(std::uint64_t hits, std::uint64_t trials)
{
    // Without trials the share could be anything, and p would be 0 / 0.
    if (trials == 0)
        return {0, 1};
    constexpr double z = 1.96;
    const double n = static_cast<double>(trials);
    const double p = static_cast<double>(hits) / n;
    // For 8 hits in 10 the centre is about 0.717 and the half width 0.227: 0.49 to 0.94.
    const double denominator = 1 + z * z / n;
    const double centre = (p + z * z / (2 * n)) / denominator;
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / denominator;
    // Rounding can carry an end just past 0 or 1.
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

void Tally::add(std::uint32_t clock, Verdict verdict, std::uint64_t nodes, std::uint64_t milliseconds)
{
    ++deals_;
    nodes_ += nodes;
    ++counts_[static_cast<std::size_t>(verdict)];
    slowest_.push_back({clock, verdict, milliseconds, nodes});
    // Slowest first, so the pop below drops the quickest and the list stays within SlowestKept.
    std::sort(slowest_.begin(), slowest_.end(), [](const Slow& a, const Slow& b) { return a.milliseconds > b.milliseconds; });
    if (slowest_.size() > SlowestKept)
        slowest_.pop_back();
}

void Tally::write(std::ostream& out, double wallSeconds, unsigned jobs, std::uint64_t skipped) const
{
    const auto percent = [](double share) { return share * 100; };
    out << std::fixed << std::setprecision(2);
    out << "deals decided: " << deals_;
    if (skipped > 0)
        out << " (" << skipped << " skipped, already decided)";
    out << '\n';
    out << "winnable " << count(Verdict::Winnable) << ", not winnable " << count(Verdict::NotWinnable) << ", unknown "
        << unknown() << " (nodes " << count(Verdict::UnknownNodes) << ", memory " << count(Verdict::UnknownMemory)
        << ", time " << count(Verdict::UnknownTime) << ")\n";
    if (deals_ > 0) {
        const double share = static_cast<double>(count(Verdict::Winnable)) / static_cast<double>(deals_);
        // Only the low end of this one and the high end of the next are printed, so the range
        // covers whatever the unknown deals turn out to be.
        const Interval lost = wilsonInterval(count(Verdict::Winnable), deals_);
        const Interval won = wilsonInterval(count(Verdict::Winnable) + unknown(), deals_);
        out << "winnable: " << percent(share) << " %, 95 % Wilson interval " << percent(lost.low) << " % to "
            << percent(won.high) << " % (unknown counted as lost, then as won); unknown "
            << percent(static_cast<double>(unknown()) / static_cast<double>(deals_)) << " %\n";
    }
    // Keeps the rates from dividing by zero; the wall time itself is printed as given.
    const double seconds = std::max(wallSeconds, 1e-3);
    out << std::setprecision(1) << "wall " << wallSeconds << " s on " << jobs << " jobs: " << static_cast<double>(deals_) / seconds
        << " deals/s, " << std::setprecision(0) << static_cast<double>(nodes_) / seconds << " positions/s\n";
    if (!slowest_.empty()) {
        out << "slowest:";
        for (const Slow& slow : slowest_)
            out << " clock " << slow.clock << " (" << slow.milliseconds << " ms, " << slow.nodes << " positions, "
                << verdictWord(slow.verdict) << ')';
        out << '\n';
    }
    out << std::defaultfloat;
}

} // namespace kestrune::solve
