/*
 * Fills the grid with one collection's pictures: tiles get their thumbnail, their stars and, while
 * the collection is for sale, a lock badge. A tap asks again for a missing thumbnail, offers the
 * collection or opens the picture. The daily view runs the same code over the daily library, and
 * adds captions and a lock on days that are not yet unlocked.
 */
#include "screens/ChildlevelView.h"

#include "database/LocalDBManager.h"
#include "screens/LevelController.h"

using namespace engine;

namespace {
constexpr int kStars = 3;
}

ChildlevelView::ChildlevelView()
    : ChildlevelView(kRegularLibrary, {.className = "ChildlevelView",
                                       .gridRule = grid::ofPictures,
                                       .archiveRule = archiveOfPictures,
                                       .thumbnailTag = tile::kTagThumbnail}) {}

bool ChildlevelView::CleanChildlevelView() {
  clearGrid();
  return true;
}

bool ChildlevelView::LoadChildlevelView() {
  showBalance();
  return false;
}

ThumbnailView::Source ChildlevelView::sourceOf(int row) {
  return {picture(row).icon, picture(row).fetchURL, model_.GetCurrentSublevel()};
}

void ChildlevelView::recordArrival(int sublevelId) {
  LocalDBManager::getInstance()->setChildleveIconLocalPath(sublevelId, model_.library.isDaily());
}

void ChildlevelView::fillPriceTag(Sprite& priceTag, int row) {
  AddImagePlayRatingData(priceTag, picture(row));
  AddImageLock(priceTag);
}

void ChildlevelView::AddImagePlayRatingData(Sprite& priceTag, const _ChildlevelData& picture) const {
  for (int star = 0; star < kStars; ++star) {
    Sprite* socket = priceTag.add(Sprite::create("StarEmptyHolder.png"));
    // The offsets are -1, 0 and 1 socket widths, which centres the middle star. With starsWon at
    // 2, the left and middle sockets are filled.
    socket->setPosition(priceTag.size().centre() + socket->size().at(star - 1, 0));
    if (star < picture.starsWon) socket->add(Sprite::create("StarFilledHolder.png"), {.at = socket->size().centre()});
  }
}

void ChildlevelView::menuCallbackOnSelectChildLevel(Node* tile) {
  if (!isReady(tile)) return askAgainIfMissing(tile);
  // followBoughtMark reads the database again, so a collection bought in the meantime goes on to
  // the picture without a prompt.
  if (isForSale() && !followBoughtMark()) return offerCollection();

  // Taken as a copy, because the pick is still needed after ResetData.
  const _ChildlevelData picked = picture(tile->userData());
  if (picked.childlevelId == 0) return;
  ResetData();
  controller_.triggerGameOptionsView(model_.GetCurrentSublevel(), picked.childlevelId, picked.icon, picked.imageURL);
}

void ChildlevelView::menuCallbackOnBack(Node*) {
  ResetData();
  openCategory(model_.library, model_.GetLevel(), model_.GetCatName());
}

DPChildlevelView::DPChildlevelView()
    : ChildlevelView(kDailyLibrary, {.className = "DPChildlevelView",
                                     .gridRule = grid::ofDays,
                                     .archiveRule = archiveOfPictures,
                                     .thumbnailTag = tile::kTagThumbnail}) {}

void DPChildlevelView::dressTile(MenuItem& tile, int row) {
  tile::addCaption(*tile.image(), picture(row).name);
  if (!picture(row).unlocked) tile::addLockOverlay(tile, "DPLocked_2.png", 10);
}

void DPChildlevelView::onCalendarChecked(EventCalendarChecked*) {
  if (!isVisible()) return;
  // The pictures must be read anew first, as their unlocked marks decide which locks go.
  model_.reloadPictures();
  removeLocksOfUnlocked(model_.getChildlevelData());
}
