// SPDX-License-Identifier: MIT
#pragma once

#include "engine/GameTexts.h"
#include "engine/TableView.h"

#include <cstddef>

namespace kestrune::support {

// Shows nothing. Counts what would have been shown, so that a benchmark's
// compiler cannot drop the work and a caller can tell where a game ended.
class NullView final : public TableView {
public:
    void setStatusText(int, std::string_view text) override { characters += text.size(); }
    void showMessage(std::string_view text) override
    {
        ++messages;
        if (text == texts::winText || text == texts::loseText)
            ++verdicts;
    }
    void redrawTable() override { ++redraws; }

    std::size_t characters = 0;
    long messages = 0;
    long verdicts = 0;
    long redraws = 0;
};

} // namespace kestrune::support
