// SPDX-License-Identifier: MIT
#include "platform/qt/FormWindow.h"

#include "platform/Application.h"
#include "platform/qt/FrameExtents.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMoveEvent>
#include <QScreen>
#include <QWindow>

namespace kestrune::platform {

FormWindow::FormWindow(QWidget* parent) : QMainWindow(parent) {}

bool FormWindow::maximizeButton() const
{
    return windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
}

void FormWindow::setMaximizeButton(bool shown)
{
    // Without CustomizeWindowHint the window manager adds its own set.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   (shown ? Qt::WindowMaximizeButtonHint : Qt::WindowType(0)));
}

void FormWindow::applyClientSize()
{
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    resize(clientWidth_, menuHeight + clientHeight_);
}

namespace {

// Where the frame's top-left corner goes for the framed window to stand in
// the middle of the desktop.
QPoint centredFrameCorner(const QSize& client, const QMargins& frame)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect();
    const QSize framed = client.grownBy(frame);
    return {desktop.x() + (desktop.width() - framed.width()) / 2,
            desktop.y() + (desktop.height() - framed.height()) / 2};
}

} // namespace

void FormWindow::present()
{
    if (desktopCenter_) {
        // What the player sees centred is the framed window, and Qt learns
        // the frame only once the window is shown. Moving it then would
        // make it jump, so the window manager is asked up front.
        if (const std::optional<QMargins> frame = qt::announcedFrameExtents(*this)) {
            // The native window exists now, and until Qt knows the frame it
            // places the window by its client area.
            move(centredFrameCorner(size(), *frame) + QPoint(frame->left(), frame->top()));
        } else {
            move(centredFrameCorner(size(), QMargins()));
            centreOnceFramed_ = true;
        }
    }
    show();
    centreOnceFramed();
}

void FormWindow::centreOnceFramed()
{
    if (!centreOnceFramed_ || !windowHandle())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    // A window manager that would not say its frame beforehand: the first
    // placement is corrected as soon as the frame is there, once.
    centreOnceFramed_ = false;
    move(centredFrameCorner(size(), frame));
}

void FormWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    centreOnceFramed();
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    Application::terminate();
}

} // namespace kestrune::platform
