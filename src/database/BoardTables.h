#pragma once

#include <algorithm>
#include <string>

#include "database/Enums.h"

// The names in the fourteen board tables, shared by the statements and by the tool that creates the tables.
namespace database {

// Every table of the catalogue and of the saved games has a twin for the daily puzzles.
inline std::string twinTable(const std::string& table, bool daily) { return daily ? "DP" + table : table; }

inline std::string gameTable(bool daily) { return twinTable("PuzzleData", daily); }

// Empty for a size that has no table.
inline std::string boardTable(_enumPuzzlePieceCount size, bool daily) {
  if (std::ranges::find(kGridSizes, size) == kGridSizes.end()) return "";
  return gameTable(daily) + "_" + std::to_string(size) + "_" + std::to_string(size);
}

inline std::string cellColumn(int column, int row) {
  return "Col_" + std::to_string(column) + "_" + std::to_string(row);
}

// All of a board's cell columns, column by column, each followed by `suffix` and with commas between them.
inline std::string cellColumns(_enumPuzzlePieceCount size, const std::string& suffix = "") {
  std::string list;
  for (int cell = 0; cell < size * size; ++cell) {
    list += (cell == 0 ? "" : ", ") + cellColumn(cell / size, cell % size) + suffix;
  }
  return list;
}

}  // namespace database
