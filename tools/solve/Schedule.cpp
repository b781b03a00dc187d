// SPDX-License-Identifier: MIT
#include "Schedule.h"

#include <cstddef>

namespace kestrune::solve {

namespace {

// The beams' rankings: cards home, cards dealt, cards lying on the store,
// empty work-zone places. A card on the store costs more than a card dealt
// brings, or a search deals on and buries what it cannot place; rankings
// that weigh the store otherwise lose other deals, so an attempt runs three.
constexpr ProgressWeights StoreAsHome{.home = 4, .dealt = 1, .store = 4, .emptyPlaces = 2};
constexpr ProgressWeights StoreBelowHome{.home = 4, .dealt = 1, .store = 3, .emptyPlaces = 2};
constexpr ProgressWeights StoreAboveHome{.home = 4, .dealt = 1, .store = 5, .emptyPlaces = 2};

// How many of the best positions by the present a greedy play of the rest of
// the deck judges again, in widths: twice the width wins most for its time.
constexpr std::size_t LookaheadPool = 2;
// Judged by the present alone, and from a wider pool: each keeps other positions.
constexpr std::size_t PresentOnly = 1;
constexpr std::size_t WideLookahead = 3;

// The widths of one attempt's three beams, one a ranking.
struct BeamWidths {
    std::size_t storeAsHome;
    std::size_t storeBelowHome;
    std::size_t storeAboveHome;
};

constexpr BeamSet beamsOf(BeamWidths widths, std::size_t lookaheadPool)
{
    return {{{StoreAsHome, widths.storeAsHome, lookaheadPool},
             {StoreBelowHome, widths.storeBelowHome, lookaheadPool},
             {StoreAboveHome, widths.storeAboveHome, lookaheadPool}}};
}

// A beam of 500 kept positions wins most of a single beam's widths; a
// narrower one leaves budget for more attempts, a wider one keeps others.
constexpr BeamWidths Standard{500, 200, 300};
constexpr BeamWidths Narrow{250, 100, 150};
constexpr BeamWidths Wide{1000, 400, 600};
constexpr BeamWidths Narrowest{120, 50, 80};

// The attempts in turn. An attempt whose beams are shaped as an earlier
// one's keeps much of that one's positions, however it tells them apart or
// orders equal moves, and so much of its failure: from the third attempt on,
// each shapes its beams otherwise. The keys go round every four attempts,
// the beams every six from the third: the table holds the twelve attempts
// after the first four until both come round together.
constexpr bool ByContent = true;
constexpr bool ByPlace = false;
constexpr bool AsMultiset = true;
constexpr bool InOrder = false;
constexpr bool DealOrders = false;
constexpr bool OwnOrders = true;

constexpr std::array<AttemptPlan, 16> Plans{{
    {ByContent, AsMultiset, DealOrders, beamsOf(Standard, LookaheadPool)},
    {ByPlace, AsMultiset, DealOrders, beamsOf(Standard, LookaheadPool)},
    {ByContent, InOrder, DealOrders, beamsOf(Standard, PresentOnly)},
    {ByPlace, InOrder, DealOrders, beamsOf(Narrow, LookaheadPool)},
    // Where the table goes round from.
    {ByContent, AsMultiset, OwnOrders, beamsOf(Standard, WideLookahead)},
    {ByPlace, AsMultiset, OwnOrders, beamsOf(Wide, LookaheadPool)},
    {ByContent, InOrder, OwnOrders, beamsOf(Narrow, WideLookahead)},
    {ByPlace, InOrder, OwnOrders, beamsOf(Narrowest, LookaheadPool)},
    {ByContent, AsMultiset, OwnOrders, beamsOf(Standard, PresentOnly)},
    {ByPlace, AsMultiset, OwnOrders, beamsOf(Narrow, LookaheadPool)},
    {ByContent, InOrder, OwnOrders, beamsOf(Standard, WideLookahead)},
    {ByPlace, InOrder, OwnOrders, beamsOf(Wide, LookaheadPool)},
    {ByContent, AsMultiset, OwnOrders, beamsOf(Narrow, WideLookahead)},
    {ByPlace, AsMultiset, OwnOrders, beamsOf(Narrowest, LookaheadPool)},
    {ByContent, InOrder, OwnOrders, beamsOf(Standard, PresentOnly)},
    {ByPlace, InOrder, OwnOrders, beamsOf(Narrow, LookaheadPool)},
}};

constexpr std::uint64_t RoundFrom = 4;

// The weights of empty places for the attempts past the default budget, in
// turn: the open deals that ten attempts leave are won more often by rankings
// that differ than by more attempts ranked alike.
constexpr std::array<int, 4> LaterEmptyPlaceWeights{4, 1, 3, 2};

} // namespace

AttemptPlan attemptPlan(std::uint64_t number)
{
    const std::uint64_t row =
        number < Plans.size() ? number : RoundFrom + (number - RoundFrom) % (Plans.size() - RoundFrom);
    AttemptPlan plan = Plans[static_cast<std::size_t>(row)];
    if (number >= DefaultAttempts) {
        const int weight = LaterEmptyPlaceWeights[(number - DefaultAttempts) % LaterEmptyPlaceWeights.size()];
        for (BeamShape& beam : plan.beams)
            beam.ranking.emptyPlaces = weight;
    }
    return plan;
}

} // namespace kestrune::solve
