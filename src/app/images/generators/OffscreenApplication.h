// SPDX-License-Identifier: MIT
#pragma once

#include <QGuiApplication>

namespace kestrune::images {

// The application object the painters and the font need, on the offscreen
// platform unless QT_QPA_PLATFORM says otherwise: the build machine may
// have no display at all.
class OffscreenApplication : public QGuiApplication {
public:
    OffscreenApplication(int& argc, char** argv);
};

} // namespace kestrune::images
