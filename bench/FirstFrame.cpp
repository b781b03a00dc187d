// SPDX-License-Identifier: MIT
// first-frame [--cpu N] PROGRAM [ARGUMENT...]: starts the program on
// $DISPLAY and prints, on one line, the milliseconds from the start to the
// first frame it paints, and its resident memory two seconds after that
// frame. With --cpu the program runs on that processor alone, set between
// fork and exec so that the start pays for no helper program.
//
// The first frame is the moment when a top-level window of that process
// (_NET_WM_PID) is viewable and its pixel at a point of the table below the
// menu bar is no longer the black of an unpainted window on a server started
// with a black root (Xvfb -br). The screen is polled every half millisecond.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sched.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <sys/wait.h>

namespace {

using Clock = std::chrono::steady_clock;

// Where the table's first place lies in the window: below a menu bar of
// any usual height, inside the first card of the aces row.
constexpr int ProbeX = 50;
constexpr int ProbeY = 90;

std::optional<long> windowPid(Display* display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None)
        return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) !=
            Success ||
        !data)
        return std::nullopt;
    std::optional<long> pid;
    if (items == 1 && format == 32)
        pid = *reinterpret_cast<long*>(data);
    XFree(data);
    return pid;
}

// The painted pixel of the program's viewable window, if any.
bool painted(Display* display, pid_t child)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return false;
    bool seen = false;
    for (unsigned int i = 0; i < count && !seen; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        if (windowPid(display, children[i]) != child)
            continue;
        if (attributes.width <= ProbeX || attributes.height <= ProbeY)
            continue;
        XImage* image = XGetImage(display, children[i], ProbeX, ProbeY, 1, 1, AllPlanes, ZPixmap);
        if (!image)
            continue;
        seen = (XGetPixel(image, 0, 0) & 0xffffff) != 0;
        XDestroyImage(image);
    }
    if (children)
        XFree(children);
    return seen;
}

long residentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; } // windows come and go while we look

} // namespace

int main(int argc, char** argv)
{
    int cpu = -1;
    int program = 1;
    if (argc > 2 && std::string(argv[1]) == "--cpu") {
        char* end = nullptr;
        cpu = static_cast<int>(std::strtol(argv[2], &end, 10));
        if (*end != '\0' || cpu < 0 || cpu >= CPU_SETSIZE)
            cpu = -2;
        program = 3;
    }
    if (argc <= program || cpu == -2) {
        std::fprintf(stderr, "usage: first-frame [--cpu N] PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first-frame: no display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (cpu >= 0) {
            cpu_set_t only;
            CPU_ZERO(&only);
            CPU_SET(cpu, &only);
            if (sched_setaffinity(0, sizeof only, &only) != 0)
                _exit(126);
        }
        execv(argv[program], argv + program);
        _exit(127);
    }
    std::optional<double> milliseconds;
    while (Clock::now() - start < std::chrono::seconds(30)) {
        if (painted(display, child)) {
            milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "first-frame: %s ended before painting\n", argv[program]);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (!milliseconds) {
        std::fprintf(stderr, "first-frame: no painted window within 30 s\n");
        kill(child, SIGKILL);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const long rss = residentKilobytes(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    std::printf("first_frame_ms %.1f rss_kb %ld\n", *milliseconds, rss);
    return 0;
}
