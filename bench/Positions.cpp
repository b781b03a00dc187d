// SPDX-License-Identifier: MIT
#include "Positions.h"

#include "support/NullView.h"

#include "engine/MoveGenerator.h"
#include "engine/PositionReader.h"

#include <optional>

namespace kestrune::bench {

using support::NullView;

namespace {

// Goes through handleClick, as a release in the window would, so the game's own rules decide what
// the point does.
void click(Game& game, layout::Point point) { game.handleClick(MouseButton::Left, point.x, point.y); }

// One move onto the aces row, or from the store onto a work-zone pile with
// cards, the first the move generator lists; false when there is none.
bool greedyMove(Game& game)
{
    const Table& table = game.table();
    NullView view;
    std::optional<Move> chosen;
    forEachMove(TableReader(table, game.deck(), view), [&](Move move) {
        // The callback is still called after a match, so the test of chosen keeps a later move
        // from replacing the first.
        if (chosen || move.isDeal() || areaOf(move.from) == AceRow)
            return;
        // A store card bound for an empty pile does not count as help.
        const bool helps = areaOf(move.to) == AceRow ||
                           (move.from == PlaceOfStore && table.hasCards(areaOf(move.to), pileOf(move.to)));
        if (helps)
            chosen = move;
    });
    if (!chosen)
        return false;
    const MoveReleases releases = releasesOf(*chosen);
    for (int i = 0; i < releases.count; ++i)
        click(game, releases.points[static_cast<std::size_t>(i)]);
    return true;
}

} // namespace

// Helpful moves are played out before each click on the deck. The loop ends when the deck is
// empty, so it needs that click to deal a card; moves that the last card opens are left unplayed.
void playToEmptyDeck(Game& game)
{
    game.newDeal();
    while (game.deck().hasCards()) {
        while (greedyMove(game)) {
        }
        click(game, layout::DeckCentre);
    }
}

void layLongestSearch(Game& game)
{
    Table& table = game.table();
    table.clear();
    game.deck().clear();
    const auto card = [](std::int32_t suit, std::int32_t rank) {
        Card c;
        initCard(c, suit, rank);
        return c;
    };
    for (std::int32_t pile = 0; pile < AceRowPiles; ++pile)
        table.pushCard(AceRow, pile, card(pile % SuitCount, Ace));
    // Spades six to jack twice over: every pair of neighbouring ranks counts,
    // and the diamond under each card makes it endless.
    for (std::int32_t pile = 0; pile < WorkZonePiles; ++pile) {
        table.pushCard(WorkZone, pile, card(Diamonds, 1 + pile % 6));
        // Each spade is four ranks above its diamond: pile 7 gets diamond 2 and spade 6. Ranks 5
        // to 10 have five neighbouring steps with two spades at either end, 5 x 2 x 2 = 20 pairs.
        table.pushCard(WorkZone, pile, card(Spades, 5 + pile % 6));
    }
    table.pushCard(Store, StorePile, card(Hearts, 8));
}

// A caller that steps through the list with size() - 1 as a mask needs count to be a power of two.
std::vector<Release> randomReleases(std::mt19937& random, std::size_t count)
{
    std::uniform_int_distribution<int> place(0, 21);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> dx(1, layout::CardWidth - 1);
    std::uniform_int_distribution<int> dy(1, layout::CardHeight - 1);
    std::uniform_int_distribution<int> anyX(-20, 820);
    std::uniform_int_distribution<int> anyY(-20, 400);
    std::vector<Release> releases;
    releases.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const int kind = percent(random);
        const MouseButton button = kind < 90 ? MouseButton::Left : kind < 95 ? MouseButton::Middle : MouseButton::Right;
        if (percent(random) < 10) {
            // Braces evaluate left to right, so x is drawn before y and a seed gives the same
            // stream on each run.
            releases.push_back({button, anyX(random), anyY(random)});
            continue;
        }
        const int p = place(random);
        // 0 to 19 index the hit rectangles; 20 and 21 stand for the deck and the store.
        const layout::Point corner = p == 20   ? layout::DeckPlace
                                     : p == 21 ? layout::StorePlace
                                               : layout::Point{layout::hitRects[static_cast<std::size_t>(p)].x,
                                                               layout::hitRects[static_cast<std::size_t>(p)].y};
        releases.push_back({button, corner.x + dx(random), corner.y + dy(random)});
    }
    return releases;
}

} // namespace kestrune::bench
