// SPDX-License-Identifier: MIT
#include "platform/win32/FormSettings.h"

#include "platform/win32/Text.h"

#include <windows.h>

#include <charconv>
#include <stdexcept>

namespace kestrune::platform::win32 {

// Reads a form's settings from a resource of the running program into a map of strings. The
// constructor finds the text and hands it to parse, which copies keys and values, so nothing
// points into the resource afterwards. The getters convert only when asked and return the caller's
// fallback for a missing key, or for a value that does not read as a number where one is wanted.
FormSettings::FormSettings(std::string_view formName)
{
    const std::wstring name = toWide(formName);
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, name.c_str(), L"FORM");
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data)
        throw std::runtime_error("the program has no form description " + std::string(formName));
    // The resource compiler ends the text with a zero byte.
    std::string_view lines(static_cast<const char*>(data), SizeofResource(module, found));
    if (const auto end = lines.find('\0'); end != std::string_view::npos)
        lines = lines.substr(0, end);
    *this = parse(lines);
}

FormSettings FormSettings::parse(std::string_view lines)
{
    FormSettings settings;
    while (!lines.empty()) {
        const auto end = lines.find('\n');
        std::string_view line = lines.substr(0, end);
        lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The first equals sign splits, so Caption=a=b gives a=b; a line without one is skipped.
        // Of two lines with the same key the later wins.
        const auto equals = line.find('=');
        if (equals != std::string_view::npos)
            settings.values_.insert_or_assign(std::string(line.substr(0, equals)), std::string(line.substr(equals + 1)));
    }
    return settings;
}

std::string FormSettings::text(std::string_view key, std::string_view fallback) const
{
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : std::string(fallback);
}

int FormSettings::number(std::string_view key, int fallback) const
{
    const auto found = values_.find(key);
    if (found == values_.end())
        return fallback;
    int value = fallback;
    const std::string& digits = found->second;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole value has to be a number: 640px stops at the p, and a leading space or an overflow
    // fails, so each gives the fallback.
    return error == std::errc() && end == digits.data() + digits.size() ? value : fallback;
}

bool FormSettings::flag(std::string_view key, bool fallback) const
{
    // 0 is false and 1 true, but a word such as true is no number and gives the fallback.
    return number(key, fallback ? 1 : 0) != 0;
}

} // namespace kestrune::platform::win32
