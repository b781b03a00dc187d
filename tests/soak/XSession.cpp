// SPDX-License-Identifier: MIT
#include "XSession.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <stdexcept>

namespace kestrune::soak {
namespace {

// Opens a connection to the X server and answers questions about another process's windows, mostly
// by reading properties and attributes afresh on each call, so nothing about a window is cached.
// The constructor installs the error handler and interns the atoms that the later lookups and
// messages use. Managed windows come from a list on the root window, popups from the root's
// children, and both are matched by pid. Errors reach the handler rather than the calls, and the
// count here is shared by the whole process and never reset.
int unexpectedErrorCount = 0;

// Boxes close while they are being looked at: a window that is gone by the
// time it is asked about is an answer, not an error.
int ignoreVanishedWindows(Display*, XErrorEvent* error)
{
    if (error->error_code == BadWindow || error->error_code == BadMatch || error->error_code == BadDrawable)
        return 0;
    // Xlib calls this from C: count and go on, the driver fails at the end.
    char text[256];
    XGetErrorText(error->display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "soak: X error: %s\n", text);
    ++unexpectedErrorCount;
    return 0;
}

} // namespace

XSession::XSession() : display_(XOpenDisplay(nullptr))
{
    if (!display_)
        throw std::runtime_error("cannot open the display named by DISPLAY");
    // Xlib's default handler ends the process on a protocol error, so a window closing in the
    // middle of a query would kill the run. The handler is process-wide, not per display.
    XSetErrorHandler(ignoreVanishedWindows);
    root_ = DefaultRootWindow(display_);
    clientList_ = XInternAtom(display_, "_NET_CLIENT_LIST", False);
    activeWindow_ = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
    wmPid_ = XInternAtom(display_, "_NET_WM_PID", False);
    wmName_ = XInternAtom(display_, "_NET_WM_NAME", False);
    utf8String_ = XInternAtom(display_, "UTF8_STRING", False);
    wmProtocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
    wmDeleteWindow_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
}

XSession::~XSession() { XCloseDisplay(display_); }

// Errors from one-way requests such as XSendEvent are counted only once a later call reads from
// the connection.
int XSession::unexpectedErrors() const { return unexpectedErrorCount; }

std::vector<Window> XSession::windowList(Window owner, Atom property) const
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<Window> windows;
    // The length is in 32-bit units, so at most 4096 ids come back.
    if (XGetWindowProperty(display_, owner, property, 0, 4096, False, XA_WINDOW, &type, &format, &count, &remaining,
                           &data) == Success && data) {
        if (type == XA_WINDOW && format == 32) {
            // Xlib hands over format 32 data as an array of longs, even where a long has 64 bits.
            const auto* ids = reinterpret_cast<const unsigned long*>(data);
            windows.assign(ids, ids + count);
        }
        XFree(data);
    }
    return windows;
}

// Gives -1 when the window is gone or carries no usable pid, so callers must not search for -1: it
// would match such windows.
long XSession::pidOf(Window window) const
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display_, window, wmPid_, 0, 1, False, XA_CARDINAL, &type, &format, &count, &remaining,
                           &data) == Success && data) {
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = static_cast<long>(*reinterpret_cast<const unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

std::vector<Window> XSession::clientsOf(long pid) const
{
    std::vector<Window> mine;
    for (Window window : windowList(root_, clientList_))
        if (pidOf(window) == pid)
            mine.push_back(window);
    return mine;
}

std::vector<Window> XSession::popupsOf(long pid) const
{
    Window rootReturn = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> popups;
    if (!XQueryTree(display_, root_, &rootReturn, &parent, &children, &count))
        return popups;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        // Popups bypass the window manager and are missing from its client list, hence the walk
        // over the root's children. A child that vanished since the query fails the first test.
        if (XGetWindowAttributes(display_, children[i], &attributes) && attributes.override_redirect &&
            attributes.map_state == IsViewable && pidOf(children[i]) == pid)
            popups.push_back(children[i]);
    }
    if (children)
        XFree(children);
    return popups;
}

std::string XSession::title(Window window) const
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::string text;
    // 1024 units of 4 bytes: a title is cut after 4096 bytes. A property of another type yields an
    // empty string.
    if (XGetWindowProperty(display_, window, wmName_, 0, 1024, False, utf8String_, &type, &format, &count, &remaining,
                           &data) == Success && data) {
        if (format == 8)
            text.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    return text;
}

bool XSession::isActive(Window window) const
{
    const std::vector<Window> active = windowList(root_, activeWindow_);
    return !active.empty() && active.front() == window;
}

bool XSession::exists(Window window) const
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display_, window, &attributes) != 0;
}

XSession::Origin XSession::originOf(Window window) const
{
    // A vanished window leaves these zeros as the answer.
    int x = 0;
    int y = 0;
    Window child = None;
    XTranslateCoordinates(display_, window, root_, 0, 0, &x, &y, &child);
    return {x, y};
}

int XSession::heightOf(Window window) const
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window, &attributes);
    return attributes.height;
}

void XSession::activate(Window window) const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = activeWindow_;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // from a pager-like tool: the window manager does not second-guess it
    event.xclient.data.l[1] = CurrentTime;
    // The message goes to the root with these masks because the window manager listens there.
    // Focus changes only when it acts, so isActive may still be false right afterwards.
    XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    // Without the flush the message could sit in Xlib's buffer while the caller waits for its
    // effect.
    XFlush(display_);
}

void XSession::requestClose(Window window) const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = wmProtocols_;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(wmDeleteWindow_);
    event.xclient.data.l[1] = CurrentTime;
    // With an empty mask the event goes to the client that created the window. That program
    // decides whether to close, so exists tells the outcome.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
}

} // namespace kestrune::soak
