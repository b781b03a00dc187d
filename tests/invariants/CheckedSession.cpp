// SPDX-License-Identifier: MIT
#include "CheckedSession.h"

#include "PositionChecks.h"

#include "engine/GameTexts.h"

namespace kestrune::proof {

namespace {

constexpr std::int32_t NoCard = -1;

// The face on top of each pile, or NoCard (Unchecked.h: read for every
// redraw and again after most commands).
KESTRUNE_UNCHECKED void readTops(const int* const* heights, const Card* const* slots, std::int32_t* tops)
{
    for (std::size_t index = 0; index < PileAddresses::Piles; ++index) {
        const int height = heightWithinSlots(*heights[index]);
        if (height == 0) {
            tops[index] = NoCard;
            continue;
        }
        // As imageIndex, in unsigned arithmetic: whatever a broken slot
        // holds, this reads it without overflowing, and its pile's check
        // reports it.
        const Card& top = slots[index][height - 1];
        tops[index] = static_cast<std::int32_t>(static_cast<std::uint32_t>(top.suit) * RankCount +
                                                static_cast<std::uint32_t>(top.rank));
    }
}

} // namespace

ShownTable shownTable(const Game& game, PileAddresses& piles)
{
    piles.of(game.table());
    std::array<std::int32_t, PileAddresses::Piles> tops;
    readTops(piles.heights(), piles.slots(), tops.data());
    // Every place is written below; left uninitialised, it is not cleared
    // first through the sanitizer's memset.
    ShownTable shown;
    // The piles in tablePiles' order: the aces row, the work zone, the store.
    std::size_t at = 0;
    for (; at < AceRowPiles; ++at)
        shown[at] = tops[at] == NoCard ? EmptyPileImage : tops[at];
    for (; at < AceRowPiles + WorkZonePiles; ++at)
        shown[at] = tops[at];
    const bool deckHasCards = game.deck().hasCards();
    shown[at] = tops[at] != NoCard ? tops[at] : deckHasCards ? -2 : -3;
    shown[at + 1] = deckHasCards ? 1 : 0;
    return shown;
}

void WatchingView::redrawTable()
{
    ++redraws_;
    if (game_)
        shown_ = shownTable(*game_, piles_);
}

void WatchingView::catchUp()
{
    if (redraws_ > 0 && game_)
        shown_ = shownTable(*game_, piles_);
}

std::string WatchingView::checkScreen(const Game& game) const
{
    if (!shown_)
        return "the table was never drawn";
    // Place by place: std::array's == is a memcmp, which the address
    // sanitizer's interceptor makes the dearer part of the check.
    const ShownTable now = shownTable(game, piles_);
    for (std::size_t place = 0; place < now.size(); ++place)
        if ((*shown_)[place] != now[place])
            return "the screen shows a table that has changed since its last redraw";
    return {};
}

bool WatchingView::takeRedrawn()
{
    const bool redrawn = redraws_ != redrawsTaken_;
    redrawsTaken_ = redraws_;
    return redrawn;
}

void WatchingView::forget()
{
    game_ = nullptr;
    fault_.clear();
    finalVerdict_ = false;
    redraws_ = 0;
    redrawsTaken_ = 0;
    shown_.reset();
}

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
    if (!session_.run(command).empty())
        return {};
    if (command.kind == Command::Kind::Start) {
        view_.watch(&session_.game());
        view_.catchUp();
    }
    played_.push_back(command);
    return checkAfter(command);
}

std::string CheckedSession::checkAfter(const Command& command)
{
    if (std::string fault = view_.takeFault(); !fault.empty())
        return fault;
    const bool redrawn = view_.takeRedrawn();
    if (!started())
        return {};
    const Game& game = session_.game();
    const bool finalDeal = view_.takeFinalVerdict();
    finalDeals_ += finalDeal ? 1 : 0;
    const bool dealt = command.kind == Command::Kind::Start || command.kind == Command::Kind::New;
    if (finalDeal || dealt)
        if (std::string fault = checkFreshDeal(game); !fault.empty())
            return fault;
    // The slots off the table once at the start and once at the finish: a
    // card put there raises a pile's height, which checkPosition reads after
    // every command; one written past the heights is never cleared (a deal
    // empties only the slots below them), so it is still there to be found.
    if (command.kind == Command::Kind::Start)
        if (std::string fault = checkOffTable(game); !fault.empty())
            return fault;
    // Whole piles where a deal starts afresh; between deals the cards in
    // play, as a command touches nothing else.
    if (finalDeal || dealt)
        if (std::string fault = checkPosition(game); !fault.empty())
            return fault;
    // The checks are functions of the played position, read where it
    // changed: a pile equal to the one last checked gives the same verdict.
    // A position equal in all (a pick-up put back, a miss, a clock, a dump)
    // needs nothing more: a redraw since then has drawn that same table, and
    // the move search read it then.
    TrackedPosition::Changes changes;
    if (std::string fault = tracked_.check(game, changes); !fault.empty())
        return fault;
    if (!changes.any() && !finalDeal && !dealt)
        return {};
    // The card in hand is not drawn: with the table as last checked and no
    // redraw since, the screen still shows what it showed then (a pick-up).
    if (!changes.table && !redrawn && !finalDeal && !dealt)
        return {};
    std::string fault = view_.checkScreen(game);
    // The search is given the table and the deck alone: after a card picked
    // up or put down, with both as they were last checked, it would read
    // what it read then.
    if (fault.empty() && (changes.table || finalDeal || dealt))
        fault = checkMoveSearchChangesNothing(session_.game(), tracked_);
    if (!fault.empty())
        tracked_.forget();
    return fault;
}

void CheckedSession::reset()
{
    session_.reset();
    view_.forget();
    played_.clear();
    tracked_.forget();
    finalDeals_ = 0;
    trace_ = nullptr;
}

std::string CheckedSession::finish()
{
    if (!started())
        return {};
    if (std::string fault = checkPosition(session_.game()); !fault.empty())
        return fault;
    return checkOffTable(session_.game());
}

std::string playChecked(const Script& script, CheckedSession& session)
{
    for (const Command& command : script)
        if (std::string fault = session.play(command); !fault.empty())
            return fault;
    return session.finish();
}

} // namespace kestrune::proof
