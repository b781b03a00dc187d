// SPDX-License-Identifier: MIT
// libFuzzer target: an input that reads as a replay script is played as one;
// any other is decoded into play (ByteScript.h). Every command is checked.
// A broken invariant writes the script that shows it to
// $KESTRUNE_FUZZ_REPRODUCER (default kestrune-fuzz-failure.replay), prints
// it and aborts. With $KESTRUNE_FUZZ_TRACE set, each command is written to
// that file before it is played, for inputs that crash outright.
#include "ByteScript.h"
#include "CheckedSession.h"
#include "Script.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace {

using namespace kestrune::proof;

std::string envOr(const char* name, std::string fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : fallback;
}

[[noreturn]] void reportFault(const std::string& fault, const Script& played)
{
    const std::string script = "# " + fault + '\n' + formatScript(played);
    const std::string path = envOr("KESTRUNE_FUZZ_REPRODUCER", "kestrune-fuzz-failure.replay");
    std::ofstream(path, std::ios::binary) << script;
    std::cerr << "\n== broken invariant: " << fault << "\n== replay script, written to " << path << ":\n"
              << script << "== end of script\n";
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One session for every input: a fresh one would take its game and its
    // list of commands from new memory each time, which under the address
    // sanitizer's quarantine is page faults for every input.
    static CheckedSession session;
    session.reset();
    std::optional<std::ofstream> trace;
    if (const std::string path = envOr("KESTRUNE_FUZZ_TRACE", ""); !path.empty()) {
        trace.emplace(path, std::ios::binary | std::ios::trunc);
        session.trace(&*trace);
    }

    const std::span<const std::uint8_t> bytes(data, size);
    const std::optional<Script> script = parseScript({reinterpret_cast<const char*>(data), size});
    const std::string fault = script ? playChecked(*script, session) : playBytes(bytes, session);
    if (!fault.empty())
        reportFault(fault, session.played());
    session.trace(nullptr);
    return 0;
}
