// SPDX-License-Identifier: MIT
#include "Session.h"

#include "PositionDump.h"

#include "engine/TableView.h"

namespace kestrune::replay {

std::string_view outOfOrder(const Command& command, bool started)
{
    if (command.kind == Command::Kind::Start)
        return started ? "start given twice" : std::string_view{};
    if (!started && command.kind != Command::Kind::Clock)
        return "start must come first";
    return {};
}

std::string_view Session::run(const Command& command)
{
    if (const std::string_view refused = outOfOrder(command, started()); !refused.empty())
        return refused;
    switch (command.kind) {
    case Command::Kind::Clock:
        clock_.set(command.seconds);
        break;
    case Command::Kind::Start:
        game_.emplace(view_, clock_);
        game_->newDeal();
        break;
    case Command::Kind::Click:
        game_->handleClick(command.button, command.x, command.y);
        break;
    case Command::Kind::New:
        // As the menu's new game does it.
        game_->newDeal();
        view_.redrawTable();
        break;
    case Command::Kind::Dump:
        if (dumps_)
            dumpPosition(*game_, *dumps_);
        break;
    }
    return {};
}

} // namespace kestrune::replay
