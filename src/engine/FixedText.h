// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace kestrune {

// A text built in place, so that composing a hint allocates nothing. What
// does not fit is cut off; the longest text of the game needs under 100 bytes.
template <std::size_t Capacity>
class FixedText {
public:
    FixedText() = default;
    explicit FixedText(std::string_view text) { append(text); }

    FixedText& append(std::string_view text)
    {
        const std::size_t n = std::min(text.size(), Capacity - size_);
        std::memcpy(buffer_.data() + size_, text.data(), n);
        size_ += n;
        return *this;
    }

    FixedText& appendNumber(int value)
    {
        std::array<char, 12> digits{};
        const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
        return append({digits.data(), static_cast<std::size_t>(result.ptr - digits.data())});
    }

    std::string_view view() const { return {buffer_.data(), size_}; }
    operator std::string_view() const { return view(); }

private:
    // Left uninitialised: only the first size_ bytes are ever read, and hints
    // are built by the dozen in one search.
    std::array<char, Capacity> buffer_;
    std::size_t size_ = 0;
};

} // namespace kestrune
