// SPDX-License-Identifier: MIT
#include "WindowFixture.h"

#include "engine/GameTexts.h"

#include <array>
#include <string>

namespace kestrune::test {
namespace {

// The same game played without a window, to learn what the panels must say.
class PanelRecorder final : public TableView {
public:
    void setStatusText(int panel, std::string_view text) override
    {
        // at() throws for a panel other than 0 or 1, so a stray number fails the test instead of
        // being lost.
        panels.at(static_cast<std::size_t>(panel)) = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    // Messages and redraws are dropped, since only the panel texts are compared.
    void showMessage(std::string_view) override {}
    void redrawTable() override {}

    std::array<QString, 2> panels;
};

class StatusPanelsTest : public WindowFixture, public ::testing::Test {};

TEST_F(StatusPanelsTest, AtStartPanelZeroAnnouncesTheDealAndPanelOneIsEmpty)
{
    EXPECT_EQ(panel(0), QString::fromUtf8(texts::newGameStatus.data()));
    EXPECT_TRUE(panel(1).isEmpty());
}

TEST_F(StatusPanelsTest, PanelsShowWhatTheGameWrites)
{
    BoxWatcher watcher;
    PanelRecorder recorder;
    // The mirror reads the same clock as the window's game. The comparison holds only while both
    // deal the same cards.
    Game mirror(recorder, clock);
    mirror.newDeal();

    // Deals, pick-ups and moves across the table, the store's card among them.
    const QPoint releases[] = {
        {730, 60}, {730, 60}, {730, 170}, inside(layout::workZonePlace(0)),
        inside(layout::workZonePlace(3)), inside(layout::workZonePlace(4)),
        inside(layout::workZonePlace(7)), inside(layout::workZonePlace(10)),
        {730, 170}, inside(layout::aceRowPlace(0)),
    };
    // Guards against an empty success: two games that never wrote a hint would agree as well.
    bool changed = false;
    for (const QPoint& point : releases) {
        release(point);
        // The same point goes to both games, so they stay in step. Comparing after each release
        // shows the first one at which they part.
        mirror.handleClick(MouseButton::Left, point.x(), point.y());
        EXPECT_EQ(panel(0), recorder.panels[0]);
        EXPECT_EQ(panel(1), recorder.panels[1]);
        changed = changed || panel(0) != QString::fromUtf8(texts::newGameStatus.data());
    }
    EXPECT_TRUE(changed) << "no release made the game write a hint";
}

TEST_F(StatusPanelsTest, NewGameRewritesPanelZeroAndLeavesPanelOne)
{
    // Marker texts the new game must overwrite in panel 0 and leave alone in panel 1.
    form.setStatusText(0, "Можно положить карту");
    form.setStatusText(1, "Бесконечный обмен");
    // Raises the store to two cards, so the count of 1 at the end can only come from the new deal.
    release({730, 60});
    choose("New_Game");
    EXPECT_EQ(panel(0), QString::fromUtf8(texts::newGameStatus.data()));
    EXPECT_EQ(panel(1), QStringLiteral("Бесконечный обмен"));
    // A deal puts one card on each work pile and one in the store: 104 cards less 12 and 1 leave
    // 91.
    EXPECT_EQ(form.game().deck().count(), Deck::Size - WorkZonePiles - 1);
    EXPECT_EQ(storeCount(), 1);
}

} // namespace
} // namespace kestrune::test
