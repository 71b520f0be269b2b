#pragma once

#include <array>

// Where "Move out" lays the piece of each home cell, in the board square's space: by column, then row. The spots are
// spread evenly and in no order. Some of the SD table's lie beyond the square's edge, on its margin.
struct ScatterSpot {
  short x;
  short y;
};
using ScatterSpots = std::array<std::array<ScatterSpot, 20>, 20>;

extern const ScatterSpots kScatterSpotsMid;
extern const ScatterSpots kScatterSpotsSD;  // also for the SSD set, whose board is as large
extern const ScatterSpots kScatterSpotsHD;
