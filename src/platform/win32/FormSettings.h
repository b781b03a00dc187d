// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kestrune::platform::win32 {

// A form's settings from its FORM resource: "Key=Value" lines of UTF-8.
class FormSettings {
public:
    // Throws std::runtime_error where the program has no such resource.
    explicit FormSettings(std::string_view formName);
    // Parses the lines themselves, for a description from elsewhere.
    static FormSettings parse(std::string_view lines);

    std::string text(std::string_view key, std::string_view fallback = {}) const;
    int number(std::string_view key, int fallback) const;
    bool flag(std::string_view key, bool fallback) const;

private:
    FormSettings() = default;

    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace kestrune::platform::win32
