// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string_view>

namespace kestrune::platform::qt {

// The program's texts are UTF-8 throughout.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace kestrune::platform::qt
