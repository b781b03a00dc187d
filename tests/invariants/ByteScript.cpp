// SPDX-License-Identifier: MIT
#include "ByteScript.h"

#include "engine/Layout.h"
#include "engine/MoveGenerator.h"
#include "engine/PositionReader.h"
#include "support/NullView.h"

#include <array>
#include <optional>

namespace kestrune::proof {

namespace {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool done() const { return pos_ >= bytes_.size(); }
    // Past the end every byte reads as zero.
    std::uint8_t next() { return done() ? 0 : bytes_[pos_++]; }
    std::uint16_t next16() { return static_cast<std::uint16_t>(next() | next() << 8); }
    std::uint32_t next32() { return static_cast<std::uint32_t>(next16()) | static_cast<std::uint32_t>(next16()) << 16; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// Places 0 to 19 are the rows of the click table, 20 the deck, 21 the store.
constexpr int PlaceCount = 22;

layout::Point placeCorner(int place)
{
    if (place == 20)
        return layout::DeckPlace;
    if (place == 21)
        return layout::StorePlace;
    const layout::HitRect& rect = layout::hitRects[static_cast<std::size_t>(place)];
    return {rect.x, rect.y};
}

// Where a place's card is drawn, which for the second work-zone row is not
// where it answers.
layout::Point drawnCorner(int place)
{
    if (place >= 20)
        return placeCorner(place);
    const layout::HitRect& rect = layout::hitRects[static_cast<std::size_t>(place)];
    return rect.area == AceRow ? layout::aceRowPlace(rect.pile) : layout::workZonePlace(rect.pile);
}

MouseButton buttonFor(std::uint8_t op)
{
    switch (op >> 5) {
    case 6:
        return MouseButton::Middle;
    case 7:
        return MouseButton::Right;
    default:
        return MouseButton::Left;
    }
}

class BytePlayer {
public:
    BytePlayer(std::span<const std::uint8_t> bytes, CheckedSession& session) : in_(bytes), session_(session) {}

    std::string run()
    {
        if (in_.done())
            return {};
        if (std::string fault = command({Command::Kind::Clock, in_.next32()}); !fault.empty())
            return fault;
        if (std::string fault = command({Command::Kind::Start}); !fault.empty())
            return fault;
        while (!in_.done() && session_.played().size() < MaxCommands)
            if (std::string fault = step(); !fault.empty())
                return fault;
        return session_.finish();
    }

private:
    // Enough for many whole games, few enough that one input stays quick.
    static constexpr std::size_t MaxCommands = 5000;

    std::string command(const Command& c) { return session_.play(c); }

    std::string click(MouseButton button, std::int32_t x, std::int32_t y)
    {
        return command({Command::Kind::Click, 0, button, x, y});
    }
    std::string click(layout::Point point) { return click(MouseButton::Left, point.x, point.y); }

    std::string step()
    {
        const std::uint8_t op = in_.next();
        const MouseButton button = buttonFor(op);
        switch (op % 32) {
        case 18: case 19: case 20:
            return legalMove(false);
        case 21: case 22: case 23:
            return legalMove(true);
        case 24: case 25:
            return deal(1 + in_.next() % 16);
        case 26: {
            // Anywhere in and around the window.
            const auto x = static_cast<std::int16_t>(in_.next16());
            const auto y = static_cast<std::int16_t>(in_.next16());
            return click(button, x % 1000, y % 700);
        }
        case 27: {
            const auto x = static_cast<std::int32_t>(in_.next32());
            const auto y = static_cast<std::int32_t>(in_.next32());
            return click(button, x, y);
        }
        case 28: {
            // On and beside the edges of a place, where it answers or where it is drawn.
            const std::uint8_t which = in_.next();
            const std::uint8_t offsets = in_.next();
            const int place = which % PlaceCount;
            const layout::Point corner = (which / PlaceCount) % 2 ? drawnCorner(place) : placeCorner(place);
            constexpr std::array<int, 6> dx{-1, 0, 1, layout::CardWidth - 1, layout::CardWidth, layout::CardWidth + 1};
            constexpr std::array<int, 6> dy{-1, 0, 1, layout::CardHeight - 1, layout::CardHeight, layout::CardHeight + 1};
            return click(button, corner.x + dx[offsets % 6], corner.y + dy[offsets / 6 % 6]);
        }
        case 29:
            return command({Command::Kind::New});
        case 30:
            return command({Command::Kind::Clock, in_.next32()});
        case 31:
            return command({Command::Kind::Dump});
        default: {
            const int place = in_.next() % PlaceCount;
            const layout::Point corner = placeCorner(place);
            return click(button, corner.x + 1 + in_.next() % (layout::CardWidth - 1),
                         corner.y + 1 + in_.next() % (layout::CardHeight - 1));
        }
        }
    }

    std::string deal(int times)
    {
        for (int i = 0; i < times; ++i)
            if (std::string fault = click(layout::DeckCentre); !fault.empty())
                return fault;
        return {};
    }

    // How much a move helps to use up the deck and the store: onto the aces
    // row, then from the store onto a pile, then emptying a work-zone pile.
    static int gain(const Table& table, Move move)
    {
        const std::int32_t toArea = areaOf(move.to);
        if (toArea == AceRow)
            return 4;
        const bool ontoCards = table.hasCards(toArea, pileOf(move.to));
        if (move.from == PlaceOfStore)
            return ontoCards ? 3 : 1;
        if (areaOf(move.from) == WorkZone && ontoCards && table.count(WorkZone, pileOf(move.from)) == 1)
            return 2;
        return 0;
    }

    static Place placeOf(std::int32_t area, std::int32_t pile)
    {
        return area == Store ? PlaceOfStore : area == AceRow ? aceRowPlace(pile) : workZonePlace(pile);
    }

    // A move the rules accept, picked by the next byte among all of them, or
    // among those that help most; a deal when there is none or, for a greedy
    // pick, when nothing helps. With a card in hand only its moves count.
    std::string legalMove(bool greedy)
    {
        const std::uint8_t pick = in_.next();
        const Game& game = session_.game();
        const Table& table = game.table();
        const Selection& held = game.selection();
        const std::optional<Place> heldFrom =
            held.held() ? std::optional<Place>(placeOf(held.area, held.pile)) : std::nullopt;

        std::size_t moveCount = 0;
        int best = 0;
        support::NullView quiet;
        forEachMove(TableReader(table, game.deck(), quiet), [&](Move move) {
            if (move.isDeal() || (heldFrom && move.from != *heldFrom))
                return;
            if (greedy) {
                const int g = gain(table, move);
                if (g == 0 || g < best)
                    return;
                if (g > best)
                    moveCount = 0;
                best = g;
            }
            moves_[moveCount++] = move;
        });
        if (moveCount == 0 && game.deck().hasCards())
            return deal(1);
        if (moveCount == 0)
            return greedy ? legalMove(false) : click(layout::DeckCentre);
        const Move move = moves_[pick % moveCount];
        if (!heldFrom)
            if (std::string fault = click(placeCentre(move.from)); !fault.empty())
                return fault;
        return click(placeCentre(move.to));
    }

    ByteReader in_;
    CheckedSession& session_;
    // Fixed room for every move a position can have, made once an input:
    // neither allocated nor built again for every move picked.
    std::array<Move, PilePlaces * PlaceOfStore> moves_;
};

} // namespace

std::string playBytes(std::span<const std::uint8_t> bytes, CheckedSession& session)
{
    return BytePlayer(bytes, session).run();
}

} // namespace kestrune::proof
