// SPDX-License-Identifier: MIT
#include "platform/win32/Text.h"

#include <windows.h>

namespace kestrune::platform::win32 {

// Converts between UTF-8 and Windows' UTF-16. Each function calls the Windows conversion twice,
// first without a buffer to learn the length, then into a string of that length. The input size is
// passed explicitly, so a view needs no terminator and none is counted.
std::wstring toWide(std::string_view text)
{
    // Windows treats an input size of 0 as an error, so empty text returns early.
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    // Counts wide characters, not bytes: the two bytes of "é" give 1.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string toUtf8(std::wstring_view text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    // Counts bytes here: the single wide character "é" gives 2.
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

} // namespace kestrune::platform::win32
