// SPDX-License-Identifier: MIT
#include "platform/win32/FormWindow.h"

#include "platform/Application.h"
#include "platform/Dispatch.h"
#include "platform/win32/Faults.h"
#include "platform/win32/Text.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace kestrune::platform {
namespace {

// Builds a top-level window from the program's resources and routes its messages to the drawing
// surface, the status bar and the menu handlers. The constructor reads the settings, loads the
// menu, creates the window and only then its parts, so the code that runs on messages checks for
// parts that are still null. The static procedure finds the object through the window's user data,
// and handle does the work. Size and density changes end in layOut, which gives the bar its strip
// and the surface the rest.
constexpr wchar_t WindowClass[] = L"KestruneForm";
// The density the settings' sizes are given at.
constexpr unsigned DesignDpi = 96;

// Called for each form but registers once; the flag is set last, so after a failed attempt, which
// throws, the next form tries again.
void registerWindowClass(WNDPROC procedure)
{
    static bool registered = false;
    if (registered)
        return;
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    // The program's icon is its first resource.
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // the arrow
    windowClass.lpszClassName = WindowClass;
    if (!RegisterClassExW(&windowClass))
        throw std::runtime_error("cannot register the window class");
    registered = true;
}

// "R,G,B", each 0 to 255.
COLORREF colourSetting(const std::string& rgb)
{
    // A part that cannot be read stays 0 and does not move the position: 12;34 gives 12, 0, 0.
    int parts[3] = {};
    const char* at = rgb.data();
    const char* const end = rgb.data() + rgb.size();
    for (int& part : parts) {
        at = std::from_chars(at, end, part).ptr;
        if (at != end && *at == ',')
            ++at;
    }
    return RGB(parts[0], parts[1], parts[2]);
}

} // namespace

double FormWindow::ratioForDpi(unsigned dpi)
{
    // Rounds to quarter steps, as 24 dots per inch is a quarter of 96: 110 gives 4.58, so 5
    // quarters, 1.25. Densities below 96 give 1.0.
    return std::max(1.0, std::round(dpi / 24.0) / 4.0);
}

FormWindow::FormWindow(std::string_view formName) : settings_(formName)
{
    registerWindowClass(procedure);
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME | WS_CLIPCHILDREN;
    if (settings_.flag("MaximizeButton", true))
        style |= WS_MAXIMIZEBOX;
    HMENU menu = nullptr;
    if (const std::string menuName = settings_.text("Menu"); !menuName.empty()) {
        menu = LoadMenuW(GetModuleHandleW(nullptr), win32::toWide(menuName).c_str());
        if (menu)
            readMenuNames(menu);
    }
    const std::wstring caption = win32::toWide(settings_.text("Caption"));
    // The last argument reaches procedure with WM_NCCREATE, which sets window_ before this call
    // returns. The size here is provisional; adoptDpi scales it once the window's density is
    // known.
    window_ = CreateWindowExW(0, WindowClass, caption.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                              settings_.number("Width", 640), settings_.number("Height", 480), nullptr, menu,
                              GetModuleHandleW(nullptr), this);
    if (!window_)
        throw std::runtime_error("cannot create the window");
    win32::setFaultWindow(window_);

    surfaceName_ = settings_.text("Surface");
    statusBarName_ = settings_.text("StatusBar");
    if (!surfaceName_.empty())
        surface_ = std::make_unique<win32::DrawingSurface>(window_, colourSetting(settings_.text("Color", "255,255,255")));
    if (!statusBarName_.empty())
        statusBar_ = std::make_unique<win32::StatusBar>(window_, settings_.number("FirstPanelWidth", 100));
    adoptDpi(GetDpiForWindow(window_));
}

FormWindow::~FormWindow()
{
    if (window_) {
        // Cleared first, so that the messages DestroyWindow sends go to the default procedure and
        // not to an object being torn down. With no fault window left, a later fault is shown at
        // once.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        win32::setFaultWindow(nullptr);
        DestroyWindow(window_);
    }
}

// An item's name is the string resource with the same identifier as the item; an item without such
// a string gets no entry, so onClick cannot find it.
void FormWindow::readMenuNames(HMENU menu)
{
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        if (HMENU submenu = GetSubMenu(menu, position)) {
            readMenuNames(submenu);
            continue;
        }
        const UINT id = GetMenuItemID(menu, position);
        wchar_t name[128] = {};
        if (id != static_cast<UINT>(-1) && LoadStringW(GetModuleHandleW(nullptr), id, name, 128) > 0)
            itemNames_.emplace(id, win32::toUtf8(name));
    }
}

// Handlers are kept by name, so a second call replaces the first, and items that share a name
// share a handler.
void FormWindow::onClick(std::string_view item, std::function<void()> handler)
{
    const bool known = std::any_of(itemNames_.begin(), itemNames_.end(), [&](const auto& named) { return named.second == item; });
    if (!known)
        throw std::out_of_range("the form has no menu item " + std::string(item));
    clickHandlers_.insert_or_assign(std::string(item), std::move(handler));
}

win32::DrawingSurface* FormWindow::surface(std::string_view name)
{
    return name == surfaceName_ ? surface_.get() : nullptr;
}

win32::StatusBar* FormWindow::statusBar(std::string_view name)
{
    return name == statusBarName_ ? statusBar_.get() : nullptr;
}

void FormWindow::adoptDpi(unsigned dpi)
{
    ratio_ = ratioForDpi(dpi);
    if (statusBar_)
        statusBar_->adoptDpi(dpi);
    // The window takes the exact scale, not the rounded ratio_: at 110 dots per inch a width of
    // 640 becomes 733, while the table is drawn at 1.25.
    const double scale = static_cast<double>(dpi) / DesignDpi;
    RECT placed{};
    GetWindowRect(window_, &placed);
    const int width = static_cast<int>(std::lround(settings_.number("Width", 640) * scale));
    const int height = static_cast<int>(std::lround(settings_.number("Height", 480) * scale));
    SetWindowPos(window_, nullptr, placed.left, placed.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    // SetWindowPos sends WM_SIZE only when the size changes, so the layout is done here as well.
    layOut();
}

void FormWindow::layOut()
{
    RECT client{};
    GetClientRect(window_, &client);
    if (statusBar_) {
        statusBar_->layOut(ratio_);
        // In a minimised window the bar is taller than the client area; the limit keeps the
        // surface's height at 0 rather than negative.
        client.bottom = std::max(client.top, client.bottom - statusBar_->height());
    }
    if (surface_) {
        surface_->setArea(client, ratio_);
        surface_->canvas().invalidate();
    }
}

void FormWindow::present()
{
    if (settings_.flag("DesktopCenter", false)) {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof(monitor);
        GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
        RECT placed{};
        GetWindowRect(window_, &placed);
        const RECT& desktop = monitor.rcWork;
        const int width = placed.right - placed.left;
        const int height = placed.bottom - placed.top;
        // An 800 by 600 window in a work area of 1920 by 1040 at 0,0 goes to 560,220.
        SetWindowPos(window_, nullptr, desktop.left + (desktop.right - desktop.left - width) / 2,
                     desktop.top + (desktop.bottom - desktop.top - height) / 2, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
}

void FormWindow::release(MouseButton button, LPARAM point)
{
    if (surface_)
        surface_->release(button, GET_X_LPARAM(point), GET_Y_LPARAM(point));
}

LRESULT CALLBACK FormWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* form = static_cast<FormWindow*>(creation->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages sent before WM_NCCREATE, and those during destruction, find no object here.
    if (!form || form->window_ != window)
        return DefWindowProcW(window, message, wParam, lParam);
    return form->handle(message, wParam, lParam);
}

LRESULT FormWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // BeginPaint marks the window as painted; without it, even where there is no surface,
        // WM_PAINT would keep coming.
        HDC screen = BeginPaint(window_, &paint);
        if (surface_)
            surface_->paint(screen);
        EndPaint(window_, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        // The paint covers the table whole; erasing first would flicker.
        return 1;
    case WM_SIZE:
        layOut();
        return 0;
    case WM_DPICHANGED: {
        // Set before SetWindowPos, whose WM_SIZE runs layOut with these values. The new size is
        // the rectangle Windows suggests, so a window the user has resized is not put back to the
        // size in the settings.
        ratio_ = ratioForDpi(HIWORD(wParam));
        if (statusBar_)
            statusBar_->adoptDpi(HIWORD(wParam));
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        layOut();
        return 0;
    }
    case WM_LBUTTONUP:
        release(MouseButton::Left, lParam);
        return 0;
    case WM_MBUTTONUP:
        release(MouseButton::Middle, lParam);
        return 0;
    case WM_RBUTTONUP:
        release(MouseButton::Right, lParam);
        return 0;
    case WM_COMMAND:
        // Zero in both marks a menu choice: accelerators have 1 in the high word and controls pass
        // their handle.
        if (HIWORD(wParam) == 0 && lParam == 0) {
            const auto named = itemNames_.find(LOWORD(wParam));
            if (named != itemNames_.end()) {
                const auto handler = clickHandlers_.find(named->second);
                if (handler != clickHandlers_.end())
                    dispatch(handler->second);
            }
            return 0;
        }
        break;
    // Kept from DefWindowProcW, which would destroy the window at once; it stays until the message
    // loop has ended and the form is deleted.
    case WM_CLOSE:
        // Closing the main window ends the program, even with boxes of their own open.
        Application::terminate();
        return 0;
    case win32::ShowFaultsMessage:
        win32::showPendingFaults();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

} // namespace kestrune::platform
