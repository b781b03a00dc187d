// SPDX-License-Identifier: MIT
#pragma once

#include "Options.h"

#include <ostream>

namespace kestrune::solve {

// Decides the first deals of clocks from..from+count-1 on several threads,
// writing one CSV line a deal to `out` as each finishes and progress and the
// summary to `err`. Returns the exit status.
int runBatch(const Options& options, std::ostream& out, std::ostream& err);

} // namespace kestrune::solve
