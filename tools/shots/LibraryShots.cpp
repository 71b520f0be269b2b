/*
 * Walks through the library screens for screenshots, from the categories down to pictures, days
 * and the prompt to buy. Most shots come from browse(), which returns a function that taps one
 * tile per screen and then waits for the thumbnails. The last two show what happens when
 * thumbnails cannot be had.
 */
#include "Shot.h"
#include "support/Database.h"
#include "support/LibraryScreens.h"
#include "support/NoRoom.h"

using namespace support;

namespace {

// Taps the tiles at these places, one screen after the other.
auto browse(const std::string& tab, std::vector<int> places) {
  return [=](Player& player) {
    // Gives the pictures 3, 2, 1 and 0 stars in turn: id 1 gets 3, id 4 gets 0 and id 5 gets 3
    // again.
    sql("UPDATE Childlevel SET StarsWon = 3 - (Childlevelid - 1) % 4 WHERE Sublevelid = 1");
    // An empty tab means staying on the screen where the player starts.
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
  // browse() only returns a function, so the second pair of brackets is what runs it.
  browse("DPDown.png", {3, 5})(player);
  tileGrid(player).jumpToPercent(50);
}

void showBuyPrompt(Player& player) {
  // The first two taps are those of the pictures-locked shot; the third picks a picture there.
  browse("", {0, 1, 0})(player);
  player.wait(0.5f);
}

// With the notice of the thumbnails that could not be had.
void showMissing(Player& player) {
  player.waitUntil([&] { return player.isOpen(kViewToast); });
  player.wait(0.5f);
}

void showCollectionsMissing(Player& player) {
  tapTile(player, 0);
  showMissing(player);
}

void showPicturesMissing(Player& player) {
  // Made before the view is switched and kept until the function ends, so it spans the whole wait
  // for the toast.
  const NoRoomPast full(1000);
  fireEvent(EventSwitchSubLevel(1, "Landscapes", 1, 1, 0, 5, "By the Water", ""));
  player.views().switchView(kViewChildlevel);
  showMissing(player);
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
const Shot kCollectionsMissing("collections-missing", showCollectionsMissing, {.serveContent = false});
const Shot kPicturesMissing("pictures-missing", showPicturesMissing);

}  // namespace
