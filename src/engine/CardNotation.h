// SPDX-License-Identifier: MIT
#pragma once

#include "Card.h"

#include <array>
#include <optional>
#include <string_view>

namespace kestrune {

// Two letters, rank then suit, as replays and bug reports write a card:
// ranks A 2-9 T J Q K, suits C D H S. "TH" is the ten of hearts.
std::array<char, 2> cardNotation(const Card& card);
std::optional<Card> parseCardNotation(std::string_view text);

} // namespace kestrune
