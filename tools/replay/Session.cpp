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
        if (game_) {
            // A game kept from an earlier script starts as a new one would:
            // the deck in pack order, then the deal that reseeds, shuffles
            // and empties the table. Building the game again would clear
            // its whole 340 KB grid, which for a fuzzer playing thousands
            // of scripts a second, under the address sanitizer, cost more
            // than many a short game; only slots below a pile's height can
            // hold a card, and those the deal empties.
            game_->deck().build();
        } else {
            game_.emplace(view_, clock_);
        }
        game_->newDeal();
        started_ = true;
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
