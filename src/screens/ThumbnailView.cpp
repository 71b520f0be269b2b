#include "screens/ThumbnailView.h"

#include "core/services/AudioManager.h"
#include "core/views/Ui.h"
#include "engine/system/Files.h"

using namespace engine;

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
  ResetData();
}

Ref<MenuItem> ThumbnailView::makeTile(int row) {
  const auto holder = mapImageHolders[row] = Sprite::create(tile::kPictureHolder);
  holder->setUserData(row);
  holder->add(Sprite::create("LoadProgress.png"), {.at = holder->size().centre(), .tag = tile::kTagSpinner})
      ->run(act::forever(act::rotateBy(0.1f, 30)));
  if (sourceOf(row).icon.empty()) ++nTotalFetchImgCount;

  const auto item = ui::button(holder, std::bind_front(&ThumbnailView::onTileTapped, this));
  item->setUserData(row);
  dressTile(*item, row);
  return item;
}

// False when the file is not on the device.
bool ThumbnailView::place(int row, const std::string& path) {
  const std::string file = files::writableFolder() + path;
  if (path.empty() || !files::exists(file)) return false;

  Sprite& holder = *mapImageHolders.at(row);
  Node* spinner = holder.child(tile::kTagSpinner);
  spinner->stopActions();
  spinner->setVisible(false);
  tile::setThumbnail(holder, file, kind_.thumbnailTag);
  fillPriceTag(tile::setPriceTag(holder, 1), row);
  return true;
}

bool ThumbnailView::isReady(const Node* tile) {
  return tile && !tile::isLocked(*tile) && hasTile(tile->userData()) &&
         mapImageHolders.at(tile->userData())->child(kind_.thumbnailTag);
}
