// SPDX-License-Identifier: MIT
#include "Game.h"

#include "Clock.h"
#include "GameTexts.h"
#include "MoveFinder.h"
#include "TableView.h"

#include <cstdlib>
#include <new>
#include <type_traits>

namespace kestrune {

namespace {

// calloc creates a Table in place, with no constructor run, only because a
// Table is an implicit-lifetime type; its all-zero bytes are what a
// value-initialized Table holds: every pile empty, every slot suit 0, rank 0.
// A large block comes straight from the system as fresh pages, which the C
// library knows to be zero and leaves untouched.
static_assert(std::is_trivially_copyable_v<Table> && std::is_trivially_destructible_v<Table>);

Table* zeroFilledTable()
{
    void* storage = std::calloc(1, sizeof(Table));
    if (storage == nullptr)
        throw std::bad_alloc();
    return static_cast<Table*>(storage);
}

} // namespace

void Game::FreeTable::operator()(Table* table) const noexcept { std::free(table); }

Game::Game(TableView& view, const Clock& clock) : view_(view), clock_(clock), table_(zeroFilledTable())
{
    deck_.build();
    random_.seedRandom(clock_.now());
}

void Game::newDeal()
{
    random_.seedRandom(clock_.now());
    deck_.shuffle(random_);
    view_.setStatusText(0, texts::newGameStatus);
    table_->clear();
    for (std::int32_t pile = 0; pile < WorkZonePiles; ++pile)
        table_->dealFromDeck(WorkZone, pile, deck_, view_);
    table_->dealFromDeck(Store, StorePile, deck_, view_);
    // A card held across a new deal would name a pile whose top is now some
    // other card, and the next move would carry that card off unjudged.
    selection_.drop();
    view_.redrawTable();
}

void Game::endCheck()
{
    if (!findMove(*table_, deck_, view_))
        endGame();
}

void Game::endGame()
{
    view_.setStatusText(0, texts::gameOverStatus);
    if (deck_.hasCards() || table_->hasCards(Store, StorePile)) {
        // Lost, but the position stays: the player may still look at it or play on.
        view_.showMessage(texts::loseText);
        return;
    }
    // Won only with every card home: eight piles up to their kings hold all
    // 104 cards, so an empty aces-row pile means cards still lie in the work
    // zone, and that game did not come out.
    bool won = true;
    for (std::int32_t pile = 0; pile < AceRowPiles; ++pile) {
        if (!table_->hasCards(AceRow, pile) || table_->topCard(AceRow, pile, view_).rank != King) {
            won = false;
            break;
        }
    }
    view_.showMessage(won ? texts::winText : texts::loseText);
    newDeal();
    view_.redrawTable();
}

} // namespace kestrune
