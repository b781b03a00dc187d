// SPDX-License-Identifier: MIT
#pragma once

#include "Card.h"
#include "Layout.h"
#include "PositionReader.h"
#include "Rules.h"
#include "Table.h"

#include <array>
#include <cstdint>
#include <optional>

namespace kestrune {

// A place a player's release can name: 0-7 the aces row, 8-19 the work zone,
// 20 the store, 21 the deck.
using Place = std::uint8_t;

inline constexpr Place FirstWorkZonePlace = AceRowPiles;
inline constexpr Place PlaceOfStore = AceRowPiles + WorkZonePiles;
inline constexpr Place PlaceOfDeck = PlaceOfStore + 1;
// The places that hold a pile a card may be taken from.
inline constexpr int PilePlaces = PlaceOfStore + 1;

constexpr Place aceRowPlace(std::int32_t pile) { return static_cast<Place>(pile); }
constexpr Place workZonePlace(std::int32_t pile) { return static_cast<Place>(FirstWorkZonePlace + pile); }

constexpr std::int32_t areaOf(Place place)
{
    return place < FirstWorkZonePlace ? AceRow : place < PlaceOfStore ? WorkZone : Store;
}
constexpr std::int32_t pileOf(Place place)
{
    return place < FirstWorkZonePlace ? place : place < PlaceOfStore ? place - FirstWorkZonePlace : StorePile;
}

// One move a player can make: a deal from the deck onto the store, or the top
// card of a pile (the store's, an aces-row pile's or a work-zone pile's) onto
// an aces-row or work-zone pile that accepts it.
struct Move {
    Place from = PlaceOfDeck;
    Place to = PlaceOfStore;

    static constexpr Move deal() { return {PlaceOfDeck, PlaceOfStore}; }
    constexpr bool isDeal() const { return from == PlaceOfDeck; }
    friend constexpr bool operator==(const Move&, const Move&) = default;
};

// Where a release on a place lands: the middle of its click rectangle.
constexpr layout::Point placeCentre(Place place)
{
    if (place == PlaceOfDeck)
        return layout::DeckCentre;
    if (place == PlaceOfStore)
        return layout::StoreCentre;
    return layout::pileCentre(areaOf(place), pileOf(place));
}

// The releases of the left button that make a move: one on the deck for a
// deal, else one on the source (picking its top card up) and one on the target.
struct MoveReleases {
    std::array<layout::Point, 2> points{};
    int count = 0;
};

constexpr MoveReleases releasesOf(Move move)
{
    if (move.isDeal())
        return {{layout::DeckCentre, layout::DeckCentre}, 1};
    return {{placeCentre(move.from), placeCentre(move.to)}, 2};
}

// Calls `visit(Move)` for every move the click handling accepts from this
// position, each once: the deal first (when the deck has cards), then each
// source (the store, the aces row, the work zone) onto each target in place
// order. Legality is the rules' own moveAllowed; nothing is judged here.
template <PositionReader Position, typename Visit>
void forEachMove(const Position& position, Visit&& visit)
{
    if (position.deckHasCards())
        visit(Move::deal());

    std::array<std::optional<Card>, PlaceOfStore> tops;
    for (Place place = 0; place < PlaceOfStore; ++place)
        if (position.hasCards(areaOf(place), pileOf(place)))
            tops[place] = position.topCard(areaOf(place), pileOf(place));

    const auto fromSource = [&](Place from, const Card& card) {
        for (Place to = 0; to < PlaceOfStore; ++to)
            // A card is never put back onto the pile it came from.
            if (to != from && moveAllowed(card, areaOf(to), tops[to]))
                visit(Move{from, to});
    };
    if (position.hasCards(Store, StorePile))
        fromSource(PlaceOfStore, position.topCard(Store, StorePile));
    for (Place from = 0; from < PlaceOfStore; ++from)
        if (tops[from])
            fromSource(from, *tops[from]);
}

} // namespace kestrune
