#include "Shot.h"
#include "support/Database.h"
#include "support/LibraryScreens.h"

using namespace support;

namespace {

// Taps the tiles at these places, one screen after the other.
auto browse(const std::string& tab, std::vector<int> places) {
  return [=](Player& player) {
    sql("UPDATE Childlevel SET StarsWon = 3 - (Childlevelid - 1) % 4 WHERE Sublevelid = 1");
    if (!tab.empty()) player.tapImage(tab);
    for (const int place : places) tapTile(player, place);
    waitForThumbnails(player);
  };
}

void showGamesInProgress(Player& player) {
  showList(player, kViewLaunch, 5);
  waitForThumbnails(player);
}

void showToday(Player& player) {
  browse("DPDown.png", {3, 5})(player);
  tileGrid(player).jumpToPercent(50);
}

void showBuyPrompt(Player& player) {
  browse("", {0, 1, 0})(player);
  player.wait(0.5f);
}

const Shot kMyPuzzles("my-puzzles", showGamesInProgress);
const Shot kCategories("categories", browse("", {}));
const Shot kCollections("collections", browse("", {0}));
const Shot kPictures("pictures", browse("", {0, 0}));
const Shot kLockedPictures("pictures-locked", browse("", {0, 1}));
const Shot kBuyPrompt("buy-prompt", showBuyPrompt);
const Shot kYears("years", browse("DPDown.png", {}));
const Shot kMonths("months", browse("DPDown.png", {3}));
const Shot kDays("days", showToday);

}  // namespace
