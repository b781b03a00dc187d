// SPDX-License-Identifier: MIT
#include "ScriptGame.h"

#include "engine/GameTexts.h"

namespace kestrune::solve {

// Latches the win when its text is shown, until execute clears it.
void ScriptGame::WinWatch::showMessage(std::string_view text)
{
    if (text == texts::winText)
        won = true;
}

} // namespace kestrune::solve
