// SPDX-License-Identifier: MIT
#include "Deck.h"

#include "GameTexts.h"
#include "Random.h"
#include "TableView.h"

#include <algorithm>
#include <utility>

namespace kestrune {

namespace {
constexpr int ShuffleExchanges = 2000;
constexpr int PackCount = 2;
} // namespace

void Deck::build()
{
    auto card = cards_.begin();
    for (int pack = 0; pack < PackCount; ++pack)
        for (std::int32_t suit = 0; suit < SuitCount; ++suit)
            for (std::int32_t rank = 0; rank < RankCount; ++rank)
                initCard(*card++, suit, rank);
}

void Deck::shuffle(Random& random)
{
    for (Card& card : cards_)
        card.present = true;
    // Exchanges with the last record rather than a Fisher-Yates pass: the deals
    // of earlier versions depend on exactly this sequence.
    for (int i = 0; i < ShuffleExchanges; ++i) {
        const auto j = static_cast<std::size_t>(random.nextRandom() % Size);
        // Every record is present, so exchanging the faces exchanges the
        // cards: two numbers, where a whole record (with its padding) is
        // copied through memcpy, a call under the address sanitizer.
        std::swap(cards_[Size - 1].suit, cards_[j].suit);
        std::swap(cards_[Size - 1].rank, cards_[j].rank);
    }
}

Card Deck::draw(TableView& view)
{
    const auto next = std::find_if(cards_.begin(), cards_.end(), [](const Card& c) { return c.present; });
    if (next == cards_.end()) {
        view.showMessage(texts::emptyDeckText);
        return cards_[0];
    }
    next->present = false;
    return *next;
}

bool Deck::hasCards() const
{
    // Cards leave in index order and come back all at once, so the present
    // records are always the last ones: the deck has cards while the last
    // record is present. Asked before every search, this must not scan.
    return cards_[Size - 1].present;
}

int Deck::count() const
{
    return static_cast<int>(std::count_if(cards_.begin(), cards_.end(), [](const Card& c) { return c.present; }));
}

void Deck::clear()
{
    for (Card& card : cards_)
        card.present = false;
}

} // namespace kestrune
