// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace kestrune::platform::win32 {

// The program's texts are UTF-8; Windows takes them through its
// wide-character calls.
std::wstring toWide(std::string_view text);
std::string toUtf8(std::wstring_view text);

} // namespace kestrune::platform::win32
