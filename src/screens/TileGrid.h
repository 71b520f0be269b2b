#pragma once

#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"
#include "screens/GridFigures.h"

// Tiles, two to a row, in a scrolling window. However many there are, the first row opens just under the window's top
// and the last can be scrolled wholly into view with its captions.
class TileGrid : public engine::ScrollView {
 public:
  static constexpr int kTagGrid = 19;

  // Something may lie over the lowest `covered` units of `area`.
  static engine::Ref<TileGrid> create(engine::Rect area, float covered);

  TileGrid(engine::Rect area, float covered);

  // In place of the earlier tiles, scrolled to the top. `heightInRow` is that of a tile's centre, as a share of its
  // row.
  void show(const engine::Menu::Items& tiles, GridRule rule, float heightInRow = 0.5f);
  void clear();

  const engine::Menu::Items& tiles() const { return tiles_; }

 private:
  engine::Menu::Items makeRows(float heightInRow) const;
  void fit(engine::Node& rows, GridFigures figures);

  engine::Menu::Items tiles_;
  float covered_;
};
