// SPDX-License-Identifier: MIT
#include "FakeInput.h"

#include <X11/extensions/XTest.h>

#include <stdexcept>

namespace kestrune::soak {

// Sends mouse and key events to the X server through XTest, once the constructor has made sure
// that the extension is there. Each call ends with XSync, so the server has processed its events
// on return. The display is only borrowed and must stay open.
FakeInput::FakeInput(Display* display) : display_(display)
{
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor))
        throw std::runtime_error("the X server has no XTest extension");
}

void FakeInput::releaseAt(int rootX, int rootY, unsigned int button) const
{
    // Button events carry no position and act where the pointer is, so the motion must come first.
    XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    XSync(display_, False);
}

void FakeInput::tap(KeySym key) const
{
    const KeyCode code = XKeysymToKeycode(display_, key);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
}

} // namespace kestrune::soak
