// SPDX-License-Identifier: MIT
#pragma once

// For the few innermost loops of the checks that read only the checks' own
// copies or slots inside a pile's array, within bounds by construction:
// under the sanitizers every load there is checked and every memcmp or
// memcpy checks both of its ranges, which made them the dearer part of
// each command the fuzzer plays. The game's own code stays checked. A
// sanitized function is not inlined into one of these, so they read through
// plain pointers.
#if defined(__clang__) || defined(__GNUC__)
#define KESTRUNE_UNCHECKED __attribute__((no_sanitize("address"), no_sanitize("undefined")))
#else
#define KESTRUNE_UNCHECKED
#endif
