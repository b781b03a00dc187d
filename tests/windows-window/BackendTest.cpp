// SPDX-License-Identifier: MIT
// The Windows backend's own rules, apart from the window: how a form's
// settings read, which ratio a density draws the table at, the texts'
// way through the wide-character calls, and which card set a ratio gets.
#include "images/CardSet.h"
#include "platform/win32/FormSettings.h"
#include "platform/win32/FormWindow.h"
#include "platform/win32/Text.h"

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

} // namespace
} // namespace kestrune::test
