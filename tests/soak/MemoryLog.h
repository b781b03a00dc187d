// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace kestrune::soak {

// The program's resident memory once a second, to a CSV file and kept for
// the figures at the end.
class MemoryLog {
public:
    MemoryLog(long pid, const std::string& csvPath);
    ~MemoryLog();
    MemoryLog(const MemoryLog&) = delete;
    MemoryLog& operator=(const MemoryLog&) = delete;

    // False once the process is gone.
    bool sample(double seconds, long releases, int boxesOpened);

    struct Growth {
        long afterWarmUpKiB; // median of the ten samples from the end of the warm-up on
        long atEndKiB;       // median of the last ten samples
        long peakKiB;
        double percent;
    };
    // Empty when the run was too short to have samples after its warm-up.
    std::optional<Growth> growth(double warmUpSeconds) const;

private:
    struct Sample {
        double seconds;
        long rssKiB;
    };

    std::string statusPath_;
    std::FILE* csv_;
    std::vector<Sample> samples_;
};

} // namespace kestrune::soak
