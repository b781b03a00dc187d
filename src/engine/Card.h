// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <type_traits>

namespace kestrune {

// Suit codes; the order is also the order of the faces in the card image set.
enum Suit : std::int32_t { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };

inline constexpr std::int32_t SuitCount = 4;
inline constexpr std::int32_t RankCount = 13;
inline constexpr std::int32_t Ace = 0;
inline constexpr std::int32_t King = 12;

// One card, or one card slot of the table: in a slot `present` says whether the
// slot holds a card; in the deck, whether the card is still to be dealt.
struct Card {
    std::int32_t suit = 0;
    std::int32_t rank = 0;
    bool present = false;

    friend constexpr bool operator==(const Card&, const Card&) = default;
};
static_assert(std::is_trivially_copyable_v<Card>);

constexpr void initCard(Card& card, std::int32_t suit, std::int32_t rank)
{
    card.suit = suit;
    card.rank = rank;
    card.present = true;
}

constexpr std::int32_t imageIndex(const Card& card) { return card.suit * RankCount + card.rank; }

constexpr bool sameCard(const Card& a, const Card& b) { return a.suit == b.suit && a.rank == b.rank; }

} // namespace kestrune
