// SPDX-License-Identifier: MIT
#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace kestrune::test {

// Splits a position written pile by pile, "A0=AH 2H; W3=KS; S=4C", into its
// items and calls `visit(name, cards)` for each, in order. Blank items are
// passed over; false at the first item with no '=' (nothing after it is read).
template <typename Visit>
bool forEachPositionItem(std::string_view position, Visit&& visit)
{
    std::istringstream items{std::string(position)};
    for (std::string item; std::getline(items, item, ';');) {
        const auto begin = item.find_first_not_of(' ');
        if (begin == std::string::npos)
            continue;
        item = item.substr(begin);
        const auto equals = item.find('=');
        if (equals == std::string::npos)
            return false;
        visit(item.substr(0, equals), item.substr(equals + 1));
    }
    return true;
}

} // namespace kestrune::test
