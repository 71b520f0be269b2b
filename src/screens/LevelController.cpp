/*
 * Loads the categories of one library, regular or daily, and opens the one that is picked. Opening
 * announces the category by an event and then switches to the library's collections screen.
 */
#include "screens/LevelController.h"

#include "core/services/GlobalSettingManager.h"
#include "core/views/ViewManager.h"
#include "database/LocalDBManager.h"

void LevelModel::LoadData() {
  lstLevels.clear();
  LocalDBManager::getInstance()->getLevelData(lstLevels, library.isDaily());
}

void LevelModel::getCurrentSublevelBGImage(std::string& image) const {
  image = GlobalSettingManager::getInstance()->GetBackgroundImageForView();
}

void LevelController::triggerSublevelView(int levelId, const std::string& name) const {
  // An id of 0 opens nothing.
  if (levelId != 0) openCategory(model_.library, levelId, name);
}

void openCategory(const Library& library, int levelId, const std::string& name) {
  // The daily library has its own event, so a picked year does not change the regular category.
  if (library.isDaily()) {
    fireEvent(EventDPLevelChanged(levelId, name));
  } else {
    fireEvent(EventLevelChanged(levelId, name));
  }
  ViewManager::GetInstance()->switchView(library.collections);
}
