// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// The texts the game itself shows in a message box or on status panel 0.
// The hints of the move finder live beside it.
namespace kestrune::texts {

inline constexpr std::string_view loseText = "Ходов больше нет. Увы, пасьянс не сошелся.";
inline constexpr std::string_view winText = "Поздравляем !!! Пасьянс успешно сошелся!";
inline constexpr std::string_view aceFirstText = "Начальной картой должен быть ТУЗ...";

inline constexpr std::string_view newGameStatus = "Новая игра...";
inline constexpr std::string_view gameOverStatus = "Игра окончена...";

// Misuse of the model: never shown in play, kept as a safety net.
inline constexpr std::string_view badTakeText = "Неверная попытка взять карту";
inline constexpr std::string_view emptyDeckText = "Запрошена карта из пустой колоды";

} // namespace kestrune::texts
