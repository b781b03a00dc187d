// SPDX-License-Identifier: MIT
// Plays a game headless from a script on standard input; see Replay.h.
#include "BinaryStreams.h"
#include "Replay.h"

#include <iostream>

int main()
{
    kestrune::useBinaryStandardStreams();
    std::ios::sync_with_stdio(false);
    return kestrune::runReplay(std::cin, std::cout, std::cerr);
}
