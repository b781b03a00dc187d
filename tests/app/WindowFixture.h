// SPDX-License-Identifier: MIT
#pragma once

#include "BoxWatcher.h"

#include "app/MainUnit.h"
#include "engine/Clock.h"
#include "engine/Layout.h"
#include "platform/qt/DrawingSurface.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/ImageList.h"
#include "platform/qt/StatusBar.h"

#include <QAction>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace kestrune::test {

// The main window on the offscreen screen with a fixed first deal. Releases
// go in as the window system delivers them, at points of the table.
class WindowFixture {
protected:
    WindowFixture() : clock(1'000'000'000), form(clock), window(form.window())
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        surface = window.findChild<platform::qt::DrawingSurface*>(QStringLiteral("Surface"));
        statusBar = window.findChild<platform::qt::StatusBar*>(QStringLiteral("StatusBar"));
        EXPECT_NE(surface, nullptr);
        EXPECT_NE(statusBar, nullptr);
    }

    void release(QPoint onTable, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(window.windowHandle(), button, {}, surface->mapTo(&window, onTable));
    }

    void choose(const char* item)
    {
        auto* action = window.findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    int storeCount() const { return form.game().table().count(Store, StorePile); }
    QString panel(int index) const { return statusBar->panelText(index); }

    // Empties the table and the deck, for a position laid out pile by pile.
    void clearTable()
    {
        form.game().table().clear();
        form.game().deck().clear();
    }
    void put(std::int32_t area, std::int32_t pile, std::int32_t suit, std::int32_t rank)
    {
        Card card;
        initCard(card, suit, rank);
        form.game().table().pushCard(area, pile, card);
    }

    ManualClock clock;
    TForm1 form;
    platform::FormWindow& window;
    platform::qt::DrawingSurface* surface = nullptr;
    platform::qt::StatusBar* statusBar = nullptr;
};

inline QPoint inside(layout::Point place)
{
    return {place.x + layout::CardWidth / 2, place.y + layout::CardHeight / 2};
}

} // namespace kestrune::test
