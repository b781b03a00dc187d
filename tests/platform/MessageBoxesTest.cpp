// SPDX-License-Identifier: MIT
#include "BoxWatcher.h"

#include "platform/Application.h"
#include "platform/qt/MessageBoxes.h"

#include <QWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace kestrune::test {
namespace {

using platform::Application;

// Checks the message boxes themselves: the modal box of an owner, the information box that does
// not block, and the box for an exception. The modal calls return only when their box is closed,
// so a BoxWatcher must exist before the call; it records the box and presses OK. Properties that
// have to be read from the open box are taken in the watcher's look. The information boxes need no
// watcher and are found through ownerlessBoxes.
TEST(MessageBoxes, SimpleBoxIsModalCaptionedWithTheTitleWithOneOkAndNoIcon)
{
    QWidget owner;
    owner.show();
    BoxWatcher watcher;
    platform::qt::showMessage(&owner, QStringLiteral("Ходов больше нет."));

    ASSERT_EQ(watcher.seen().size(), 1u);
    const SeenBox& box = watcher.seen()[0];
    EXPECT_EQ(box.caption, QStringLiteral("Kestrune"));
    EXPECT_EQ(box.text, QStringLiteral("Ходов больше нет."));
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttonCount, 1);
    EXPECT_TRUE(box.okButton);
    EXPECT_TRUE(box.modal);
}

// The owner's box is shown again for each message (a long session shows
// thousands): each showing must carry its own text, and a short message
// must not keep the width a long one gave the box.
TEST(MessageBoxes, BoxShownAgainCarriesEachTextAtItsOwnWidth)
{
    QWidget owner;
    owner.show();
    std::vector<int> widths;
    std::vector<const QMessageBox*> boxes;
    // The width has to be read while the box is open. The pointers are kept only to compare which
    // box it was, not to be used later.
    BoxWatcher watcher([&](QMessageBox& box) {
        widths.push_back(box.width());
        boxes.push_back(&box);
    });
    const QString longLine = QStringLiteral("Пасьянс написан для двух колод: сто четыре карты, восемь рядов тузов и двенадцать рабочих рядов.");
    // Long, short, long: the second showing must shrink the box, and the third must bring back the
    // first width.
    platform::qt::showMessage(&owner, longLine);
    platform::qt::showMessage(&owner, QStringLiteral("Туз"));
    platform::qt::showMessage(&owner, longLine);

    ASSERT_EQ(watcher.seen().size(), 3u);
    EXPECT_EQ(watcher.seen()[0].text, longLine);
    EXPECT_EQ(watcher.seen()[1].text, QStringLiteral("Туз"));
    EXPECT_EQ(watcher.seen()[2].text, longLine);
    EXPECT_EQ(boxes[0], boxes[1]) << "one box for the owner";
    EXPECT_LT(widths[1], widths[0]) << "the short message shrank the box";
    EXPECT_EQ(widths[2], widths[0]);
    EXPECT_EQ(watcher.seen()[1].caption, QStringLiteral("Kestrune"));
}

TEST(MessageBoxes, TextThatLooksLikeMarkupIsShownAsWritten)
{
    BoxWatcher watcher;
    // A null owner is passed here, so the box also has to work without a window behind it.
    platform::qt::showMessage(nullptr, QStringLiteral("<b>туз</b>"));
    ASSERT_EQ(watcher.seen().size(), 1u);
    EXPECT_EQ(watcher.seen()[0].text, QStringLiteral("<b>туз</b>"));
}

TEST(MessageBoxes, InformationBoxReturnsAtOnceAndLeavesEveryWindowUsable)
{
    // No watcher is needed, as the call must not wait for an answer. Both boxes have the same
    // caption, and still the second call must open a box of its own and leave the first one open.
    platform::qt::showInformation(QStringLiteral("Правила игры"), QStringLiteral("первая"));
    platform::qt::showInformation(QStringLiteral("Правила игры"), QStringLiteral("вторая"));

    const auto boxes = ownerlessBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    for (QMessageBox* box : boxes) {
        const SeenBox seen = describe(*box);
        EXPECT_EQ(seen.caption, QStringLiteral("Правила игры"));
        EXPECT_EQ(seen.icon, QMessageBox::Information);
        EXPECT_EQ(seen.buttonCount, 1);
        EXPECT_TRUE(seen.okButton);
        EXPECT_FALSE(seen.modal);
    }
    // No modal widget is active, so nothing blocks input to the other windows.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Called with no run in progress, to close the boxes; otherwise they would stay open into the
    // tests that follow.
    Application::terminate();
    EXPECT_TRUE(QTest::qWaitFor([] { return ownerlessBoxes().empty(); }));
}

struct ExceptionCase {
    const char* name;
    std::exception_ptr exception;
    QString text;
};

TEST(MessageBoxes, ErrorBoxShowsTheMessageOfAStandardExceptionAndNothingElse)
{
    // The text of bad_alloc differs between standard libraries, so the expected one is asked from
    // the library. A null exception_ptr must not be rethrown, as that is undefined, yet it too has
    // to give a box, with no text.
    const ExceptionCase cases[] = {
        {"runtime_error", std::make_exception_ptr(std::runtime_error("нет памяти")), QStringLiteral("нет памяти")},
        {"bad_alloc", std::make_exception_ptr(std::bad_alloc()), QString::fromUtf8(std::bad_alloc().what())},
        {"int", std::make_exception_ptr(42), QString()},
        {"no exception", std::exception_ptr(), QString()},
    };
    for (const ExceptionCase& each : cases) {
        SCOPED_TRACE(each.name);
        // A new watcher for each case, so that its count starts at zero.
        BoxWatcher watcher;
        platform::qt::showException(each.exception);
        ASSERT_EQ(watcher.seen().size(), 1u);
        const SeenBox& box = watcher.seen()[0];
        EXPECT_EQ(box.caption, QStringLiteral("Kestrune"));
        EXPECT_EQ(box.text, each.text);
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.buttonCount, 1);
        EXPECT_TRUE(box.modal);
    }
}

// At every density the error box's icon has a pixel of its own for each
// pixel of the screen, where the toolkit would enlarge a 32 x 32 bitmap.
TEST(MessageBoxes, ErrorIconIsDrawnAtTheScreensPixelRatio)
{
    QPixmap icon;
    qreal ratio = 0;
    // Icon and ratio are copied while the box is open; the pixmap copy stays valid after the box
    // is gone.
    BoxWatcher watcher([&](QMessageBox& box) {
        icon = box.iconPixmap();
        ratio = box.devicePixelRatioF();
    });
    platform::qt::showException(std::make_exception_ptr(std::runtime_error("сбой")));
    ASSERT_EQ(watcher.seen().size(), 1u);
    EXPECT_EQ(watcher.seen()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(icon.devicePixelRatio(), ratio);
    // 32 logical pixels each way: at ratio 1 the pixmap is 32 x 32, at ratio 2 it must be 64 x 64.
    EXPECT_EQ(icon.size(), QSize(32, 32) * ratio);
    // Drawn, not empty: the middle of a stop sign is its white cross.
    EXPECT_EQ(icon.toImage().pixelColor(icon.width() / 2, icon.height() / 2), QColor(Qt::white));
}

} // namespace
} // namespace kestrune::test
