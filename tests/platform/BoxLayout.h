// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>

#include <vector>

namespace kestrune::test {

// How many screen lines each line of the box's text takes at the width the
// box gives its text, one count for each line between line feeds.
std::vector<int> laidOutLines(const QMessageBox& box);

} // namespace kestrune::test
