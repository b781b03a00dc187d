// SPDX-License-Identifier: MIT
#include "PositionKey.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace kestrune::solve {

Fingerprint fingerprintOf(const CompactPosition& position, KeyRules rules)
{
    const CompactState& state = position.state();
    // The canonical form, ten words: the store, then the aces row, then the work zone.
    std::array<std::uint64_t, 10> words{};
    words[0] = state.store[0];
    words[1] = state.store[1];

    std::array<std::uint8_t, AceRowPiles> ace = state.ace;
    if (rules.aceRowAsMultiset)
        std::sort(ace.begin(), ace.end());
    std::memcpy(&words[2], ace.data(), ace.size());
    words[3] = state.fed;

    std::array<std::uint32_t, WorkZonePiles> work{};
    for (std::size_t pile = 0; pile < work.size(); ++pile) {
        const CompactState::WorkPile& w = state.work[pile];
        const int height = w.kept + w.run;
        if (rules.pilesByContent && height > 0 && position.isRun(static_cast<std::int32_t>(pile))) {
            work[pile] = 1u << 31 | static_cast<std::uint32_t>(imageIndex(position.bottomCard(static_cast<std::int32_t>(pile)))) << 16 |
                         static_cast<std::uint32_t>(height);
        } else {
            const std::uint32_t owner = w.kept > 0 ? static_cast<std::uint32_t>(pile) : 0xff;
            work[pile] = owner << 24 | static_cast<std::uint32_t>(w.kept) << 16 | static_cast<std::uint32_t>(w.first) << 8 | w.run;
        }
    }
    if (rules.workZoneAsMultiset)
        std::sort(work.begin(), work.end());
    std::memcpy(&words[4], work.data(), sizeof(work));

    std::uint64_t a = 0x9e3779b97f4a7c15ULL;
    std::uint64_t b = 0xd1b54a32d192ed03ULL;
    for (const std::uint64_t word : words) {
        a = mix(a ^ word);
        b = mix(b + word * 0xff51afd7ed558ccdULL) ^ (b >> 17);
    }
    return {a, b & 0x0000ffffffffffffULL};
}

} // namespace kestrune::solve
