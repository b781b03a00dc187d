// SPDX-License-Identifier: MIT
// The card set where the program has only the images drawn at build time.
#include "images/CardSet.h"
#include "images/PackedImages.h"


namespace kestrune::images {

platform::Image cardImage(int index, double devicePixelRatio)
{
    // The set drawn for the ratio, or the nearest one below it: a denser
    // screen than any set shows the table smaller, never a stretched card.
    const std::span<const PackedCardSet> sets = packedCardSets();
    const PackedCardSet* chosen = nullptr;
    for (const PackedCardSet& set : sets) {
        if (!chosen || set.devicePixelRatio <= devicePixelRatio + 1e-9)
            chosen = &set;
    }
    if (!chosen || chosen->images.size() != static_cast<std::size_t>(ImageCount))
        return {};
    const int shown = index >= 0 && index < ImageCount ? index : CardBackImage;
    return unpackImage(chosen->images[static_cast<std::size_t>(shown)]);
}

// The window class carries the icon from the program's resources.
void showAppIconSoon() {}

} // namespace kestrune::images
