// SPDX-License-Identifier: MIT
#include "Lookahead.h"

#include <array>
#include <bit>

namespace kestrune::solve {

namespace {

constexpr int Kinds = SuitCount * RankCount;

// The card each card goes onto in the work zone, read once off the rule.
constexpr std::array<std::uint8_t, Kinds> Under = [] {
    std::array<std::uint8_t, Kinds> under{};
    for (int kind = 0; kind < Kinds; ++kind)
        under[static_cast<std::size_t>(kind)] = static_cast<std::uint8_t>(
            imageIndex(compact::runCard(compact::makeCard(kind / RankCount, kind % RankCount), -1)));
    return under;
}();

constexpr int under(int kind) { return Under[static_cast<std::size_t>(kind)]; }

// The table as the greedy play sees it: which kinds the aces row takes, and
// each work-zone pile as its top and the run under it.
class GreedyTable {
public:
    explicit GreedyTable(const CompactPosition& position)
    {
        home_ = position.homeCount();
        emptyPlaces_ = std::popcount(position.emptyPlaces());
        for (const std::uint8_t ace : position.state().ace) {
            const int height = ace & compact::AceHeightMask;
            if (height == 0)
                ++emptyAcePiles_;
            else if (height < RankCount)
                open(ace >> compact::AceHeightBits, height);
        }
        for (std::int32_t pile = 0; pile < WorkZonePiles; ++pile) {
            const int height = position.height(WorkZone, pile);
            if (height == 0)
                continue;
            run_[static_cast<std::size_t>(pile)] = position.runLength(pile);
            rest_[static_cast<std::size_t>(pile)] = height - position.runLength(pile);
            top_[static_cast<std::size_t>(pile)] = imageIndex(position.topCard(WorkZone, pile));
        }
    }

    bool takesHome(int kind) const
    {
        return kind % RankCount == Ace ? emptyAcePiles_ > 0 : homeCount_[static_cast<std::size_t>(kind)] > 0;
    }

    void sendHome(int kind)
    {
        if (kind % RankCount == Ace)
            --emptyAcePiles_;
        else
            --homeCount_[static_cast<std::size_t>(kind)];
        if (kind % RankCount < King)
            open(kind / RankCount, kind % RankCount + 1);
        ++home_;
    }

    // Each pile whose top can go home sends it, in pile order; true when any did.
    bool workZoneHome()
    {
        bool moved = false;
        for (std::size_t pile = 0; pile < WorkZonePiles; ++pile) {
            if (run_[pile] == 0 || !takesHome(top_[pile]))
                continue;
            sendHome(top_[pile]);
            top_[pile] = under(top_[pile]);
            if (--run_[pile] == 0 && rest_[pile] == 0)
                ++emptyPlaces_;
            moved = true;
        }
        return moved;
    }

    // Lays `kind` on the first run whose top it goes onto.
    bool layOnRun(int kind)
    {
        const int onto = under(kind);
        for (std::size_t pile = 0; pile < WorkZonePiles; ++pile) {
            if (run_[pile] > 0 && top_[pile] == onto) {
                top_[pile] = kind;
                ++run_[pile];
                return true;
            }
        }
        return false;
    }

    // Lays `kind` on the first empty place: what a player does with a card
    // that goes nowhere else, rather than bury the store under it.
    bool layOnEmpty(int kind)
    {
        for (std::size_t pile = 0; pile < WorkZonePiles; ++pile) {
            if (run_[pile] == 0 && rest_[pile] == 0) {
                top_[pile] = kind;
                run_[pile] = 1;
                --emptyPlaces_;
                return true;
            }
        }
        return false;
    }

    int home() const { return home_; }
    int emptyPlaces() const { return emptyPlaces_; }

private:
    // An aces-row pile of `suit` holding `height` cards, waiting for its next card.
    void open(int suit, int height) { ++homeCount_[static_cast<std::size_t>(imageIndex(compact::nextHome(suit, height)))]; }

    std::array<std::uint8_t, Kinds> homeCount_{};
    int emptyAcePiles_ = 0;
    int home_ = 0;
    int emptyPlaces_ = 0;
    std::array<int, WorkZonePiles> top_{};
    std::array<int, WorkZonePiles> run_{};
    std::array<int, WorkZonePiles> rest_{};
};

} // namespace

int lookaheadOf(const CompactPosition& position, const DealCards& deal, const ProgressWeights& weights)
{
    GreedyTable table(position);
    const CompactState& state = position.state();
    std::array<std::uint8_t, DealCards::MaxFeed> store{};
    int storeSize = 0;
    for (std::size_t word = 0; word < state.store.size(); ++word)
        for (std::uint64_t bits = state.store[word]; bits != 0; bits &= bits - 1)
            store[static_cast<std::size_t>(storeSize++)] =
                static_cast<std::uint8_t>(imageIndex(deal.feed[word * 64 + static_cast<std::size_t>(std::countr_zero(bits))]));
    // Until nothing moves: the work zone's tops home, then the store's top
    // home, onto a run or onto an empty place.
    // A pass over the work zone that sent nothing home finds nothing the
    // next time either, until a card goes home: cards laid on runs are
    // cards that could not go home.
    bool homeChanged = true;
    const auto settle = [&] {
        for (bool moved = true; moved;) {
            moved = homeChanged && table.workZoneHome();
            homeChanged = moved;
            if (storeSize == 0)
                continue;
            const int kind = store[static_cast<std::size_t>(storeSize - 1)];
            if (table.takesHome(kind)) {
                table.sendHome(kind);
                --storeSize;
                moved = true;
                homeChanged = true;
            } else if (table.layOnRun(kind)) {
                --storeSize;
                moved = true;
            } else if (table.layOnEmpty(kind)) {
                --storeSize;
                moved = true;
            }
        }
    };
    settle();
    for (int slot = state.fed; slot < deal.feedSize; ++slot) {
        store[static_cast<std::size_t>(storeSize++)] = static_cast<std::uint8_t>(imageIndex(deal.feed[static_cast<std::size_t>(slot)]));
        settle();
    }
    return weights.home * table.home() + weights.dealt * deal.feedSize - weights.store * storeSize +
           weights.emptyPlaces * table.emptyPlaces();
}

} // namespace kestrune::solve
