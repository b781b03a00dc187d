// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace kestrune::platform::qt {

// The frame the window manager will put around a top-level window that is
// not shown yet, in logical pixels, as the window manager announces it on
// request (the freedesktop _NET_REQUEST_FRAME_EXTENTS). Nothing where the
// window system is not X11, where no window manager answers that request,
// or where it does not answer within a moment. Creates the native window.
std::optional<QMargins> announcedFrameExtents(QWidget& window);

} // namespace kestrune::platform::qt
