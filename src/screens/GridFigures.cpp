/*
 * Works out how tall a list's scroll content is and where the centre of its rows lies. Each rule
 * turns the number of tiles into rows, picks the figure for the current resolution and measures in
 * tile heights, mostly from the window's height. Games in progress take their figures from tables
 * by row count, and days from the length of the month. Nothing is kept between calls, so a rule
 * must be asked again when the tile count or tile height changes.
 */
#include "screens/GridFigures.h"

#include <array>
#include <iterator>

#include "core/services/Resolution.h"
#include "engine/scene/Screen.h"

namespace grid {
namespace {

// How many tile heights above the window's height the rows' centre lies.
using Rise = PerResolution<float>;

float windowHeight() { return engine::screen::size().height; }

// With 5 tiles of height 100, 4 spare rows and a rise of 0.5, there are 3 rows, the content is 700
// high and the centre lies 50 above the window's height.
GridFigures figures(int tiles, float tileHeight, int spareRows, float rise) {
  return {tileHeight * (rowsFor(tiles) + spareRows), windowHeight() + rise * tileHeight};
}

// The home screen's rows, from one row on.
constexpr std::size_t kMostHomeRows = 12;
using ByRows = std::array<float, kMostHomeRows>;

float scrollYPos(const ByRows& rise, int rows, float tileHeight, float rowGap) {
  constexpr ByRows kGaps{0, 3, 6.9, 10.8, 13.5, 19.2, 22.4, 26.4, 31.5, 35, 49.5, 54};
  // Keeps the index inside both tables: no rows, or more than 12, give a centre of 0. For 3 rows
  // of height 100 with a gap of 10 and a rise of -0.1, the result is the window's height - 10 +
  // 69.
  if (rows < 1 || rows > std::ssize(kGaps)) return 0;
  return windowHeight() + rise[rows - 1] * tileHeight + kGaps[rows - 1] * rowGap;
}

float GetMsdScrollYPos(int rows, float tileHeight, float rowGap) {
  return scrollYPos({-0.2, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1}, rows, tileHeight, rowGap);
}

float GetSdScrollYPos(int rows, float tileHeight, float rowGap) {
  return scrollYPos({-0.2, 0, 0, 0.1, 0.1, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2}, rows, tileHeight, rowGap);
}

float GetSsdScrollYPos(int rows, float tileHeight, float rowGap) {
  return scrollYPos({-1, -1.1, -1.1, -1.1, -0.9, -0.9, -0.9, -0.9, -1, -0.8, -1, -1}, rows, tileHeight, rowGap);
}

float GetHdScrollYPos(int rows, float tileHeight, float rowGap) {
  return scrollYPos({0.6, 0.6, 0.6, 0.6, 0.8, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.6}, rows, tileHeight, rowGap);
}

float GetScrollYPos(int rows, float tileHeight, float rowGap) {
  // Holds one function per resolution; current() picks the one that is then called.
  constexpr PerResolution<decltype(&GetMsdScrollYPos)> kRule{
      .mid = GetMsdScrollYPos, .sd = GetSdScrollYPos, .hd = GetHdScrollYPos, .ssd = GetSsdScrollYPos};
  return kRule.current()(rows, tileHeight, rowGap);
}

float GetMenuYPosFactor(int days) {
  // The cases follow the rows that a month fills in two columns: 28 days make 14 rows, 29 and 30
  // both make 15, and 31 make 16. Another count gets 7 at every resolution.
  switch (days) {
    case 28:
      return Rise{.mid = 6.25f, .sd = 6.45f, .hd = 6.7f, .ssd = 5.3f}.current();
    case 29:
    case 30:
      return Rise{.mid = 6.7f, .sd = 6.9f, .hd = 7.1f, .ssd = 5.65f}.current();
    case 31:
      return Rise{.mid = 7.1f, .sd = 7.3f, .hd = 7.5f, .ssd = 6.1f}.current();
    default:
      return 7;
  }
}

}  // namespace

GridFigures ofGamesInProgress(int tiles, float tileHeight) {
  const int rows = rowsFor(tiles);
  // From 11 rows on there is one more spare row: 20 tiles make 10 rows and 13 tile heights, 21
  // tiles make 11 rows and 15.
  return {tileHeight * (rows + (rows < 11 ? 3 : 4)), GetScrollYPos(rows, tileHeight, kRowGap * tileHeight)};
}

GridFigures ofCategories(int tiles, float tileHeight) {
  return figures(tiles, tileHeight, 7, Rise{.mid = 6.75f, .sd = 7, .hd = 7.25f, .ssd = 5.5f}.current());
}

GridFigures ofYears(int tiles, float tileHeight) {
  return figures(tiles, tileHeight, 4, Rise{.mid = 0.12f, .sd = 0.375f, .hd = 0.9f, .ssd = -1.1f}.current());
}

GridFigures ofCollections(int tiles, float tileHeight) {
  return figures(tiles, tileHeight, 4, Rise{.mid = 6.7f, .sd = 6.9f, .hd = 7.05f, .ssd = 5.65f}.current());
}

GridFigures ofMonths(int tiles, float tileHeight) {
  const float top = windowHeight(), h = tileHeight;
  // A single row has its own figures, and the .mid one is measured from the content's bottom, not
  // from the window's height.
  if (rowsFor(tiles) == 1) {
    return {2 * h,
            PerResolution<float>{.mid = 2 * h, .sd = top - 1.1f * h, .hd = top - h, .ssd = top - 1.1f * h}.current()};
  }
  // The .ssd rise is divided by h because figures() multiplies by it again, which puts the centre
  // at 0.98 of the window's height whatever the tile size.
  return figures(tiles, h, 2, Rise{.mid = 0.92f, .sd = 1.15f, .hd = 1.5f, .ssd = -0.02f * top / h}.current());
}

GridFigures ofPictures(int tiles, float tileHeight) {
  return figures(tiles, tileHeight, 2, Rise{.mid = 1, .sd = 1.15f, .hd = 1.5f, .ssd = -0.1f}.current());
}

GridFigures ofDays(int tiles, float tileHeight) { return figures(tiles, tileHeight, 4, GetMenuYPosFactor(tiles)); }

}  // namespace grid
