// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <utility>

namespace kestrune::platform {

// Shows the error box for the exception once the current event is done, so
// that no box opens in the middle of a paint; the event loop goes on.
void reportException(std::exception_ptr exception);

// Every handler runs through this: an exception must never unwind through
// Qt's event loop, which is not built to survive it.
template <class Handler>
void dispatch(Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        reportException(std::current_exception());
    }
}

} // namespace kestrune::platform
