// SPDX-License-Identifier: MIT
// The Windows backend's own rules, apart from the window: how a form's
// settings read, which ratio a density draws the table at, the texts'
// way through the wide-character calls, which card set a ratio gets, and
// what a change of density does to the status bar and to a whole form.
#include "images/CardSet.h"
#include "platform/win32/FormSettings.h"
#include "platform/win32/FormWindow.h"
#include "platform/win32/StatusBar.h"
#include "platform/win32/Text.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cmath>

namespace kestrune::test {
namespace {

using platform::win32::FormSettings;

TEST(FormSettings, ReadsKeyValueLinesAndFallsBackWhereAValueIsMissingOrNoNumber)
{
    const FormSettings settings =
        FormSettings::parse("Caption=Пасьянс -=Kestrune=-\r\nWidth=800\nHeight=55x\nno line\nMaximizeButton=0\n");
    EXPECT_EQ(settings.text("Caption"), "Пасьянс -=Kestrune=-");
    EXPECT_EQ(settings.number("Width", 1), 800);
    EXPECT_EQ(settings.number("Height", 480), 480);
    EXPECT_EQ(settings.number("Depth", 7), 7);
    EXPECT_FALSE(settings.flag("MaximizeButton", true));
    EXPECT_TRUE(settings.flag("DesktopCenter", true));
    EXPECT_EQ(settings.text("Menu", "none"), "none");
}

TEST(FormSettings, TheProgramWithoutTheFormIsAnError)
{
    EXPECT_THROW(FormSettings("NoSuchForm"), std::runtime_error);
}

TEST(Density, TheTableIsDrawnAtTheNearestQuarterStepAndNeverBelowOne)
{
    const struct {
        unsigned dpi;
        double ratio;
    } cases[] = {{72, 1.0}, {96, 1.0}, {105, 1.0}, {110, 1.25}, {120, 1.25}, {144, 1.5},
                 {168, 1.75}, {192, 2.0}, {240, 2.5}};
    for (const auto& each : cases)
        EXPECT_EQ(platform::FormWindow::ratioForDpi(each.dpi), each.ratio) << each.dpi << " dpi";
}

TEST(Texts, ReachWindowsAsWideCharactersAndComeBackTheSame)
{
    const std::string text = "Правила игры: ТУЗ, «♠»";
    const std::wstring wide = platform::win32::toWide(text);
    EXPECT_EQ(wide.substr(0, 7), L"Правила");
    EXPECT_EQ(platform::win32::toUtf8(wide), text);
    EXPECT_TRUE(platform::win32::toWide("").empty());
}

TEST(CardSets, EachRatioGetsTheSetDrawnForItOrTheNearestBelowNeverAStretchedOne)
{
    const struct {
        double asked;
        double drawnFor;
    } cases[] = {{1.0, 1.0}, {1.25, 1.25}, {1.5, 1.5}, {1.75, 1.75}, {2.0, 2.0}, {1.1, 1.0}, {2.5, 2.0}};
    for (const auto& each : cases) {
        for (const int index : {0, images::EmptyWorkImage, images::CardBackImage}) {
            const platform::Image image = images::cardImage(index, each.asked);
            EXPECT_EQ(image.width, std::lround(images::ImageWidth * each.drawnFor)) << each.asked;
            EXPECT_EQ(image.height, std::lround(images::ImageHeight * each.drawnFor)) << each.asked;
        }
    }
    EXPECT_EQ(images::cardImage(-1, 1.0).pixels, images::cardImage(images::CardBackImage, 1.0).pixels);
}

int fontHeight(HWND control)
{
    LOGFONTW font{};
    const auto handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    if (!handle || GetObjectW(handle, sizeof(font), &font) == 0)
        return 0;
    return std::abs(font.lfHeight);
}

TEST(StatusBarDensity, TheFontFollowsTheMonitorBackAndForth)
{
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 800, 555, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(parent, nullptr);
    {
        platform::win32::StatusBar bar(parent, 300);
        bar.adoptDpi(96);
        bar.layOut(1.0);
        const int small = fontHeight(bar.handle());
        const int lowBar = bar.height();
        ASSERT_GT(small, 0);
        // As Windows tells a window moved onto a monitor of twice the density.
        bar.adoptDpi(192);
        bar.layOut(2.0);
        EXPECT_NEAR(fontHeight(bar.handle()), 2 * small, 1);
        EXPECT_GT(bar.height(), lowBar);
        bar.setText(0, "Новая игра...");
        EXPECT_EQ(bar.text(0), "Новая игра...");
        // And back: the bar is what it was, not stuck at the larger font.
        bar.adoptDpi(96);
        bar.layOut(1.0);
        EXPECT_EQ(fontHeight(bar.handle()), small);
        EXPECT_EQ(bar.height(), lowBar);
    }
    DestroyWindow(parent);
}

TEST(FormDensity, AMoveOntoAMonitorOfAnotherDensityRescalesTheWindowTheTableAndTheBar)
{
    platform::FormWindow form("TestForm");
    platform::win32::StatusBar* bar = form.statusBar("StatusBar");
    platform::win32::DrawingSurface* surface = form.surface("Surface");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(form.devicePixelRatio(), 1.0);
    const int small = fontHeight(bar->handle());
    ASSERT_GT(small, 0);

    // What Windows sends a per-monitor aware window dragged onto a monitor
    // of twice the density: the new density and the outer rectangle it
    // suggests there.
    RECT suggested{40, 30, 40 + 1600, 30 + 1110};
    SendMessageW(form.handle(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    RECT placed{};
    GetWindowRect(form.handle(), &placed);
    EXPECT_EQ(placed.right - placed.left, 1600);
    EXPECT_EQ(placed.bottom - placed.top, 1110);
    EXPECT_EQ(form.devicePixelRatio(), 2.0);
    EXPECT_EQ(surface->canvas().devicePixelRatio(), 2.0);
    EXPECT_NEAR(fontHeight(bar->handle()), 2 * small, 1);
    // A release is handed on in the table's own pixels at the new density.
    int releasedX = -1, releasedY = -1;
    surface->onMouseUp([&](platform::MouseButton, int x, int y) {
        releasedX = x;
        releasedY = y;
    });
    SendMessageW(form.handle(), WM_LBUTTONUP, 0, MAKELPARAM(2 * 734 + 1, 2 * 63 + 1));
    EXPECT_EQ(releasedX, 734);
    EXPECT_EQ(releasedY, 63);

    RECT back{40, 30, 40 + 800, 30 + 555};
    SendMessageW(form.handle(), WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&back));
    EXPECT_EQ(form.devicePixelRatio(), 1.0);
    EXPECT_EQ(surface->canvas().devicePixelRatio(), 1.0);
    EXPECT_EQ(fontHeight(bar->handle()), small);
}

} // namespace
} // namespace kestrune::test
