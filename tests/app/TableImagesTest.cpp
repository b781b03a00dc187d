// SPDX-License-Identifier: MIT
#include "WindowFixture.h"

#include "images/CardImages.h"

#include <QImage>
#include <QPixmap>
#include <QtMath>

namespace kestrune::test {
namespace {

using images::CardBackImage;
using images::EmptyAceImage;
using images::EmptyStoreImage;
using images::EmptyWorkImage;
using images::ExhaustedImage;

// Compares what the window shows with card images painted afresh for the same pixel ratio. Each
// test brings the game into a position, takes one shot and checks it place by place with
// expectPlaceShows. Positions built with clearTable and put go straight into the table and deck,
// past the game's own redraws, so redrawTable must follow before the shot.
class TableImagesTest : public WindowFixture, public ::testing::Test {
protected:
    // What the window shows now, at its own pixel density.
    QImage shot() const { return surface->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The place's device pixels equal the image painted for that density:
    // drawn at its point, whole, and neither scaled nor blurred. Where the
    // point falls between device pixels, either neighbour will do.
    void expectPlaceShows(const QImage& table, layout::Point place, int index, const char* what) const
    {
        // Adds the place's name to each failure reported below.
        SCOPED_TRACE(what);
        const qreal ratio = table.devicePixelRatio();
        // Converted to the same format as the shot, so the comparison is about colours and not
        // about alpha or pixel layout.
        const QImage expected =
            images::paintCardImage(index, ratio).toImage().convertToFormat(QImage::Format_RGB32);
        // The copies below take their size from this image, so a wrongly sized one has to be
        // caught here.
        EXPECT_EQ(expected.width(), qRound(layout::CardWidth * ratio));
        const qreal x = place.x * ratio;
        const qreal y = place.y * ratio;
        bool shown = false;
        // At ratio 1.25 an x of 15 falls on 18.75, so columns 18 and 19 are both tried. At a whole
        // ratio both values are the same.
        for (const int left : {qFloor(x), qCeil(x)}) {
            for (const int top : {qFloor(y), qCeil(y)})
                shown = shown || table.copy(left, top, expected.width(), expected.height()) == expected;
        }
        EXPECT_TRUE(shown) << "place (" << place.x << ", " << place.y << ") does not show image " << index;
    }

    int topIndex(std::int32_t area, std::int32_t pile) const
    {
        return form.game().table().topImageIndex(area, pile);
    }
};

TEST_F(TableImagesTest, AfterADealEveryPlaceShowsItsImage)
{
    const QImage table = shot();
    // Every place is scaled by the shot's ratio, so it must be the window's before the comparisons
    // mean anything.
    EXPECT_EQ(table.devicePixelRatio(), window.devicePixelRatioF());
    for (std::int32_t pile = 0; pile < AceRowPiles; ++pile)
        expectPlaceShows(table, layout::aceRowPlace(pile), EmptyAceImage, "aces row");
    for (std::int32_t pile = 0; pile < WorkZonePiles; ++pile) {
        // Makes sure the deal reached this pile, so that a card's image is what gets compared.
        ASSERT_TRUE(form.game().table().hasCards(WorkZone, pile));
        expectPlaceShows(table, layout::workZonePlace(pile), topIndex(WorkZone, pile), "work zone");
    }
    expectPlaceShows(table, layout::StorePlace, topIndex(Store, StorePile), "store");
    expectPlaceShows(table, layout::DeckPlace, CardBackImage, "deck");
    // Between the places lies the table's green.
    EXPECT_EQ(table.pixelColor(qRound(88 * table.devicePixelRatio()), qRound(60 * table.devicePixelRatio())),
              QColor(0, 128, 0));
}

TEST_F(TableImagesTest, AfterAMoveTheEmptiedPileAndTheTargetShowTheirNewState)
{
    clearTable();
    // Ranks count from 0: this is the five of hearts, and the next line's card is the four, which
    // may go onto it.
    put(WorkZone, 0, Hearts, 4);
    put(WorkZone, 7, Hearts, 3);
    // A lone king is enough for a completed pile here, since only the top card is drawn.
    put(AceRow, 2, Spades, King);
    put(Store, StorePile, Clubs, 9);
    form.redrawTable();

    // The first release picks up the four, the second lays it on the five.
    release(inside(layout::workZonePlace(7)));
    release(inside(layout::workZonePlace(0)));
    // Without the move the images below would be compared with the wrong position.
    ASSERT_FALSE(form.game().table().hasCards(WorkZone, 7));

    const QImage table = shot();
    // A card's image index is its suit times RankCount plus its rank.
    expectPlaceShows(table, layout::workZonePlace(0), Hearts * RankCount + 3, "four of hearts moved on");
    expectPlaceShows(table, layout::workZonePlace(7), EmptyWorkImage, "emptied work pile");
    expectPlaceShows(table, layout::workZonePlace(3), EmptyWorkImage, "work pile never dealt");
    expectPlaceShows(table, layout::aceRowPlace(2), Spades * RankCount + King, "completed aces pile");
    expectPlaceShows(table, layout::aceRowPlace(0), EmptyAceImage, "empty aces pile");
    expectPlaceShows(table, layout::StorePlace, Clubs * RankCount + 9, "store");
    // clearTable took away the deck too, and nothing refilled it.
    expectPlaceShows(table, layout::DeckPlace, ExhaustedImage, "deck used up");
}

TEST_F(TableImagesTest, StoreAndDeckShowWhatIsLeftOfThem)
{
    struct Case {
        const char* name;
        int deckCards;
        bool storeCard;
        int storeImage;
        int deckImage;
    };
    // The deck's image depends on the deck alone. An empty store depends on both: it shows
    // EmptyStoreImage while the deck has cards and ExhaustedImage once the deck is empty too.
    const Case cases[] = {
        {"both have cards", 1, true, Diamonds * RankCount + 11, CardBackImage},
        {"store empty, deck not", 1, false, EmptyStoreImage, CardBackImage},
        {"deck empty, store not", 0, true, Diamonds * RankCount + 11, ExhaustedImage},
        {"both empty", 0, false, ExhaustedImage, ExhaustedImage},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Each case starts from nothing, so no card of the one before is left to show.
        clearTable();
        // Only whether deckCards is above zero matters; the deck is shuffled anew, not cut to that
        // number.
        if (each.deckCards > 0) {
            Random random;
            form.game().deck().shuffle(random);
        }
        if (each.storeCard)
            put(Store, StorePile, Diamonds, 11);
        form.redrawTable();
        const QImage table = shot();
        expectPlaceShows(table, layout::StorePlace, each.storeImage, "store");
        expectPlaceShows(table, layout::DeckPlace, each.deckImage, "deck");
    }
}

TEST_F(TableImagesTest, DealingTheLastCardShowsTheDeckUsedUp)
{
    // The deal of the last card makes the game search for a move. The watcher is in place in case
    // a box opens.
    BoxWatcher watcher;
    // Each release deals one card from the deck, so the loop runs until the deck is empty.
    while (form.game().deck().hasCards())
        release({730, 60});
    const QImage table = shot();
    expectPlaceShows(table, layout::DeckPlace, ExhaustedImage, "deck");
    // The top card's index is asked for only when the store has a card.
    if (form.game().table().hasCards(Store, StorePile))
        expectPlaceShows(table, layout::StorePlace, topIndex(Store, StorePile), "store");
}

TEST_F(TableImagesTest, PickingUpChangesNothingOnTheScreen)
{
    const QImage before = shot();
    // Two pick-ups, the second replacing the first: neither a new held card nor a changed one may
    // leave a mark.
    release(inside(layout::workZonePlace(4)));
    release({730, 170});
    // Without a held card the equal pictures would prove nothing.
    ASSERT_TRUE(form.game().selection().held());
    EXPECT_TRUE(shot() == before);
}

} // namespace
} // namespace kestrune::test
