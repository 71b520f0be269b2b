/*
 * Fills the table of cut patterns from an included list at compile time.
 */
#include "data/EdgePatterns.h"

constinit const std::array<std::uint32_t, kEdgePatternCount> ptrPuzzleCombinations{
#include "data/EdgePatterns.inc"
};
