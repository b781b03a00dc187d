// SPDX-License-Identifier: MIT
#pragma once

#include "Card.h"
#include "Layout.h"
#include "PositionReader.h"
#include "Rules.h"
#include "Table.h"

#include <array>
#include <bit>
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

namespace detail {

// A pile's top card as a number for the table below: suit * 13 + rank, or
// this for an empty pile.
inline constexpr int EmptyTop = SuitCount * RankCount;

// moveAllowed's answers for every held card onto every top card of either
// row, worked out once: bit t of accepts[held][row] is set when a card of
// kind `held` may go onto a pile of that row (0 the aces row, 1 the work
// zone) whose top is of kind t. A card fits onto few tops, so the generator
// finds a source's targets from those tops instead of trying all twenty piles.
struct AcceptTable {
    std::array<std::array<std::uint64_t, 2>, SuitCount * RankCount> accepts{};
};

constexpr AcceptTable makeAcceptTable()
{
    AcceptTable table;
    for (int held = 0; held < SuitCount * RankCount; ++held) {
        Card card;
        initCard(card, held / RankCount, held % RankCount);
        for (int row = 0; row < 2; ++row) {
            for (int top = 0; top <= EmptyTop; ++top) {
                std::optional<Card> onto;
                if (top != EmptyTop) {
                    onto.emplace();
                    initCard(*onto, top / RankCount, top % RankCount);
                }
                if (moveAllowed(card, row == 0 ? AceRow : WorkZone, onto))
                    table.accepts[static_cast<std::size_t>(held)][static_cast<std::size_t>(row)] |= std::uint64_t{1} << top;
            }
        }
    }
    return table;
}

inline constexpr AcceptTable Accepts = makeAcceptTable();

} // namespace detail

// Calls `visit(Move)` for every move the click handling accepts from this
// position, each once: the deal first (when the deck has cards), then each
// source (the store, the aces row, the work zone) onto each target in place
// order. Legality is the rules' own moveAllowed; nothing is judged here.
template <PositionReader Position, typename Visit>
void forEachMove(const Position& position, Visit&& visit)
{
    if (position.deckHasCards())
        visit(Move::deal());

    std::array<std::uint8_t, PlaceOfStore> tops;
    for (Place place = 0; place < PlaceOfStore; ++place)
        tops[place] = static_cast<std::uint8_t>(position.hasCards(areaOf(place), pileOf(place))
                                                    ? imageIndex(position.topCard(areaOf(place), pileOf(place)))
                                                    : detail::EmptyTop);

    // The places of each row by their top card, one bit a place.
    std::array<std::array<std::uint32_t, detail::EmptyTop + 1>, 2> placesByTop{};
    for (Place place = 0; place < PlaceOfStore; ++place)
        placesByTop[areaOf(place) == AceRow ? 0 : 1][tops[place]] |= std::uint32_t{1} << place;

    const auto fromSource = [&](Place from, int held) {
        std::uint32_t targets = 0;
        for (int row = 0; row < 2; ++row) {
            // The few top cards the held card may go onto, and the places that show them.
            for (std::uint64_t onto = detail::Accepts.accepts[static_cast<std::size_t>(held)][static_cast<std::size_t>(row)];
                 onto != 0; onto &= onto - 1)
                targets |= placesByTop[static_cast<std::size_t>(row)][static_cast<std::size_t>(std::countr_zero(onto))];
        }
        // A card is never put back onto the pile it came from.
        if (from < PlaceOfStore)
            targets &= ~(std::uint32_t{1} << from);
        for (; targets != 0; targets &= targets - 1)
            visit(Move{from, static_cast<Place>(std::countr_zero(targets))});
    };
    if (position.hasCards(Store, StorePile))
        fromSource(PlaceOfStore, imageIndex(position.topCard(Store, StorePile)));
    for (Place from = 0; from < PlaceOfStore; ++from)
        if (tops[from] != detail::EmptyTop)
            fromSource(from, tops[from]);
}

} // namespace kestrune
