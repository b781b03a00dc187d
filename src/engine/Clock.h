// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace kestrune {

// Seconds since 1970-01-01 00:00:00 UTC, the seed of every deal. A seam so
// that tests and replays choose their deals.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint32_t now() const = 0;
};

class SystemClock final : public Clock {
public:
    std::uint32_t now() const override;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(std::uint32_t seconds = 0) : seconds_(seconds) {}
    std::uint32_t now() const override { return seconds_; }
    void set(std::uint32_t seconds) { seconds_ = seconds; }

private:
    std::uint32_t seconds_;
};

} // namespace kestrune
