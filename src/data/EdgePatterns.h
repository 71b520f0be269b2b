#pragma once

#include <array>
#include <cstdint>

// Every cut the game can make. A pattern is a text of 32 characters '0' and '1', held as the number it spells in
// binary. All are different, and the table is the same in every release, since a saved game keeps only an index.
inline constexpr int kEdgePatternCount = 9000;
extern const std::array<std::uint32_t, kEdgePatternCount> ptrPuzzleCombinations;
