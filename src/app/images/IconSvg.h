// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

namespace kestrune::images {

// The icon as a scalable SVG document, from the same shapes as its pixels.
QByteArray iconSvg();

} // namespace kestrune::images
