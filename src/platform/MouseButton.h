// SPDX-License-Identifier: MIT
#pragma once

namespace kestrune::platform {

// The buttons a drawing surface reports; any other button is not passed on.
enum class MouseButton { Left, Right, Middle };

} // namespace kestrune::platform
