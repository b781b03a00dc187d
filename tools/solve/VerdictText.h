// SPDX-License-Identifier: MIT
#pragma once

#include "Search.h"

#include <string_view>

namespace kestrune::solve {

// "winnable", "not winnable", "unknown (nodes)": the first line for one deal.
constexpr std::string_view verdictLine(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Winnable:
        return "winnable";
    case Verdict::NotWinnable:
        return "not winnable";
    case Verdict::UnknownNodes:
        return "unknown (nodes)";
    case Verdict::UnknownMemory:
        return "unknown (memory)";
    case Verdict::UnknownTime:
        break;
    }
    return "unknown (time)";
}

// The verdict column of a batch's CSV.
constexpr std::string_view verdictWord(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Winnable:
        return "winnable";
    case Verdict::NotWinnable:
        return "not_winnable";
    case Verdict::UnknownNodes:
        return "unknown_nodes";
    case Verdict::UnknownMemory:
        return "unknown_memory";
    case Verdict::UnknownTime:
        break;
    }
    return "unknown_time";
}

constexpr bool isUnknown(Verdict verdict) { return verdict != Verdict::Winnable && verdict != Verdict::NotWinnable; }

// The exit status for one deal.
constexpr int exitStatus(Verdict verdict)
{
    return verdict == Verdict::Winnable ? 0 : verdict == Verdict::NotWinnable ? 1 : 3;
}

} // namespace kestrune::solve
