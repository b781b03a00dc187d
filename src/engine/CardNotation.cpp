// SPDX-License-Identifier: MIT
#include "CardNotation.h"

namespace kestrune {

namespace {
// Converts cards to and from two letters through tables in which a letter's position is its rank
// or suit code, so their order must match the codes in Card.h.
constexpr std::string_view rankLetters = "A23456789TJQK";
constexpr std::string_view suitLetters = "CDHS";
} // namespace

std::array<char, 2> cardNotation(const Card& card)
{
    const bool valid = card.rank >= 0 && card.rank < RankCount && card.suit >= 0 && card.suit < SuitCount;
    // Must come before the lookups, because string_view indexing has no bounds check.
    if (!valid)
        return {'?', '?'};
    return {rankLetters[static_cast<std::size_t>(card.rank)], suitLetters[static_cast<std::size_t>(card.suit)]};
}

std::optional<Card> parseCardNotation(std::string_view text)
{
    if (text.size() != 2)
        return std::nullopt;
    const auto rank = rankLetters.find(text[0]);
    const auto suit = suitLetters.find(text[1]);
    // Matching is case-sensitive: "TH" gives rank 9, suit 2, but "th" gives nullopt.
    if (rank == std::string_view::npos || suit == std::string_view::npos)
        return std::nullopt;
    Card card;
    initCard(card, static_cast<std::int32_t>(suit), static_cast<std::int32_t>(rank));
    return card;
}

} // namespace kestrune
