/*
 * Fits the thumbnail list to the collections of a category and, with locks on top, to the months
 * of a year. The base class walks the rows and calls back here for their paths, captions and price
 * tags, which are read from the model. A tap on a ready tile ends the loading, announces the pick
 * and switches screen. The calendar event reloads the rows and lifts locks in place.
 */
#include "screens/SublevelView.h"

#include "database/LocalDBManager.h"
#include "engine/system/Files.h"

using namespace engine;

SublevelView::SublevelView(const Library& library, const Kind& kind, float costSize)
    : ThumbnailView(kind), model_(library), costSize_(costSize) {}

SublevelView::SublevelView()
    : SublevelView(kRegularLibrary,
                   {.className = "SublevelView",
                    .gridRule = grid::ofCollections,
                    .archiveRule = archiveOfCollections,
                    .thumbnailTag = tile::kTagCover,
                    .logsStart = true},
                   0.8f) {}

bool SublevelView::CleanSublevelView() {
  clearGrid();
  return true;
}

ThumbnailView::Source SublevelView::sourceOf(int row) {
  // The download id is the category's and so the same for all rows. The icon is a reference, so
  // writing to it changes the model's row.
  return {collection(row).icon, collection(row).fetchURL, model_.GetCurrentSublevel()};
}

void SublevelView::recordArrival(int levelId) {
  LocalDBManager::getInstance()->setSubleveIconLocalPath(levelId, model_.library.isDaily());
}

void SublevelView::dressTile(MenuItem& tile, int row) { tile::addCaption(*tile.image(), collection(row).name); }

void SublevelView::AddImageCostData(Sprite* priceTag, const _SublevelData& collection) const {
  if (!priceTag) return;
  // An unbought collection of 12 at a cost of 50 shows an offer with both figures; once bought, or
  // at cost 0, it shows just the 12.
  if (collection.cost == 0 || collection.bought) {
    tile::addPuzzleCount(*priceTag, collection.childCount);
  } else {
    tile::addOffer(*priceTag, collection.cost, collection.childCount, costSize_);
  }
}

void SublevelView::menuCallbackOnSelectImage(Node* tile) {
  if (!isReady(tile)) return askAgainIfMissing(tile);
  // A copy, because its strings are passed on by reference while listeners to the event may change
  // the model.
  const _SublevelData picked = collection(tile->userData());
  if (picked.sublevelId == 0) return;
  // This empties the holders, so a second tap finds no ready tile and does not fire the event
  // again.
  ResetData();
  controller_.triggerChildlevelView(model_.GetCurrentSublevel(), model_.getCategoryName(), picked.sublevelId,
                                    picked.bought, picked.cost, picked.childCount, picked.name,
                                    files::writableFolder() + picked.fetchURL);
}

void SublevelView::menuCallbackOnBack(Node*) {
  ResetData();
  switchTo(model_.library.categories);
}

DPSublevelView::DPSublevelView()
    : SublevelView(kDailyLibrary,
                   {.className = "DPSublevelView",
                    .gridRule = grid::ofMonths,
                    .archiveRule = archiveOfMonths,
                    .thumbnailTag = tile::kTagCover,
                    .logsStart = true},
                   1) {}

void DPSublevelView::dressTile(MenuItem& tile, int row) {
  SublevelView::dressTile(tile, row);
  if (!collection(row).unlocked) tile::addLockOverlay(tile, "DPLocked_2.png", 10);
}

void DPSublevelView::onCalendarChecked(EventCalendarChecked*) {
  if (!isVisible()) return;
  // The unlocked flags sit in the rows, so these are read anew; if none come back, no lock is
  // removed.
  model_.LoadSublevels(model_.GetCurrentSublevel(), model_.getCategoryName(), true);
  removeLocksOfUnlocked(model_.getSublevelData());
}
