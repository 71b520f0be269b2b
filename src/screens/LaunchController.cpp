/*
 * Supplies the My Puzzles screen with the player's record and the unfinished games, both read from
 * the database. The record is read anew for each figure asked, while the list of games is kept
 * until a reload. A change in the economy makes the view load itself again.
 */
#include "screens/LaunchController.h"

#include "core/services/GlobalSettingManager.h"
#include "core/views/BaseView.h"
#include "database/LocalDBManager.h"
#include "engine/system/Format.h"

void LaunchModel::LoadData() {
  LocalDBManager::getInstance()->getUserDetails(details);
  bDailyPuzzleAvailable = true;
}

const _UserDetails& LaunchModel::freshDetails() {
  LoadData();
  return details;
}

std::vector<_ChildlevelData>& LaunchModel::getPendingGamesData(bool reload) {
  // An empty list is never taken as loaded, so without games in progress each call queries the
  // database.
  if (reload || lstPendingGames.empty()) {
    lstPendingGames.clear();
    LocalDBManager::getInstance()->getPendingGamesData(lstPendingGames);
  }
  return lstPendingGames;
}

void LaunchModel::getCurrentSublevel(std::string& text) const {
  int category = 0, collection = 0, picture = 0;
  // Without a current picture the caller's text stays as it was.
  if (LocalDBManager::getInstance()->getCurrentLevelSublevel(category, collection, picture)) {
    text = engine::format("LEVEL %d", picture);
  }
}

void LaunchModel::getCurrentSublevelBGImage(std::string& image) const {
  image = GlobalSettingManager::getInstance()->GetBackgroundImageForView();
}

void LaunchController::OnEconomyChanged(EventEconomyChanged*) { view_.LoadDataInUI(); }
