/*
 * Builds the tiles and changes their look between spinner, thumbnail and missing mark.
 * LoadDataInUI resets the state, makes a tile for each row and starts the loading steps, which
 * call place() to show a file and markMissing() when an archive cannot be had. They share
 * mapImageHolders, which gives the picture holder of a row until the next ResetData.
 */
#include "screens/ThumbnailView.h"

#include "core/services/AudioManager.h"
#include "core/views/Ui.h"
#include "engine/system/Files.h"

using namespace engine;

namespace {

void spin(Node& holder) {
  holder.removeChild(tile::kTagMissingMark);
  Node* spinner = holder.child(tile::kTagSpinner);
  spinner->setVisible(true);
  spinner->stopActions();
  spinner->run(act::forever(act::rotateBy(0.1f, 30)));
}

void stopSpinning(Node& holder) {
  Node* spinner = holder.child(tile::kTagSpinner);
  spinner->stopActions();
  // Hidden and not removed, because spin() looks it up again when a missing thumbnail is asked for
  // anew.
  spinner->setVisible(false);
}

}  // namespace

void ThumbnailView::LoadDataInUI() {
  ResetData();
  Menu::Items tiles;
  for (int row = 0; row < rowCount(); ++row) tiles.push_back(makeTile(row));
  grid().show(tiles, kind_.gridRule);
  if (!tiles.empty()) startLoading();
  AudioManager::getInstance()->PlayMainTheme();
}

void ThumbnailView::UnLoadUITasks() {
  clearGrid();
  // The map holds references of its own, so without this the sprites would outlive the grid.
  ResetData();
}

Ref<MenuItem> ThumbnailView::makeTile(int row) {
  const auto holder = mapImageHolders[row] = Sprite::create(tile::kPictureHolder);
  holder->setUserData(row);
  holder->add(Sprite::create("LoadProgress.png"), {.at = holder->size().centre(), .tag = tile::kTagSpinner});
  spin(*holder);
  if (sourceOf(row).icon.empty()) ++nTotalFetchImgCount;

  const auto item = ui::button(holder, std::bind_front(&ThumbnailView::onTileTapped, this));
  item->setUserData(row);
  dressTile(*item, row);
  return item;
}

// False when the file is not on the device.
bool ThumbnailView::place(int row, const std::string& path) {
  const std::string file = files::writableFolder() + path;
  // An empty path would leave `file` as the bare folder, so it is ruled out before the lookup.
  if (path.empty() || !files::exists(file)) return false;

  Sprite& holder = *mapImageHolders.at(row);
  stopSpinning(holder);
  holder.removeChild(tile::kTagMissingMark);
  tile::setThumbnail(holder, file, kind_.thumbnailTag);
  fillPriceTag(tile::setPriceTag(holder, 1), row);
  return true;
}

void ThumbnailView::markMissing() {
  for (const auto& [row, holder] : mapImageHolders) {
    if (!isMissing(row) || isMarked(row)) continue;
    stopSpinning(*holder);
    holder->add(Sprite::create("ThumbnailRetry.png"), {.at = holder->size().centre(), .tag = tile::kTagMissingMark});
  }
}

bool ThumbnailView::isMarked(int row) const { return mapImageHolders.at(row)->child(tile::kTagMissingMark); }

void ThumbnailView::spinAgain() {
  for (const auto& [row, holder] : mapImageHolders) {
    if (isMarked(row)) spin(*holder);
  }
}

bool ThumbnailView::isMissing(int row) {
  const std::string& icon = sourceOf(row).icon;
  // An unvisited row whose file is on the device does not count, as its own visit will still place
  // the thumbnail.
  return !mapImageHolders.at(row)->child(kind_.thumbnailTag) &&
         (icon.empty() || !files::exists(files::writableFolder() + icon));
}

bool ThumbnailView::isReady(const Node* tile) {
  // hasTile comes before the lookup, because at() throws for a row without a holder.
  return tile && !tile::isLocked(*tile) && hasTile(tile->userData()) &&
         mapImageHolders.at(tile->userData())->child(kind_.thumbnailTag);
}
