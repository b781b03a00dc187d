// SPDX-License-Identifier: MIT
#include "BoxWatcher.h"

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/MessageBoxes.h"
#include "platform/qt/DrawingSurface.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/MessageBoxes.h"
#include "platform/qt/StatusBar.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace kestrune::test {
namespace {

using platform::Application;
using platform::Form;
using platform::FormWindow;

// Exercises the application's run and its main window: what run does when creating the main form
// fails, how closing the form or calling terminate ends it, how a form finds its components by
// name, and how the window gets its size, buttons and place. Since run returns only when its event
// loop ends, tests that act inside it queue a zero-delay timer first. This builder is shared by
// both kinds of window: formWithMenu reaches it through the form description, windowWithMenu calls
// it directly on a bare FormWindow.
void buildMenuAndBars(FormWindow& window)
{
    window.menuBar()->addMenu(QStringLiteral("Игра"));
    window.setCentralWidget(new QWidget);
    window.setStatusBar(new QStatusBar);
}

// At namespace scope, so it outlives the forms that formWithMenu makes from it.
const platform::FormDescription withMenu{"WithMenu", buildMenuAndBars};

std::unique_ptr<Form> formWithMenu()
{
    return std::make_unique<Form>(withMenu);
}

std::unique_ptr<FormWindow> windowWithMenu()
{
    auto window = std::make_unique<FormWindow>();
    buildMenuAndBars(*window);
    return window;
}

// The factory throws before it can return a form, so run has to report the fault with no main
// window to own the box, and still give back 0.
TEST(Application, FaultWhileCreatingTheMainFormIsShownAndTheRunEndsWithZero)
{
    struct Case {
        const char* name;
        std::function<void()> fault;
        QString text;
    };
    // A double is not a std::exception and carries no message, so its box is expected with an
    // empty text.
    const Case cases[] = {
        {"standard exception", [] { throw std::runtime_error("нет окна"); }, QStringLiteral("нет окна")},
        {"any other exception", [] { throw 3.5; }, QString()},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        BoxWatcher watcher;
        const int status = Application::run([&]() -> std::unique_ptr<Form> {
            each.fault();
            return formWithMenu();
        });
        EXPECT_EQ(status, 0);
        // ASSERT rather than EXPECT: the lines below read element 0, which an empty vector does
        // not have.
        ASSERT_EQ(watcher.seen().size(), 1u);
        EXPECT_EQ(watcher.seen()[0].caption, QStringLiteral("Kestrune"));
        EXPECT_EQ(watcher.seen()[0].text, each.text);
        EXPECT_EQ(watcher.seen()[0].icon, QMessageBox::Critical);
    }
}

TEST(Application, ClosingTheMainFormEndsTheRunAndClosesBoxesWithoutOwner)
{
    Form* shown = nullptr;
    bool wasVisible = false;
    // Queued now, but fired by the event loop inside run, by which time the factory has set
    // `shown`. Both boxes are opened before the window closes, so the end of the run finds them
    // still open.
    QTimer::singleShot(0, [&] {
        wasVisible = shown && shown->window().isVisible();
        platform::showInformation("Правила игры", "текст");
        platform::showInformation("Правила игры", "текст");
        shown->window().close();
    });
    const int status = Application::run([&] {
        auto form = formWithMenu();
        // The plain pointer is taken before ownership passes to run. It is used only in the
        // timer's callback, while the form is still alive.
        shown = form.get();
        return form;
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(wasVisible);
    // A box may need further events before it is gone, so the test waits instead of looking once.
    EXPECT_TRUE(QTest::qWaitFor([] { return ownerlessBoxes().empty(); }));
}

TEST(Application, TerminateEndsTheRunAfterTheCurrentEvent)
{
    bool eventFinished = false;
    // terminate has to return to its caller: the flag is set after the call, so it is true only if
    // the rest of the callback still ran.
    QTimer::singleShot(0, [&] {
        Application::terminate();
        eventFinished = true;
    });
    EXPECT_EQ(Application::run(formWithMenu), 0);
    EXPECT_TRUE(eventFinished);
}

// A surface, a status bar and a menu item, named as a Designer file names them.
void buildNamedComponents(FormWindow& window)
{
    auto* surface = new platform::qt::DrawingSurface;
    surface->setObjectName(QStringLiteral("Surface"));
    window.setCentralWidget(surface);
    auto* bar = new platform::qt::StatusBar;
    bar->setObjectName(QStringLiteral("StatusBar"));
    window.setStatusBar(bar);
    QAction* item = window.menuBar()->addMenu(QStringLiteral("Игра"))->addAction(QStringLiteral("Новая игра"));
    item->setObjectName(QStringLiteral("New_Game"));
}

TEST(Form, ComponentsAreFoundByTheirNamesAndAnUnknownNameIsAnError)
{
    const platform::FormDescription named{"Named", buildNamedComponents};
    Form form(named);
    // The cast goes from the platform's interface to the QWidget of the same object, so the
    // addresses can be compared. As a cast to a reference, it throws if the component is not a
    // widget.
    EXPECT_EQ(&dynamic_cast<QWidget&>(form.surface("Surface")), form.window().centralWidget());
    EXPECT_EQ(&dynamic_cast<QWidget&>(form.statusBar("StatusBar")), form.window().statusBar());
    int chosen = 0;
    form.onClick("New_Game", [&] { ++chosen; });
    form.window().findChild<QAction*>(QStringLiteral("New_Game"))->trigger();
    EXPECT_EQ(chosen, 1);

    // A name the description does not have, or has for another kind.
    EXPECT_THROW(form.surface("Surfase"), std::out_of_range);
    EXPECT_THROW(form.statusBar("Surface"), std::out_of_range);
    EXPECT_THROW(form.onClick("New_Gmae", [] {}), std::out_of_range);
}

// The height asked for leaves out the menu bar, so the whole window must be 492 plus the bar's
// height, and the central widget must begin right where the bar ends.
TEST(Form, ClientSizeIsTheAreaBelowTheMenuBar)
{
    auto form = windowWithMenu();
    form->setClientWidth(785);
    form->setClientHeight(492);
    form->applyClientSize();
    form->show();
    EXPECT_EQ(form->width(), 785);
    EXPECT_EQ(form->height() - form->menuBar()->height(), 492);
    EXPECT_EQ(form->centralWidget()->mapTo(form.get(), QPoint(0, 0)).y(), form->menuBar()->height());
}

TEST(Form, WithoutMaximizeButtonKeepsMinimizeAndClose)
{
    FormWindow form;
    form.setMaximizeButton(false);
    EXPECT_FALSE(form.maximizeButton());
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    form.setMaximizeButton(true);
    EXPECT_TRUE(form.maximizeButton());
}

TEST(Form, DesktopCentredFormIsShownInTheMiddleOfTheScreen)
{
    auto form = windowWithMenu();
    form->resize(401, 301);
    form->setDesktopCenter(true);
    form->present();
    // Doubled, to keep the half pixel of an odd size. The offscreen screen
    // has no window manager to frame the window; the end-to-end tests
    // check the framed window.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect placed = form->frameGeometry();
    // Compares twice the centre of the window with twice the centre of the screen. On a screen 800
    // wide from 0, a window 401 wide can stand at 199 or 200, which gives 799 or 801 against 800,
    // so a difference of 1 has to pass.
    EXPECT_LE(std::abs(2 * placed.x() + placed.width() - (2 * screen.x() + screen.width())), 1);
    EXPECT_LE(std::abs(2 * placed.y() + placed.height() - (2 * screen.y() + screen.height())), 1);
}

} // namespace
} // namespace kestrune::test
