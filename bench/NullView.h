// SPDX-License-Identifier: MIT
#pragma once

// The benchmarks' view is the tests' one.
#include "../tests/support/NullView.h"

namespace kestrune::bench {
using support::NullView;
}
