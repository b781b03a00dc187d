// SPDX-License-Identifier: MIT
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

namespace kestrune::soak {

// The soak's one connection to the X server and what it asks of it about
// the program's windows. Window managers other than an EWMH one (openbox
// in the tests) are not supported: boxes are found in _NET_CLIENT_LIST.
class XSession {
public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    Display* display() const { return display_; }
    // X errors other than a window that vanished while it was looked at.
    int unexpectedErrors() const;

    // The managed top-level windows whose _NET_WM_PID is pid.
    std::vector<Window> clientsOf(long pid) const;
    // Mapped override-redirect windows of the process: its open menus.
    std::vector<Window> popupsOf(long pid) const;
    std::string title(Window window) const;
    bool isActive(Window window) const;
    bool exists(Window window) const;

    // The root coordinates of the window's top-left client pixel.
    struct Origin {
        int x;
        int y;
    };
    Origin originOf(Window window) const;
    int heightOf(Window window) const;

    // Asks the window manager to give the window the focus.
    void activate(Window window) const;
    // The window manager's close request, as its close button sends it.
    void requestClose(Window window) const;

private:
    long pidOf(Window window) const;
    std::vector<Window> windowList(Window owner, Atom property) const;

    Display* display_;
    Window root_;
    Atom clientList_;
    Atom activeWindow_;
    Atom wmPid_;
    Atom wmName_;
    Atom utf8String_;
    Atom wmProtocols_;
    Atom wmDeleteWindow_;
};

} // namespace kestrune::soak
