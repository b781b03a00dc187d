// SPDX-License-Identifier: MIT
// libFuzzer target: an input that reads as a replay script is played as one;
// any other is decoded into play (ByteScript.h). Every command is checked.
// A broken invariant writes the script that shows it to
// $KESTRUNE_FUZZ_REPRODUCER (default kestrune-fuzz-failure.replay), prints
// it and aborts. With $KESTRUNE_FUZZ_TRACE set, each command is written to
// that file before it is played, for inputs that crash outright. At exit it
// prints how much play the run covered, so that a faster run can be told
// from one that plays less.
#include "ByteScript.h"
#include "CheckedSession.h"
#include "Script.h"

#include <cstdint>
#include <cstdio>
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

// Inputs a second alone would reward playing less: the figures a run's
// speed is judged by are the commands and the deals it played.
struct PlayCounts {
    long inputs = 0;
    long commands = 0;
    long deals = 0;      // starts, menu new games and deals after a used-up table
    long finalDeals = 0; // of those, games played until the table was used up
    // Of every input's commands in order, summed over the inputs, which
    // libFuzzer runs in no fixed order: two builds that print the same
    // digest for the same inputs played the same games.
    std::uint64_t digest = 0;
};

PlayCounts counts;

void printCounts()
{
    std::fprintf(stderr,
                 "kestrune-fuzz: %ld inputs, %ld commands, %ld deals, %ld played to a used-up table, digest %016llx\n",
                 counts.inputs, counts.commands, counts.deals, counts.finalDeals,
                 static_cast<unsigned long long>(counts.digest));
}

void count(const CheckedSession& session)
{
    static const bool registered = std::atexit(printCounts) == 0;
    (void)registered;
    ++counts.inputs;
    counts.commands += static_cast<long>(session.played().size());
    std::uint64_t digest = 14695981039346656037u;
    for (const Command& command : session.played()) {
        counts.deals += command.kind == Command::Kind::Start || command.kind == Command::Kind::New ? 1 : 0;
        for (const std::uint64_t field :
             {static_cast<std::uint64_t>(command.kind), static_cast<std::uint64_t>(command.seconds),
              static_cast<std::uint64_t>(command.button), static_cast<std::uint64_t>(static_cast<std::uint32_t>(command.x)),
              static_cast<std::uint64_t>(static_cast<std::uint32_t>(command.y))})
            digest = (digest ^ field) * 1099511628211u;
    }
    counts.digest += digest;
    counts.deals += session.finalDeals();
    counts.finalDeals += session.finalDeals();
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
    count(session);
    session.trace(nullptr);
    return 0;
}
