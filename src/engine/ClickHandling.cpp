// SPDX-License-Identifier: MIT
#include "Game.h"

#include "GameTexts.h"
#include "Layout.h"
#include "Rules.h"
#include "TableView.h"

#include <optional>

namespace kestrune {

void Game::handleClick(MouseButton button, std::int32_t x, std::int32_t y)
{
    if (button == MouseButton::Right) {
        view_.redrawTable();
        return;
    }
    if (layout::inCardRect(layout::DeckPlace, x, y)) {
        if (handleDeckRelease())
            endCheck();
        return;
    }
    if (layout::inCardRect(layout::StorePlace, x, y)) {
        handleStoreRelease();
        return;
    }
    handlePileRelease(x, y);
}

// Deals one card onto the store. True when that emptied the deck: only then
// is the position searched again.
bool Game::handleDeckRelease()
{
    if (!deck_.hasCards())
        return false;
    table_->dealFromDeck(Store, StorePile, deck_, view_);
    // The dealt card now covers a card held from the store.
    if (selection_.held() && selection_.area == Store)
        selection_.drop();
    view_.redrawTable();
    return !deck_.hasCards();
}

void Game::handleStoreRelease()
{
    if (!table_->hasCards(Store, StorePile))
        return;
    const Card top = table_->topCard(Store, StorePile, view_);
    selection_ = {top.suit, top.rank, Store, StorePile};
    // With the deck used up the store is all that is left to turn, so the
    // pick-up is the moment to tell whether anything can still be done.
    if (!deck_.hasCards())
        endCheck();
}

void Game::handlePileRelease(std::int32_t x, std::int32_t y)
{
    target_.area = -1;
    target_.pile = -1;
    for (const layout::HitRect& rect : layout::hitRects) {
        if (layout::inCardRect({rect.x, rect.y}, x, y)) {
            target_.area = rect.area;
            target_.pile = rect.pile;
            break;
        }
    }
    if (target_.area == -1)
        return;

    const bool targetHasCards = table_->hasCards(target_.area, target_.pile);
    std::optional<Card> targetTop;
    if (targetHasCards) {
        const Card top = table_->topCard(target_.area, target_.pile, view_);
        if (!selection_.held()) {
            selection_ = {top.suit, top.rank, target_.area, target_.pile};
            return;
        }
        target_.suit = top.suit;
        target_.rank = top.rank;
        targetTop = top;
    }
    if (!selection_.held())
        return;

    Card held;
    held.suit = selection_.suit;
    held.rank = selection_.rank;
    const bool allowed = moveAllowed(held, target_.area, targetTop);

    if (target_.area == AceRow) {
        if (allowed) {
            moveHeldCard();
            finish();
        } else if (!targetHasCards) {
            view_.showMessage(texts::aceFirstText);
            selection_.drop();
        } else {
            selection_.drop();
        }
        return;
    }
    // Onto the work zone a refused move is still followed by a redraw and a
    // search, as a completed one is.
    if (allowed)
        moveHeldCard();
    finish();
}

void Game::moveHeldCard()
{
    table_->moveTop(selection_.area, selection_.pile, target_.area, target_.pile, view_);
}

void Game::finish()
{
    view_.redrawTable();
    selection_.drop();
    endCheck();
}

} // namespace kestrune
