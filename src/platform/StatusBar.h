// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace kestrune::platform {

// A status bar of two text panels: the first of a fixed width at the left,
// the second taking the rest of the bar up to the size grip.
class StatusBar {
public:
    static constexpr int PanelCount = 2;

    // The text stays until the next call for the same panel. Throws
    // std::out_of_range for a panel the bar does not have.
    virtual void setText(int panel, std::string_view text) = 0;
    virtual std::string text(int panel) const = 0;

protected:
    StatusBar() = default;
    ~StatusBar() = default;
    StatusBar(const StatusBar&) = delete;
    StatusBar& operator=(const StatusBar&) = delete;
};

} // namespace kestrune::platform
