// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace kestrune::cardsheet {

// All 57 card images on the table's green, one suit a row from the ace to the
// king and the five place images below, drawn for the given pixel ratio.
QImage paintCardSheet(qreal devicePixelRatio);

} // namespace kestrune::cardsheet
