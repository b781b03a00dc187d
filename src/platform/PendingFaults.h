// SPDX-License-Identifier: MIT
#pragma once

#include <exception>

namespace kestrune::platform {

// Faults waiting for their box. They are shown one after another, in the
// order they happened, rather than each new box on top of the last.
void queueFault(std::exception_ptr fault);

// Shows every queued fault with `show`, oldest first. A fault raised while
// one of them is shown joins the queue and waits its turn.
void showPendingFaults(void (*show)(std::exception_ptr fault));

} // namespace kestrune::platform
