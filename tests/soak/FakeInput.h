// SPDX-License-Identifier: MIT
#pragma once

#include <X11/Xlib.h>

namespace kestrune::soak {

// Real input through the XTest extension: the server treats it as the
// mouse and the keyboard, so it reaches the program as a player's would.
class FakeInput {
public:
    explicit FakeInput(Display* display);

    // A press and a release of button (1 left, 2 middle, 3 right) at a
    // point of the screen.
    void releaseAt(int rootX, int rootY, unsigned int button) const;
    void tap(KeySym key) const;

private:
    Display* display_;
};

} // namespace kestrune::soak
