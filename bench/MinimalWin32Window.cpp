// SPDX-License-Identifier: MIT
// The least a Win32 program with a window like ours costs: a top-level
// window of the same outer size (800 x 555 at 96 dots per inch, scaled to
// the window's density) and style, with a menu bar of the same two menus,
// the common controls' status bar with two panels and the same manifest;
// its client is filled green, nothing else is drawn. The floor that
// bench/startup-windows.sh measures the game's start-up against.
#include <windows.h>

#include <commctrl.h>

namespace {

constexpr wchar_t WindowClass[] = L"MinimalWin32Window";
constexpr int OuterWidth = 800;
constexpr int OuterHeight = 555;
constexpr int FirstPanelWidth = 300;
constexpr UINT ExitItem = 102;

HWND statusBar = nullptr;

HMENU menuBar()
{
    HMENU game = CreatePopupMenu();
    AppendMenuW(game, MF_STRING, 101, L"Новая игра");
    AppendMenuW(game, MF_STRING, ExitItem, L"Выход");
    HMENU help = CreatePopupMenu();
    AppendMenuW(help, MF_STRING, 103, L"Правила");
    AppendMenuW(help, MF_STRING, 104, L"О...");
    HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(game), L"Игра");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), L"Справка");
    return bar;
}

void layOutStatusBar(HWND window)
{
    SendMessageW(statusBar, WM_SIZE, 0, 0);
    const int edges[2] = {MulDiv(FirstPanelWidth, static_cast<int>(GetDpiForWindow(window)), 96), -1};
    SendMessageW(statusBar, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(edges));
}

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC screen = BeginPaint(window, &paint);
        HBRUSH green = CreateSolidBrush(RGB(0, 128, 0));
        FillRect(screen, &paint.rcPaint, green);
        DeleteObject(green);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1; // the paint covers the client whole, as the game's does
    case WM_SIZE:
        if (statusBar)
            layOutStatusBar(window);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == ExitItem)
            DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // the arrow
    windowClass.lpszClassName = WindowClass;
    if (!RegisterClassExW(&windowClass))
        return 1;
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME | WS_CLIPCHILDREN;
    HWND window = CreateWindowExW(0, WindowClass, L"minimal", style, CW_USEDEFAULT, CW_USEDEFAULT, OuterWidth,
                                  OuterHeight, nullptr, menuBar(), instance, nullptr);
    if (!window)
        return 1;
    statusBar = CreateWindowExW(0, STATUSCLASSNAMEW, nullptr, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0,
                                window, nullptr, instance, nullptr);
    SendMessageW(statusBar, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(L"Новая игра..."));

    // The outer size at the window's density, centred on the desktop.
    const int dpi = static_cast<int>(GetDpiForWindow(window));
    const int width = MulDiv(OuterWidth, dpi, 96);
    const int height = MulDiv(OuterHeight, dpi, 96);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& desktop = monitor.rcWork;
    SetWindowPos(window, nullptr, desktop.left + (desktop.right - desktop.left - width) / 2,
                 desktop.top + (desktop.bottom - desktop.top - height) / 2, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    layOutStatusBar(window);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
