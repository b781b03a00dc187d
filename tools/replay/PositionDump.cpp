// SPDX-License-Identifier: MIT
#include "PositionDump.h"

#include "engine/CardNotation.h"
#include "engine/Game.h"

#include <string_view>

namespace kestrune {

namespace {

// Writes a position as text, one line each for the deck, every pile and the held card.
// dumpPosition sets the order of the lines and leaves piles and cards to the two helpers. Each
// card brings its own leading space, so an empty pile is just its label.
void writeCard(std::ostream& out, const Card& card)
{
    const auto text = cardNotation(card);
    out << ' ' << std::string_view(text.data(), text.size());
}

void writePile(std::ostream& out, std::string_view name, int number, const Table& table, std::int32_t area,
               std::int32_t pile)
{
    out << name;
    if (number >= 0)
        out << number;
    // Stops at the first slot without a card, so a card above a gap would not be written. The
    // bound is tested first: a full pile never asks for slot Table::Slots.
    for (int slot = 0; slot < Table::Slots && table.slot(area, pile, slot).present; ++slot)
        writeCard(out, table.slot(area, pile, slot));
    out << '\n';
}

} // namespace

void dumpPosition(const Game& game, std::ostream& out)
{
    const Deck& deck = game.deck();
    out << "deck " << deck.count();
    for (const Card& card : deck.cards())
        if (card.present)
            writeCard(out, card);
    out << '\n';

    const Table& table = game.table();
    for (std::int32_t pile = 0; pile < AceRowPiles; ++pile)
        writePile(out, "A", pile, table, AceRow, pile);
    for (std::int32_t pile = 0; pile < WorkZonePiles; ++pile)
        writePile(out, "W", pile, table, WorkZone, pile);
    // The -1 leaves the number out, giving "S".
    writePile(out, "S", -1, table, Store, StorePile);

    const Selection& held = game.selection();
    if (!held.held()) {
        out << "held -\n";
        return;
    }
    Card card;
    card.suit = held.suit;
    card.rank = held.rank;
    out << "held";
    writeCard(out, card);
    out << ' ' << held.area << '.' << held.pile << '\n';
}

} // namespace kestrune
