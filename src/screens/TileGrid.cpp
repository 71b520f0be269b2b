/*
 * Lays tiles out in rows inside a scrolling area and sets the height of its content. A call of
 * show() replaces what was there: it groups the tiles into rows and spaces them, then fit()
 * measures the result and places it. The content is made taller by covered_, the strip at the
 * bottom that is hidden, so that the last row can be scrolled clear of it.
 */
#include "screens/TileGrid.h"

#include <algorithm>

#include "core/views/CustomMenu.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kColumnGap = 0.2f;  // in tile widths

// In tile heights.
constexpr float kCaptionDepth = 0.18f;
constexpr float kLeastMargin = 0.07f;
constexpr float kMostMargin = 0.09f;

}  // namespace

Ref<TileGrid> TileGrid::create(Rect area, float covered) { return std::make_shared<TileGrid>(area, covered); }

TileGrid::TileGrid(Rect area, float covered) : ScrollView(area.size()), covered_(covered) {
  setPosition(area.origin());
}

void TileGrid::clear() {
  tiles_.clear();
  content()->removeAllChildren();
  setContentHeight(0);
}

void TileGrid::show(const Menu::Items& tiles, GridRule rule, float heightInRow) {
  clear();
  if (tiles.empty()) return;
  tiles_ = tiles;

  const float tileHeight = tiles.front()->height();
  CustomMenu* rows =
      content()->add(CustomMenu::createWithArraySpecial(makeRows(heightInRow)), {.z = 1, .tag = kTagGrid});
  rows->alignVertically(grid::kRowGap * tileHeight);
  // Comes last, since fit() measures where the aligned tiles stand.
  fit(*rows, rule(std::ssize(tiles), tileHeight));
}

Menu::Items TileGrid::makeRows(float heightInRow) const {
  Menu::Items rows;
  for (auto next = tiles_.begin(); next != tiles_.end();) {
    const auto first = next;
    // Stops at the end of the list: with two to a row, five tiles would give rows of 2, 2 and 1.
    std::ranges::advance(next, grid::kColumns, tiles_.end());
    const auto pair = CustomMenu::createWithArraySpecial({first, next});
    pair->alignHorizontally(kColumnGap * (*first)->width());

    const auto row = Sprite::create("SublevelContainer.png");
    row->setColor(kBlack);
    row->setOpacity(0);
    row->add(pair, {.at = row->size().at(0.5f, heightInRow)});
    rows.push_back(MenuItem::create(row));
  }
  return rows;
}

// The figures hold as far as they leave a sensible margin above the first row and below the last.
void TileGrid::fit(Node& rows, GridFigures figures) {
  const float tileHeight = tiles_.front()->height();
  const auto sensible = [&](float margin) {
    return std::clamp(margin, kLeastMargin * tileHeight, kMostMargin * tileHeight);
  };
  const float centre = rows.toWorld({}).y;
  const float above = tiles_.front()->worldBounds().top() - centre;
  const float below = centre - tiles_.back()->worldBounds().y + kCaptionDepth * tileHeight;

  // Tiles 100 high keep a margin between 7 and 9. With contentHeight 1000, centreY 500, above and
  // below 485 and covered_ 20, the head of 15 is cut to 9, the foot of -5 is raised to 7, and the
  // content becomes 1006 high.
  const float head = sensible(figures.contentHeight - figures.centreY - above);
  const float foot = sensible(figures.centreY - below - covered_);
  setContentHeight(head + above + below + foot + covered_);
  // Reads the new content height, so it has to follow setContentHeight; in the example y is 512.
  rows.setPosition({width() / 2, content()->height() - head - above});
}
