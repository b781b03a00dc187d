// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Clock.h"
#include "engine/Game.h"
#include "engine/TableView.h"
#include "platform/Form.h"
#include "platform/ImageList.h"
#include "platform/MouseButton.h"

namespace kestrune {

namespace platform {
class DrawingSurface;
class StatusBar;
} // namespace platform

// The form description of the main window, from MainUnit.ui with Qt and
// from the resources named TForm1 on Windows.
const platform::FormDescription& TForm1Description();

// The game's only window: the table, the menu and the status bar. It maps
// releases on the table to the game and draws what the game holds; the
// game shows everything else through the TableView calls.
class TForm1 final : public platform::Form, public TableView {
public:
    // Deals the first game. Tests pass a clock of their own to choose it.
    explicit TForm1(const Clock& clock = systemClock());
    ~TForm1() override;

    void setStatusText(int panel, std::string_view text) override;
    void showMessage(std::string_view text) override;
    void redrawTable() override;

    Game& game() { return game_; }
    const Game& game() const { return game_; }
    const platform::ImageList& images() const { return IList; }

private:
    static const Clock& systemClock();

    void FormPaint();
    void FormMouseUp(platform::MouseButton button, int x, int y);
    void New_GameClick();
    void ExitClick();
    void RulesClick();
    void AboutClick();

    // The components, as the form description names them.
    platform::DrawingSurface& Surface;
    platform::StatusBar& StatusBar;
    platform::ImageList IList;
    Game game_;
    bool iconGiven_ = false;
};

} // namespace kestrune
