// SPDX-License-Identifier: MIT
#pragma once

#include "CompactPosition.h"

#include "engine/CardNotation.h"
#include "support/PositionText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

namespace kestrune::solve::test {

// A compact position written pile by pile: "A0=H12; W3=KS QS; S=4C 5C;
// D=6C 7C". An aces-row pile is its suit letter and height (a run from the
// ace), a work-zone pile and the store are cards bottom to top, D is the deck
// in dealing order. Piles not named are empty.
struct Layout {
    DealCards deal;
    CompactState state;
};

inline Card layoutCard(const std::string& word)
{
    const auto card = parseCardNotation(word);
    EXPECT_TRUE(card) << "bad card " << word;
    return card.value_or(Card{});
}

inline Layout layCompact(std::string_view text)
{
    Layout layout;
    std::string store;
    std::string deck;
    const bool read = kestrune::test::forEachPositionItem(text, [&](const std::string& name, const std::string& cards) {
        if (name == "S") {
            store = cards;
        } else if (name == "D") {
            deck = cards;
        } else if (name[0] == 'A') {
            const auto pile = static_cast<std::size_t>(std::stoi(name.substr(1)));
            const std::string suits = "CDHS";
            const auto suit = static_cast<int>(suits.find(cards[0]));
            const int height = std::stoi(cards.substr(1));
            layout.state.ace[pile] = height == 0 ? 0 : static_cast<std::uint8_t>(suit << 4 | height);
        } else {
            const auto pile = static_cast<std::size_t>(std::stoi(name.substr(1)));
            std::istringstream words(cards);
            for (std::string word; words >> word;)
                layout.deal.workStart[pile][layout.deal.workStartSize[pile]++] = layoutCard(word);
            layout.state.work[pile].kept = layout.deal.workStartSize[pile];
        }
    });
    EXPECT_TRUE(read) << "an item without '=' in " << text;
    std::istringstream storeWords(store);
    for (std::string word; storeWords >> word;) {
        const int slot = layout.deal.feedSize++;
        layout.deal.feed[static_cast<std::size_t>(slot)] = layoutCard(word);
        layout.state.store[static_cast<std::size_t>(slot / 64)] |= std::uint64_t{1} << (slot % 64);
    }
    layout.state.fed = static_cast<std::uint8_t>(layout.deal.feedSize);
    std::istringstream deckWords(deck);
    for (std::string word; deckWords >> word;)
        layout.deal.feed[static_cast<std::size_t>(layout.deal.feedSize++)] = layoutCard(word);
    return layout;
}

} // namespace kestrune::solve::test
