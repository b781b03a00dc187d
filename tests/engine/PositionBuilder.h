// SPDX-License-Identifier: MIT
#pragma once

#include "RecordingView.h"
#include "support/PositionText.h"

#include "engine/CardNotation.h"
#include "engine/Clock.h"
#include "engine/Game.h"
#include "engine/Layout.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

namespace kestrune::test {

inline Card card(std::string_view notation)
{
    const auto parsed = parseCardNotation(notation);
    EXPECT_TRUE(parsed) << "bad card " << notation;
    return parsed.value_or(Card{});
}

// Cards in replay notation, bottom to top: "KS QS JS".
inline std::string pileText(const Table& table, std::int32_t area, std::int32_t pile)
{
    std::string text;
    for (int slot = 0; slot < Table::Slots && table.slot(area, pile, slot).present; ++slot) {
        const auto letters = cardNotation(table.slot(area, pile, slot));
        if (!text.empty())
            text += ' ';
        text.append(letters.data(), letters.size());
    }
    return text;
}

// A game whose position the test lays out pile by pile. It starts with a
// real deal at a fixed clock, which `clearTable` sweeps away when a test
// wants a position of its own.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() : game(view, clock) { game.newDeal(); view.forget(); }

    // Empties the table and the deck: nothing is left to deal.
    void clearTable()
    {
        game.table().clear();
        game.deck().clear();
    }

    void setPile(std::int32_t area, std::int32_t pile, std::string_view cards)
    {
        std::istringstream words{std::string(cards)};
        for (std::string word; words >> word;)
            game.table().pushCard(area, pile, card(word));
    }

    // Leaves `count` cards in the deck (the last records of a fresh shuffle).
    void keepDeckCards(int count)
    {
        game.deck().shuffle(random);
        for (int i = 0; i < Deck::Size - count; ++i)
            game.deck().draw(view);
    }

    std::string pile(std::int32_t area, std::int32_t pile) const { return pileText(game.table(), area, pile); }

    // A position written as "A0=AH 2H; W3=KS; S=4C; deck=5": the named piles
    // bottom to top, and how many cards are left to deal. Clears the table
    // first; a pile named again is laid anew, and "W3=" leaves it empty.
    void lay(std::string_view position)
    {
        clearTable();
        forEachItem(position, [&](const std::string& name, const std::string& cards) {
            if (name == "deck") {
                keepDeckCards(std::stoi(cards));
                return;
            }
            const auto [area, number] = pileName(name);
            while (game.table().hasCards(area, number))
                game.table().takeTop(area, number, view);
            setPile(area, number, cards);
        });
    }

    // Checks the piles (and the deck's count) named in a position written as for lay().
    void expectPosition(std::string_view position)
    {
        forEachItem(position, [&](const std::string& name, const std::string& cards) {
            if (name == "deck")
                EXPECT_EQ(game.deck().count(), std::stoi(cards)) << "deck";
            else
                EXPECT_EQ(pile(pileName(name).first, pileName(name).second), cards) << "pile " << name;
        });
    }

    // "A3", "W11", "S" (the store's pile) as area and pile.
    static std::pair<std::int32_t, std::int32_t> pileName(const std::string& name)
    {
        if (name == "S")
            return {Store, StorePile};
        return {name[0] == 'A' ? AceRow : WorkZone, std::stoi(name.substr(1))};
    }

    template <typename Visit>
    static void forEachItem(std::string_view position, Visit visit)
    {
        EXPECT_TRUE(forEachPositionItem(position, visit)) << "an item without '=' in " << position;
    }

    // The middle of a pile's click rectangle.
    static layout::Point pilePoint(std::int32_t area, std::int32_t pile)
    {
        const layout::Point point = layout::pileCentre(area, pile);
        if (point.x < 0)
            ADD_FAILURE() << "no rectangle for " << area << "." << pile;
        return point;
    }

    void click(std::int32_t x, std::int32_t y, MouseButton button = MouseButton::Left) { game.handleClick(button, x, y); }
    void clickPile(std::int32_t area, std::int32_t pile, MouseButton button = MouseButton::Left)
    {
        const auto point = pilePoint(area, pile);
        click(point.x, point.y, button);
    }
    void clickDeck() { click(layout::DeckCentre.x, layout::DeckCentre.y); }
    void clickStore() { click(layout::StoreCentre.x, layout::StoreCentre.y); }

    std::string held() const
    {
        const Selection& s = game.selection();
        if (!s.held())
            return "-";
        Card c;
        c.suit = s.suit;
        c.rank = s.rank;
        const auto letters = cardNotation(c);
        return std::string(letters.data(), letters.size()) + " " + std::to_string(s.area) + "." + std::to_string(s.pile);
    }

    RecordingView view;
    ManualClock clock{1000000000};
    Random random;
    Game game;
};

} // namespace kestrune::test
