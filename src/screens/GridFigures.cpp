#include "screens/GridFigures.h"

#include <iterator>

#include "core/services/Resolution.h"
#include "engine/scene/Screen.h"

namespace grid {
namespace {

// How many tile heights above the window's height the rows' centre lies.
using Rise = PerResolution<float>;

float windowHeight() { return engine::screen::size().height; }

GridFigures figures(int tiles, float tileHeight, int spareRows, float rise) {
  return {tileHeight * (rowsFor(tiles) + spareRows), windowHeight() + rise * tileHeight};
}

float GetScrollYPos(int rows, float tileHeight, float rowGap) {
  struct Entry {
    float gaps;
    Rise rise;
  };
  // From one row on: mid, SD, HD, SSD.
  static constexpr Entry kByRows[] = {
      {0, {-0.2f, -0.2f, 0.6f, -1.0f}},    {3, {-0.1f, 0, 0.6f, -1.1f}},        {6.9f, {-0.1f, 0, 0.6f, -1.1f}},
      {10.8f, {-0.1f, 0.1f, 0.6f, -1.1f}}, {13.5f, {-0.1f, 0.1f, 0.8f, -0.9f}}, {19.2f, {-0.1f, 0.2f, 0.7f, -0.9f}},
      {22.4f, {-0.1f, 0.2f, 0.7f, -0.9f}}, {26.4f, {-0.1f, 0.2f, 0.7f, -0.9f}}, {31.5f, {-0.1f, 0.2f, 0.7f, -1.0f}},
      {35, {-0.1f, 0.2f, 0.7f, -0.8f}},    {49.5f, {-0.1f, 0.2f, 0.7f, -1.0f}}, {54, {-0.1f, 0.2f, 0.6f, -1.0f}},
  };
  if (rows < 1 || rows > std::ssize(kByRows)) return 0;
  const auto& [gaps, rise] = kByRows[rows - 1];
  return windowHeight() + rise.current() * tileHeight + gaps * rowGap;
}

float GetMenuYPosFactor(int days) {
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
  if (rowsFor(tiles) == 1) {
    return {2 * h,
            PerResolution<float>{.mid = 2 * h, .sd = top - 1.1f * h, .hd = top - h, .ssd = top - 1.1f * h}.current()};
  }
  return figures(tiles, h, 2, Rise{.mid = 0.92f, .sd = 1.15f, .hd = 1.5f, .ssd = -0.02f * top / h}.current());
}

GridFigures ofPictures(int tiles, float tileHeight) {
  return figures(tiles, tileHeight, 2, Rise{.mid = 1, .sd = 1.15f, .hd = 1.5f, .ssd = -0.1f}.current());
}

GridFigures ofDays(int tiles, float tileHeight) { return figures(tiles, tileHeight, 4, GetMenuYPosFactor(tiles)); }

}  // namespace grid
