// SPDX-License-Identifier: MIT
#include "BoxLayout.h"
#include "WindowFixture.h"

#include "app/MainUnitTexts.h"
#include "engine/GameTexts.h"

#include <QApplication>
#include <QTest>

namespace kestrune::test {
namespace {

// Checks the message boxes through the main window: their texts, icons, modality and line breaks,
// and the rules text by itself. For a modal box a BoxWatcher is set up before the action that
// opens it; its callback runs while the box is open, and seen() is read afterwards. Rules boxes
// have no owner and do not block, so tests fetch them with ownerlessBoxes once the menu command
// has returned.
QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

class MessageBoxTest : public WindowFixture, public ::testing::Test {};

TEST_F(MessageBoxTest, AboutBoxIsModalAndTheTableTakesNoReleaseMeanwhile)
{
    // No card count is -1, so the comparison below fails if the callback never ran.
    int storeWhileOpen = -1;
    bool boxWasModal = false;
    BoxWatcher watcher([&](QMessageBox& box) {
        boxWasModal = QApplication::activeModalWidget() == &box;
        // A release on the deck, which would deal a card to the store if the box let it through.
        release({730, 60});
        storeWhileOpen = storeCount();
    });
    const int storeBefore = storeCount();
    choose("About");

    // An assertion, because seen()[0] is read next and must exist.
    ASSERT_EQ(watcher.seen().size(), 1u);
    const SeenBox& box = watcher.seen()[0];
    EXPECT_EQ(box.caption, QStringLiteral("Kestrune"));
    EXPECT_EQ(box.text, text(texts::creditText));
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttonCount, 1);
    EXPECT_TRUE(box.okButton);
    EXPECT_TRUE(boxWasModal);
    EXPECT_EQ(storeWhileOpen, storeBefore);
    EXPECT_EQ(storeCount(), storeBefore);

    // With the box gone the same point deals one card, which shows that the box, not the point,
    // stopped the earlier release.
    release({730, 60});
    EXPECT_EQ(storeCount(), storeBefore + 1);
}

TEST_F(MessageBoxTest, GamesOwnMessagesComeInTheSameBox)
{
    BoxWatcher watcher;
    clearTable();
    // Ranks count from 0, so rank 1 is a two. Only an ace may start an ace-row pile, so the second
    // release is refused with a message.
    put(WorkZone, 0, Hearts, 1);
    release(inside(layout::workZonePlace(0)));
    release(inside(layout::aceRowPlace(0)));

    ASSERT_EQ(watcher.seen().size(), 1u);
    EXPECT_EQ(watcher.seen()[0].caption, QStringLiteral("Kestrune"));
    EXPECT_EQ(watcher.seen()[0].text, text(texts::aceFirstText));
    EXPECT_EQ(watcher.seen()[0].icon, QMessageBox::NoIcon);
    // The refused card is let go as well, and stays on its pile.
    EXPECT_FALSE(form.game().selection().held());
}

TEST_F(MessageBoxTest, RulesBoxLeavesTheTableAndTheMenuUsable)
{
    choose("Rules");
    auto boxes = ownerlessBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    const SeenBox rules = describe(*boxes[0]);
    EXPECT_EQ(rules.caption, QStringLiteral("Правила игры"));
    EXPECT_EQ(rules.text, text(texts::rulesText));
    EXPECT_EQ(rules.icon, QMessageBox::Information);
    EXPECT_EQ(rules.buttonCount, 1);
    EXPECT_FALSE(rules.modal);

    const int storeBefore = storeCount();
    // The box is still open here, and the deck answers all the same.
    release({730, 60});
    EXPECT_EQ(storeCount(), storeBefore + 1);

    // Choosing the command again opens a second box beside the first.
    choose("Rules");
    EXPECT_EQ(ownerlessBoxes().size(), 2u);

    choose("Exit");
    // Closing takes effect through the event loop, so the test waits for the boxes to go.
    EXPECT_TRUE(QTest::qWaitFor([] { return ownerlessBoxes().empty(); }));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MessageBoxTest, ClosingTheWindowClosesTheRulesBoxes)
{
    choose("Rules");
    ASSERT_EQ(ownerlessBoxes().size(), 1u);
    // The boxes have no owner to close them, so the window's closing has to do it.
    window.close();
    EXPECT_TRUE(QTest::qWaitFor([] { return ownerlessBoxes().empty(); }));
}

// The rules box breaks its two paragraphs, lines 3 and 10, and nothing
// else, at every density.
TEST_F(MessageBoxTest, RulesBoxWrapsOnlyTheTwoParagraphs)
{
    choose("Rules");
    const auto boxes = ownerlessBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // Lines are measured once the box is on the screen and its layout has its final width.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(boxes[0]));
    const std::vector<int> lines = laidOutLines(*boxes[0]);
    // Eighteen lines of text and the empty tail after the last line feed.
    ASSERT_EQ(lines.size(), 19u);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (line == 2 || line == 9)
            EXPECT_GT(lines[line], 1) << "line " << line + 1;
        else
            EXPECT_EQ(lines[line], 1) << "line " << line + 1;
    }
    choose("Exit");
    EXPECT_TRUE(QTest::qWaitFor([] { return ownerlessBoxes().empty(); }));
}

TEST_F(MessageBoxTest, AboutBoxShowsTheCreditOnOneLine)
{
    std::vector<int> lines;
    // The box must be measured while it is open, hence in the callback.
    BoxWatcher watcher([&](QMessageBox& box) { lines = laidOutLines(box); });
    choose("About");
    ASSERT_EQ(watcher.seen().size(), 1u);
    EXPECT_EQ(lines, std::vector<int>{1});
}

// Drawn for the screen's pixels, not the toolkit's small bitmap enlarged.
TEST_F(MessageBoxTest, RulesIconHasAPixelForEveryDevicePixel)
{
    choose("Rules");
    const auto boxes = ownerlessBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    const QPixmap icon = boxes[0]->iconPixmap();
    const qreal ratio = boxes[0]->devicePixelRatioF();
    EXPECT_EQ(icon.devicePixelRatio(), ratio);
    // At a ratio of 1.5 the pixmap is 48 by 48 pixels and still takes up 32 by 32 units, as the
    // next check says.
    EXPECT_EQ(icon.size(), QSize(32, 32) * ratio);
    EXPECT_EQ(icon.deviceIndependentSize(), QSizeF(32, 32));
    choose("Exit");
    EXPECT_TRUE(QTest::qWaitFor([] { return ownerlessBoxes().empty(); }));
}

TEST(RulesText, HasEighteenLinesWithTheHeadingIndentedByTwoTabs)
{
    const QStringList lines = text(texts::rulesText).split(QLatin1Char('\n'));
    // Each line ends with a line feed, so splitting leaves one empty tail.
    ASSERT_EQ(lines.size(), 19);
    EXPECT_TRUE(lines[18].isEmpty());
    EXPECT_EQ(lines[0], QStringLiteral("\t\tПасьянс -=Kestrune=-"));
    // Zero-based again: the blank lines are 2, 4, 8, 11, 14 and 18.
    for (int empty : {1, 3, 7, 10, 13, 17})
        EXPECT_TRUE(lines[empty].isEmpty()) << "line " << empty + 1;
    EXPECT_TRUE(lines[2].contains(QStringLiteral("разложить на  верхний ряд")));
    EXPECT_EQ(lines[4], QStringLiteral("Верхний ряд 8 карт ( начальная карта - ТУЗ)"));
    EXPECT_FALSE(text(texts::rulesText).contains(QLatin1Char('\r')));
}

} // namespace
} // namespace kestrune::test
