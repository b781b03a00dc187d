// SPDX-License-Identifier: MIT
#include "CheckedSession.h"

#include "PositionChecks.h"

#include "engine/GameTexts.h"

namespace kestrune::proof {

void WatchingView::fault(std::string text)
{
    if (fault_.empty())
        fault_ = std::move(text);
}

void WatchingView::setStatusText(int panel, std::string_view text)
{
    if (panel != 0 && panel != 1)
        fault("status text for panel " + std::to_string(panel) + ": " + std::string(text));
}

void WatchingView::showMessage(std::string_view text)
{
    if (text == texts::aceFirstText)
        return;
    if (text != texts::winText && text != texts::loseText) {
        fault("message shown: " + std::string(text));
        return;
    }
    const bool used = game_ && !game_->deck().hasCards() && !game_->table().hasCards(Store, StorePile);
    if (text == texts::winText && !used)
        fault("a win was announced with cards left to play");
    finalVerdict_ = finalVerdict_ || used;
}

std::string WatchingView::takeFault()
{
    std::string taken = std::move(fault_);
    fault_.clear();
    return taken;
}

bool WatchingView::takeFinalVerdict()
{
    const bool taken = finalVerdict_;
    finalVerdict_ = false;
    return taken;
}

std::string CheckedSession::play(const Command& command)
{
    if (trace_)
        *trace_ << formatCommand(command) << std::endl;
    switch (command.kind) {
    case Command::Kind::Clock:
        clock_.set(command.seconds);
        break;
    case Command::Kind::Start:
        if (game_)
            return {};
        game_.emplace(view_, clock_);
        view_.watch(&*game_);
        game_->newDeal();
        break;
    case Command::Kind::Click:
        if (!game_)
            return {};
        game_->handleClick(command.button, command.x, command.y);
        break;
    case Command::Kind::New:
        if (!game_)
            return {};
        game_->newDeal();
        break;
    case Command::Kind::Dump:
        if (!game_)
            return {};
        break;
    }
    played_.push_back(command);
    return checkAfter(command);
}

std::string CheckedSession::checkAfter(const Command& command)
{
    if (std::string fault = view_.takeFault(); !fault.empty())
        return fault;
    if (!game_)
        return {};
    const bool finalDeal = view_.takeFinalVerdict();
    finalDeals_ += finalDeal ? 1 : 0;
    const bool dealt = command.kind == Command::Kind::Start || command.kind == Command::Kind::New;
    if (finalDeal || dealt) {
        if (std::string fault = checkFreshDeal(*game_); !fault.empty())
            return fault;
        if (std::string fault = checkOffTable(*game_); !fault.empty())
            return fault;
    }
    if (std::string fault = checkPosition(*game_); !fault.empty())
        return fault;
    return checkMoveSearchChangesNothing(*game_);
}

std::string CheckedSession::finish()
{
    return game_ ? checkOffTable(*game_) : std::string{};
}

std::string playChecked(const Script& script, CheckedSession& session)
{
    for (const Command& command : script)
        if (std::string fault = session.play(command); !fault.empty())
            return fault;
    return session.finish();
}

} // namespace kestrune::proof
