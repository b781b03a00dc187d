// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Game.h"
#include "engine/Layout.h"

#include <cstdint>
#include <random>
#include <vector>

namespace kestrune::bench {

// The deal of a fixed clock played by a simple greedy player (aces row
// first, then the store) until the deck is used up: a position late in a game.
void playToEmptyDeck(Game& game);

// A position on which the move search finds nothing and gets there by the
// longest road: no card to deal, every work-zone pile holding two cards,
// the aces row full of aces, a store card that fits nowhere, and twenty
// work-zone pairs one rank apart, each of them an endless exchange.
void layLongestSearch(Game& game);

struct Release {
    MouseButton button;
    std::int32_t x;
    std::int32_t y;
};

// Releases as a player might give them: mostly the left button on one of
// the 22 places, sometimes the middle or right one, sometimes off the table.
std::vector<Release> randomReleases(std::mt19937& random, std::size_t count);

} // namespace kestrune::bench
