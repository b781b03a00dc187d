// SPDX-License-Identifier: MIT
#include "platform/Form.h"

#include "platform/Application.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

namespace kestrune::platform {

// A main window whose title bar buttons, client size and position are settled before it appears.
// present() places and shows it, and closing it ends the whole program through
// Application::terminate().
Form::Form(QWidget* parent) : QMainWindow(parent) {}

bool Form::maximizeButton() const
{
    return windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
}

// Qt hides a visible window when its flags change, so a call after present() needs another show().
void Form::setMaximizeButton(bool shown)
{
    // Without CustomizeWindowHint the window manager adds its own set.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   (shown ? Qt::WindowMaximizeButtonHint : Qt::WindowType(0)));
}

void Form::applyClientSize()
{
    // The menu bar takes its height from the window: a client area 400 high under a menu 22 high
    // needs a window of 422.
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    resize(clientWidth_, menuHeight + clientHeight_);
}

void Form::present()
{
    if (desktopCenter_) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect placed = frameGeometry();
            placed.moveCenter(screen->availableGeometry().center());
            move(placed.topLeft());
        }
    }
    show();
}

void Form::closeEvent(QCloseEvent* event)
{
    event->accept();
    Application::terminate();
}

} // namespace kestrune::platform
