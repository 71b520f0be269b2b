/*
 * Fills the catalogue tables with a chosen number of rows, opens the library screen that lists
 * them, and scrolls and taps its tiles. showList writes the rows first, then fires an event for
 * most screens, and switches the view last. The tile functions work on the ListView of the current
 * screen, so one of the library screens must be on show.
 */
#include "support/LibraryScreens.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Screen.h"
#include "support/Database.h"

using namespace engine;

namespace support {
namespace {

constexpr int kMostStrokes = 20;

// Leaves `count` rows, which repeat the first two.
void fillTable(const std::string& table, const std::string& id, const std::string& columns, int count) {
  const auto number = std::to_string(count);
  // Row n copies row 1 + (n - 1) % 2, so row 5 repeats row 1 and row 4 repeats row 2; both must
  // exist beforehand. With a count of 0 the insert still writes row 1, and the DELETE below
  // removes it.
  sql("WITH RECURSIVE ids(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM ids WHERE n < " + number +
      ") INSERT OR REPLACE INTO " + table + " (" + id + ", " + columns + ") SELECT n, " + columns + " FROM ids, " +
      table + " WHERE " + id + " = 1 + (n - 1) % 2");
  sql("DELETE FROM " + table + " WHERE " + id + " > " + number);
}

void fillPictures(const std::string& table, int count) {
  fillTable(table, "Childlevelid", "Sublevelid, Name, Icon, FetchURL, Image, ImageURL, Unlocked", count);
}

}  // namespace

TileGrid& tileGrid(const Player& player) { return player.view<ListView>(player.screen()).grid(); }

const Menu::Items& tiles(const Player& player) { return tileGrid(player).tiles(); }

void waitForThumbnails(Player& player) {
  player.waitUntil([&] { return !player.image("LoadProgress.png"); });
}

void scrollToEnd(Player& player) {
  const TileGrid& grid = tileGrid(player);
  // A little aslant, as a finger is: a stroke that is perfectly straight also presses the tile it began on.
  for (int stroke = 0; grid.offset() < grid.maxOffset() - 1; ++stroke) {
    if (stroke == kMostStrokes) throw std::runtime_error("the list does not scroll to its end");
    player.drag(screen::size().at(0.3f, 0.3f), screen::size().at(0.35f, 0.7f));
    player.wait(2);
  }
}

void tapTile(Player& player, int index) {
  waitForThumbnails(player);
  const auto lastRow = grid::rowsFor(std::ssize(tiles(player))) - 1;
  // Counts whole rows: row 3 of a list whose last row is 6 gives 50 percent. With a single row
  // lastRow is 0, and max prevents a division by zero.
  tileGrid(player).jumpToPercent(100.0f * (index / grid::kColumns) / std::max(lastRow, 1));
  player.tap(tiles(player).at(index).get());
}

void tapTile(Player& player, const std::string& caption) {
  const Label* label = player.label(caption);
  const auto& all = tiles(player);
  // The label's parent must be the image of a tile, so a caption found elsewhere on the screen
  // ends in the exception below.
  const auto found = std::ranges::find(all, label ? label->parent() : nullptr, &MenuItem::image);
  if (found == all.end()) throw std::runtime_error("no tile is called " + caption);
  tapTile(player, found - all.begin());
}

void showList(Player& player, _viewtypes screen, int tileCount) {
  const bool daily = screen == kViewDPLevel || screen == kViewDPSublevel || screen == kViewDPChildlevel;
  const std::string twin = daily ? "DP" : "";
  if (screen == kViewLevel || screen == kViewDPLevel) {
    fillTable(twin + "Level", "Levelid", "Name, Icon, Unlocked", tileCount);
    fireEvent(EventFBLoginUpdatesAvailable());
  } else if (screen == kViewSublevel || screen == kViewDPSublevel) {
    fillTable(twin + "Sublevel", "Sublevelid", "Levelid, Name, Icon, FetchURL, CChildCount, Cost, Bought, Unlocked",
              tileCount);
    daily ? fireEvent(EventDPLevelChanged(1, "")) : fireEvent(EventLevelChanged(1, ""));
  } else if (screen == kViewLaunch) {
    fillPictures("Childlevel", tileCount);
    // Picture 4 gets 4 * 31 % 100 = 24 percent. CurrentPlayMode takes the result of the condition:
    // 1 for type 4 up to tileCount, otherwise 0.
    sql("UPDATE PuzzleData SET Percent = Childlevelid * 31 % 100, CurrentPlayMode = PuzzleType = 4 AND Childlevelid "
        "<= " +
        std::to_string(tileCount));
  } else {
    fillPictures(twin + "Childlevel", tileCount);
    daily ? fireEvent(EventSwitchDPSubLevel(1, "", 1, 1, 0, tileCount, "", ""))
          : fireEvent(EventSwitchSubLevel(1, "", 1, 1, 0, tileCount, "", ""));
  }
  player.views().switchView(screen);
}

}  // namespace support
