// SPDX-License-Identifier: MIT
#include "DepthFirst.h"

#include <algorithm>

namespace kestrune::solve {

DepthFirstRound::DepthFirstRound(std::size_t stackBytes)
{
    // Half of the stack holds the steps, half their moves.
    maxFrames_ = std::max<std::size_t>(stackBytes / 2 / sizeof(Frame), 16);
    maxKept_ = stackBytes / 2 / sizeof(Step);
    frames_.reserve(maxFrames_);
    kept_.reserve(maxKept_);
}

SearchResult DepthFirstRound::run(SearchCore& core, const DealCards& deal, const CompactState& start, const KeyRules& keys,
                                  std::uint64_t shuffle, std::uint64_t nodes, std::chrono::steady_clock::time_point deadline)
{
    SearchResult result;
    core.startSearch(nodes);
    frames_.clear();

    CompactPosition position(deal, start);
    result.nodes = 1;
    if (position.allHome()) {
        result.verdict = Verdict::Winnable;
        return result;
    }
    core.addStart(position, keys);
    // The order among moves of one rank depends on the round, the depth and
    // the move only: a step's moves listed again on the way back come in the
    // order they were first tried, so no move is skipped or tried twice.
    const auto listMoves = [&](SearchCore::MoveList& moves) {
        const SearchContext context{keys, shuffle == 0 ? 0 : mix(shuffle ^ frames_.size())};
        return core.listMoves(position, context, moves);
    };
    SearchCore::MoveList moves;
    // A new step's moves, just listed into `moves`, kept if there is room.
    const auto keep = [&](Frame& frame, std::size_t count) {
        frame.count = static_cast<std::uint16_t>(count);
        frame.kept = kept_.size() + count <= maxKept_;
        if (frame.kept) {
            frame.begin = static_cast<std::uint32_t>(kept_.size());
            kept_.insert(kept_.end(), moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(count));
        }
    };
    kept_.clear();
    frames_.push_back({});
    keep(frames_.back(), listMoves(moves));

    const auto stop = [&](Verdict verdict) {
        result.verdict = verdict;
        return result;
    };
    for (;;) {
        Frame& frame = frames_.back();
        if (frame.next == frame.count) {
            if (frames_.size() == 1)
                break;
            if (frame.kept)
                kept_.resize(frame.begin);
            undoStep(position, frame.move, frame.storeSlot);
            frames_.pop_back();
            // The way back to a step whose moves found no room: they are listed again.
            if (!frames_.back().kept)
                listMoves(moves);
            continue;
        }
        const Step move = frame.kept ? kept_[frame.begin + frame.next] : moves[frame.next];
        ++frame.next;
        const int storeSlot = position.storeSlot();
        playStep(position, move);
        if (position.allHome()) {
            CompactPosition replay(deal, start);
            for (std::size_t i = 1; i < frames_.size(); ++i)
                expandStep(replay, frames_[i].move, result.line);
            expandStep(replay, move, result.line);
            return stop(Verdict::Winnable);
        }
        switch (core.admit(position, keys, result, nodes, deadline)) {
        case SearchCore::Admission::Passed:
            undoStep(position, move, storeSlot);
            continue;
        case SearchCore::Admission::Over:
            return result;
        case SearchCore::Admission::New:
            break;
        }
        if (frames_.size() == maxFrames_)
            return stop(Verdict::UnknownMemory);
        frames_.push_back({move, static_cast<std::int16_t>(storeSlot), 0, 0, false, 0});
        keep(frames_.back(), listMoves(moves));
    }
    return stop(Verdict::NotWinnable);
}

} // namespace kestrune::solve
