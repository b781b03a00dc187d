// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Dispatch.h"

#include <QAction>
#include <QMainWindow>

namespace kestrune::platform {

// The Qt window of a form, built from a Designer file that gives its
// components and these settings:
// - clientWidth, clientHeight: the area below the menu bar, status bar
//   included, in logical pixels;
// - maximizeButton: false leaves the title bar without one, the frame
//   still resizable;
// - desktopCenter: centred on the screen when first shown.
class FormWindow : public QMainWindow {
    Q_OBJECT
    Q_PROPERTY(int clientWidth READ clientWidth WRITE setClientWidth)
    Q_PROPERTY(int clientHeight READ clientHeight WRITE setClientHeight)
    Q_PROPERTY(bool maximizeButton READ maximizeButton WRITE setMaximizeButton)
    Q_PROPERTY(bool desktopCenter READ desktopCenter WRITE setDesktopCenter)

public:
    explicit FormWindow(QWidget* parent = nullptr);

    int clientWidth() const { return clientWidth_; }
    void setClientWidth(int width) { clientWidth_ = width; }
    int clientHeight() const { return clientHeight_; }
    void setClientHeight(int height) { clientHeight_ = height; }
    bool maximizeButton() const;
    void setMaximizeButton(bool shown);
    bool desktopCenter() const { return desktopCenter_; }
    void setDesktopCenter(bool centred) { desktopCenter_ = centred; }

    // Sizes the window to its client size, once the menu bar is in place.
    void applyClientSize();
    // Shows the window, centred with its frame when the description asks
    // for it.
    void present();

    // Runs the handler whenever the menu item is chosen.
    template <class Handler>
    void onClick(QAction* item, Handler handler)
    {
        connect(item, &QAction::triggered, this, [handler] { dispatch(handler); });
    }

protected:
    // Closing the main window ends the program, even with boxes of their own open.
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void centreOnceFramed();

    int clientWidth_ = 0;
    int clientHeight_ = 0;
    bool desktopCenter_ = false;
    bool centreOnceFramed_ = false;
};

} // namespace kestrune::platform
