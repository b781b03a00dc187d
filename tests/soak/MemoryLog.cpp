// SPDX-License-Identifier: MIT
#include "MemoryLog.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace kestrune::soak {
namespace {

// Reads the resident size of a process from its status file in /proc, writes each sample to a CSV
// file and keeps it for the final comparison. Growth compares the medians of ten early and ten
// late samples, so a single spike hardly moves it. The median needs at least one value and sorts
// its own copy; of ten values it takes the sixth.
long median(std::vector<long> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

MemoryLog::MemoryLog(long pid, const std::string& csvPath)
    : statusPath_("/proc/" + std::to_string(pid) + "/status"), csv_(std::fopen(csvPath.c_str(), "w"))
{
    if (!csv_)
        throw std::runtime_error("cannot write " + csvPath);
    std::fputs("seconds,rss_kib,releases,boxes_opened\n", csv_);
    samples_.reserve(4096);
}

MemoryLog::~MemoryLog() { std::fclose(csv_); }

bool MemoryLog::sample(double seconds, long releases, int boxesOpened)
{
    // Opened anew for each sample to get current values; when the process is gone the open fails,
    // the loop is skipped and the result is false.
    std::ifstream status(statusPath_);
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) != 0)
            continue;
        // Six characters are the length of the label; stol skips the blanks after it and stops
        // before the unit.
        const long rss = std::stol(line.substr(6));
        samples_.push_back({seconds, rss});
        std::fprintf(csv_, "%.1f,%ld,%ld,%d\n", seconds, rss, releases, boxesOpened);
        std::fflush(csv_);
        return true;
    }
    // A zombie has no VmRSS line any more: it is gone as far as play goes.
    return false;
}

std::optional<MemoryLog::Growth> MemoryLog::growth(double warmUpSeconds) const
{
    constexpr std::size_t window = 10;
    const auto firstAfter = std::find_if(samples_.begin(), samples_.end(),
                                         [&](const Sample& s) { return s.seconds >= warmUpSeconds; });
    // Twenty samples keep the early and late windows from overlapping. If none is late enough, the
    // difference is zero and the result is empty too.
    if (samples_.end() - firstAfter < static_cast<std::ptrdiff_t>(2 * window))
        return std::nullopt;
    std::vector<long> early;
    for (auto it = firstAfter; it != firstAfter + window; ++it)
        early.push_back(it->rssKiB);
    std::vector<long> late;
    for (auto it = samples_.end() - window; it != samples_.end(); ++it)
        late.push_back(it->rssKiB);
    long peak = 0;
    for (auto it = firstAfter; it != samples_.end(); ++it)
        peak = std::max(peak, it->rssKiB);
    const long before = median(early);
    const long after = median(late);
    // From 50000 to 50400 KiB gives 0.8; a program that shrank gives a negative figure.
    return Growth{before, after, peak, 100.0 * static_cast<double>(after - before) / static_cast<double>(before)};
}

} // namespace kestrune::soak
