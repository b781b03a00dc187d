// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

class QMessageBox;

namespace kestrune::platform::qt {

enum class MessageIcon { Information, Stop };

// An icon that makes each pixmap at the pixel size it is asked for, so that
// it is as sharp at twice the density as at one: the icon theme's picture
// where the theme has one that large, else one drawn here.
QIcon messageIcon(MessageIcon kind);

// Gives the box the standard icon of that kind, drawn for the pixel ratio of
// the screen, instead of the toolkit's small bitmap enlarged. The box still
// reports the icon as the standard one.
void setSharpIcon(QMessageBox& box, MessageIcon kind);

} // namespace kestrune::platform::qt
