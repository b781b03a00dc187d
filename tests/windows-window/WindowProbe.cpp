// SPDX-License-Identifier: MIT
// kestrune-window-probe: finds the game's window and prints what Windows
// holds of it, one fact a line, for the tests that run the real program:
//   title TEXT / outer W H / client W H / dpi N / style NAME 0|1 ...
//   parts EDGE EDGE / panel N TEXT
// The status bar's texts live in the game's process, so they are read
// through a buffer there. Exit status 1 if there is no such window.
// kestrune-window-probe menu PROGRAM.exe NAME prints the menu that the
// program's window loads, one line a menu: "menu TITLE: ITEM | ITEM"; a
// menu belongs to its process, so it is read from the program's file.
// kestrune-window-probe manifest PROGRAM.exe prints the program's manifest.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>

namespace {

std::string utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length, nullptr,
                        nullptr);
    return narrow;
}

std::wstring windowText(HWND window)
{
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

std::wstring menuText(HMENU menu, int position)
{
    wchar_t text[128] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
    return text;
}

void printMenu(HMENU menu)
{
    for (int top = 0; top < GetMenuItemCount(menu); ++top) {
        std::string line = "menu " + utf8(menuText(menu, top)) + ":";
        HMENU items = GetSubMenu(menu, top);
        for (int item = 0; items && item < GetMenuItemCount(items); ++item)
            line += (item ? " | " : " ") + utf8(menuText(items, item));
        std::printf("%s\n", line.c_str());
    }
}

void printStatusBar(HWND bar)
{
    DWORD process = 0;
    GetWindowThreadProcessId(bar, &process);
    HANDLE game = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process);
    if (!game)
        return;
    constexpr SIZE_T BufferBytes = 4096;
    void* remote = VirtualAllocEx(game, nullptr, BufferBytes, MEM_COMMIT, PAGE_READWRITE);
    if (remote) {
        int edges[8] = {};
        const auto parts = static_cast<int>(SendMessageW(bar, SB_GETPARTS, 8, reinterpret_cast<LPARAM>(remote)));
        ReadProcessMemory(game, remote, edges, sizeof(edges), nullptr);
        std::printf("parts");
        for (int part = 0; part < parts && part < 8; ++part)
            std::printf(" %d", edges[part]);
        std::printf("\n");
        for (int part = 0; part < parts && part < 8; ++part) {
            wchar_t text[BufferBytes / sizeof(wchar_t)] = {};
            WriteProcessMemory(game, remote, text, sizeof(text), nullptr);
            SendMessageW(bar, SB_GETTEXTW, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(remote));
            ReadProcessMemory(game, remote, text, sizeof(text) - sizeof(wchar_t), nullptr);
            std::printf("panel %d %s\n", part, utf8(text).c_str());
        }
        VirtualFreeEx(game, remote, 0, MEM_RELEASE);
    }
    CloseHandle(game);
}

} // namespace

int main(int argc, char** argv)
{
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc == 3 && std::string(argv[1]) == "manifest") {
        HMODULE program = LoadLibraryExA(argv[2], nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        HRSRC found = program ? FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)) : nullptr;
        HGLOBAL loaded = found ? LoadResource(program, found) : nullptr;
        if (!loaded)
            return 1;
        std::fwrite(LockResource(loaded), 1, SizeofResource(program, found), stdout);
        return 0;
    }
    if (argc == 4 && std::string(argv[1]) == "menu") {
        HMODULE program = LoadLibraryExA(argv[2], nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        HMENU menu = program ? LoadMenuA(program, argv[3]) : nullptr;
        if (!menu)
            return 1;
        printMenu(menu);
        return 0;
    }
    HWND window = FindWindowW(L"KestruneForm", nullptr);
    if (!window)
        return 1;
    RECT outer{};
    RECT client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    std::printf("title %s\n", utf8(windowText(window)).c_str());
    std::printf("outer %ld %ld\n", outer.right - outer.left, outer.bottom - outer.top);
    std::printf("client %ld %ld\n", client.right, client.bottom);
    std::printf("dpi %u\n", GetDpiForWindow(window));
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    std::printf("style sysmenu %d\n", (style & WS_SYSMENU) ? 1 : 0);
    std::printf("style minimize %d\n", (style & WS_MINIMIZEBOX) ? 1 : 0);
    std::printf("style maximize %d\n", (style & WS_MAXIMIZEBOX) ? 1 : 0);
    std::printf("style sizeable %d\n", (style & WS_THICKFRAME) ? 1 : 0);
    std::printf("owner %d\n", GetWindow(window, GW_OWNER) ? 1 : 0);
    std::printf("enabled %d\n", IsWindowEnabled(window) ? 1 : 0);
    if (HWND bar = FindWindowExW(window, nullptr, STATUSCLASSNAMEW, nullptr)) {
        const auto barStyle = static_cast<DWORD>(GetWindowLongPtrW(bar, GWL_STYLE));
        std::printf("style sizegrip %d\n", (barStyle & SBARS_SIZEGRIP) ? 1 : 0);
        printStatusBar(bar);
    }
    return 0;
}
