// SPDX-License-Identifier: MIT
#pragma once

#include "engine/TableView.h"

#include <array>
#include <string>
#include <vector>

namespace kestrune::test {

// Keeps every event in the replay driver's line format, and the panels' texts.
class RecordingView final : public TableView {
public:
    void setStatusText(int panel, std::string_view text) override
    {
        // A panel outside 0 and 1 makes at() throw std::out_of_range before the event is kept; a
        // negative number is caught too, since the cast turns it into a huge index.
        panels.at(static_cast<std::size_t>(panel)) = std::string(text);
        events.push_back("status " + std::to_string(panel) + " " + std::string(text));
    }
    void showMessage(std::string_view text) override
    {
        messages.emplace_back(text);
        events.push_back("message " + std::string(text));
    }
    void redrawTable() override
    {
        ++redraws;
        events.emplace_back("redraw");
    }

    // Starts the log afresh between two steps of a test, while panels keeps the texts last set.
    void forget()
    {
        events.clear();
        messages.clear();
        redraws = 0;
    }

    std::array<std::string, 2> panels;
    std::vector<std::string> events;
    std::vector<std::string> messages;
    int redraws = 0;
};

} // namespace kestrune::test
