// SPDX-License-Identifier: MIT
// The tools read and write lines ending in LF alone on every system, so that
// their output compares byte for byte and a script reads to its last byte:
// Windows' C runtime would otherwise write CR LF and end input at a Ctrl+Z.
#pragma once

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

namespace kestrune {

inline void useBinaryStandardStreams()
{
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
}

} // namespace kestrune
