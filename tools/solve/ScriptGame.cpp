// SPDX-License-Identifier: MIT
#include "ScriptGame.h"

#include "engine/GameTexts.h"

namespace kestrune::solve {

void ScriptGame::WinWatch::showMessage(std::string_view text)
{
    if (text == texts::winText)
        won = true;
}

ScriptGame::ScriptGame() = default;

std::string_view ScriptGame::execute(const replay::Command& command)
{
    using Kind = replay::Command::Kind;
    view_.won = false;
    switch (command.kind) {
    case Kind::Clock:
        clock_.set(command.seconds);
        return {};
    case Kind::Start:
        if (game_)
            return "start given twice";
        game_ = std::make_unique<Game>(view_, clock_);
        game_->newDeal();
        return {};
    case Kind::Click:
    case Kind::New:
    case Kind::Dump:
        break;
    }
    if (!game_)
        return "start must come first";
    if (command.kind == Kind::Click)
        game_->handleClick(command.button, command.x, command.y);
    else if (command.kind == Kind::New)
        game_->newDeal();
    return {};
}

} // namespace kestrune::solve
