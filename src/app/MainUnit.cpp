// SPDX-License-Identifier: MIT
#include "app/MainUnit.h"

#include "app/MainUnitTexts.h"
#include "engine/Layout.h"
#include "images/CardSet.h"
#include "platform/Application.h"
#include "platform/DrawingSurface.h"
#include "platform/MessageBoxes.h"
#include "platform/StatusBar.h"

namespace kestrune {
namespace {

// The switch has no default, so a compiler can warn when the platform gains a button. Left goes to
// the last return, which also gives every path a value.
MouseButton gameButton(platform::MouseButton button)
{
    switch (button) {
    case platform::MouseButton::Right:
        return MouseButton::Right;
    case platform::MouseButton::Middle:
        return MouseButton::Middle;
    case platform::MouseButton::Left:
        break;
    }
    return MouseButton::Left;
}

} // namespace

// Built on first use and kept until the program ends, so a form can hold on to the reference for
// its whole life.
const Clock& TForm1::systemClock()
{
    static const SystemClock clock;
    return clock;
}

// Members are set up in the order of their declaration, so the surface, status bar and image list
// exist before game_, which is given this form as its view.
TForm1::TForm1(const Clock& clock)
    : Form(TForm1Description()), Surface(surface("Surface")), StatusBar(statusBar("StatusBar")),
      game_(*this, clock)
{
    IList.fill(images::ImageCount, images::cardImage, devicePixelRatio());

    Surface.onPaint([this] { FormPaint(); });
    Surface.onMouseUp([this](platform::MouseButton button, int x, int y) { FormMouseUp(button, x, y); });
    onClick("New_Game", [this] { New_GameClick(); });
    onClick("Exit", [this] { ExitClick(); });
    onClick("Rules", [this] { RulesClick(); });
    onClick("About", [this] { AboutClick(); });

    // Last: the deal shows itself through the window, which must be complete.
    game_.newDeal();
}

TForm1::~TForm1() = default;

void TForm1::setStatusText(int panel, std::string_view text)
{
    StatusBar.setText(panel, text);
}

void TForm1::showMessage(std::string_view text)
{
    platform::showMessage(this, text);
}

// Draws every place from the game's present state, with no record of what changed, so the paint
// handler and the game can both call it.
void TForm1::redrawTable()
{
    platform::Canvas& canvas = Surface.canvas();
    const Table& table = game_.table();
    const auto draw = [&](layout::Point place, int index) { IList.draw(canvas, place.x, place.y, index); };

    for (std::int32_t pile = 0; pile < AceRowPiles; ++pile)
        draw(layout::aceRowPlace(pile), table.topImageIndex(AceRow, pile));
    for (std::int32_t pile = 0; pile < WorkZonePiles; ++pile) {
        draw(layout::workZonePlace(pile),
             table.hasCards(WorkZone, pile) ? table.topImageIndex(WorkZone, pile) : images::EmptyWorkImage);
    }
    const bool deckHasCards = game_.deck().hasCards();
    // A store card is shown even when the deck is used up. Without one the store tells two cases
    // apart: the empty picture while cards remain to deal, the exhausted one after that.
    if (table.hasCards(Store, StorePile))
        draw(layout::StorePlace, table.topImageIndex(Store, StorePile));
    else
        draw(layout::StorePlace, deckHasCards ? images::EmptyStoreImage : images::ExhaustedImage);
    draw(layout::DeckPlace, deckHasCards ? images::CardBackImage : images::ExhaustedImage);
}

void TForm1::FormPaint()
{
    redrawTable();
    if (!iconGiven_) {
        // Set before the call, so that a paint arriving during it does not ask for the icon again.
        iconGiven_ = true;
        images::showAppIconSoon();
    }
}

void TForm1::FormMouseUp(platform::MouseButton button, int x, int y)
{
    // Points off the places go on to the game as well; the form does not test them.
    game_.handleClick(gameButton(button), x, y);
}

void TForm1::New_GameClick()
{
    game_.newDeal();
    redrawTable();
}

void TForm1::ExitClick()
{
    platform::Application::terminate();
}

void TForm1::RulesClick()
{
    platform::showInformation(texts::rulesCaption, texts::rulesText);
}

void TForm1::AboutClick()
{
    showMessage(texts::creditText);
}

} // namespace kestrune
