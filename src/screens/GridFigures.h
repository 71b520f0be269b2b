#pragma once

// How a list lies in its scroll view. The figures were drawn up for lists of certain lengths; TileGrid corrects them
// wherever they would put a row out of reach or leave a hole.
struct GridFigures {
  float contentHeight;
  float centreY;  // of the rows together, in the content
};

// From the number of tiles and the height of one.
using GridRule = GridFigures (*)(int tiles, float tileHeight);

namespace grid {

GridFigures ofGamesInProgress(int tiles, float tileHeight);
GridFigures ofCategories(int tiles, float tileHeight);
GridFigures ofYears(int tiles, float tileHeight);
GridFigures ofCollections(int tiles, float tileHeight);
GridFigures ofMonths(int tiles, float tileHeight);
GridFigures ofPictures(int tiles, float tileHeight);
GridFigures ofDays(int tiles, float tileHeight);

constexpr int kColumns = 2;
constexpr float kRowGap = 0.1f;  // in tile heights

constexpr int rowsFor(int tiles) { return (tiles + kColumns - 1) / kColumns; }

}  // namespace grid
