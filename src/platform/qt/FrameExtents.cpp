// SPDX-License-Identifier: MIT
#include "platform/qt/FrameExtents.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>

namespace kestrune::platform::qt {
namespace {

// A window manager answers within a few round trips; one that takes longer
// is not worth holding up the first frame for.
constexpr auto AnswerWait = std::chrono::milliseconds(150);
// The pause between two looks at the property, so that waiting does not keep a processor busy; at
// most about 300 fit into AnswerWait.
constexpr auto PollPause = std::chrono::microseconds(500);
constexpr xcb_atom_t NoAtom = XCB_ATOM_NONE;

// xcb allocates replies with malloc and leaves them to the caller, so they are released with free,
// not delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// Only sends the question; atom() collects the answer. The 0 has the server create a name it does
// not know yet, so NoAtom later means that the request failed.
xcb_intern_atom_cookie_t askAtom(xcb_connection_t* connection, std::string_view name)
{
    return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
}

xcb_atom_t atom(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie)
{
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : NoAtom;
}

// Whether the running window manager lists the atom among what it supports.
bool supported(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t list, xcb_atom_t feature)
{
    // Reads at most 4096 units of 32 bits, one atom each.
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, list, XCB_ATOM_ATOM, 0, 4096), nullptr));
    // A property that does not exist comes back with format 0, so this also covers a root window
    // without the list.
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes, four to an atom: 240 bytes are 60 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int index = 0; index < count; ++index) {
        if (atoms[index] == feature)
            return true;
    }
    return false;
}

// Left, right, top, bottom, in device pixels, once the property is there.
std::optional<QMargins> extentsProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents)
{
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    // Four values of 32 bits make 16 bytes. Until the property is set the check fails, which the
    // polling loop takes as no answer yet.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, hence the order 0, 2, 1, 3: the property 1, 1, 30,
    // 4 becomes left 1, top 30, right 1, bottom 4.
    return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                    static_cast<int>(sides[3]));
}

// Rounds to the nearest pixel: 37 device pixels at a ratio of 1.5 are 24.67 logical ones and give
// 25.
int toLogical(int devicePixels, qreal ratio)
{
    return static_cast<int>(std::lround(devicePixels / ratio));
}

} // namespace

std::optional<QMargins> announcedFrameExtents(QWidget& window)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;

    const auto native = static_cast<xcb_window_t>(window.winId());
    // Every question at once, then the answers: one round trip, not four.
    const xcb_query_tree_cookie_t treeAsked = xcb_query_tree(connection, native);
    const xcb_intern_atom_cookie_t requestAsked = askAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_intern_atom_cookie_t extentsAsked = askAtom(connection, "_NET_FRAME_EXTENTS");
    const xcb_intern_atom_cookie_t supportedAsked = askAtom(connection, "_NET_SUPPORTED");
    // Needed for the root window, where the supported features are listed and where the request is
    // sent.
    const ReplyPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, treeAsked, nullptr));
    const xcb_atom_t request = atom(connection, requestAsked);
    const xcb_atom_t extents = atom(connection, extentsAsked);
    const xcb_atom_t supportedList = atom(connection, supportedAsked);
    // Without this check a window manager that does not know the request would cost the whole
    // AnswerWait.
    if (!tree || request == NoAtom || extents == NoAtom || supportedList == NoAtom ||
        !supported(connection, tree->root, supportedList, request))
        return std::nullopt;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = native;
    message.type = request;
    // The event goes to the root window with the two substructure masks, because a window manager
    // listens there for these.
    xcb_send_event(connection, 0, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    // xcb buffers what it sends; flushing lets the window manager start before the property is
    // first read.
    xcb_flush(connection);

    const auto deadline = std::chrono::steady_clock::now() + AnswerWait;
    std::optional<QMargins> frame;
    // The property is read before the clock is checked, so even a late start gets at least one
    // read.
    while (!(frame = extentsProperty(connection, native, extents)) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(PollPause);
    if (!frame)
        return std::nullopt;
    const qreal ratio = window.devicePixelRatioF();
    return QMargins(toLogical(frame->left(), ratio), toLogical(frame->top(), ratio), toLogical(frame->right(), ratio),
                    toLogical(frame->bottom(), ratio));
}

} // namespace kestrune::platform::qt
