/*
 * Moves a picked category into the model and a picked collection on to the next screen. The
 * constructor subscribes to the pick event of its own library, so the regular and the daily
 * controller do not react to each other's picks. A pick reloads the rows and then refreshes the
 * view; a tap in the view comes back through triggerChildlevelView.
 */
#include "screens/SublevelController.h"

#include "core/views/ViewManager.h"
#include "database/LocalDBManager.h"
#include "screens/SublevelView.h"

bool SublevelModel::LoadSublevels(int levelId, const std::string& categoryName, bool reload) {
  strCategoryName = categoryName;
  nLevelId = levelId;
  // The name and id are already replaced here, so a caller that moves to another category has to
  // pass `reload`, or the former rows stay.
  if (!lstSublevels.empty() && !reload) return true;
  lstSublevels.clear();
  return LocalDBManager::getInstance()->getSublevelData(levelId, lstSublevels, library.isDaily());
}

std::string SublevelModel::backgroundOfCollection(int sublevelId) {
  std::string image = "BG2.jpg";
  LocalDBManager::getInstance()->getGameSublevelBGImage(sublevelId, image);
  return image;
}

template <_typeOfGameMode Mode>
void SublevelController::OnLevelChanged(LevelPicked<Mode>* event) {
  // An id of 0 is turned away before the model is touched, and after a failed load the view is
  // left as it was.
  if (event->nLevelId == 0 || !model_.LoadSublevels(event->nLevelId, event->strLevelName, true)) return;
  view_.CleanSublevelView();
  view_.LoadSublevelView();
}

SublevelController::SublevelController(SublevelView& view, SublevelModel& model)
    : view_(view),
      model_(model),
      levelChanged_(model.library.isDaily()
                        ? Subscription(this, &SublevelController::OnLevelChanged<kGameModeDaily>)
                        : Subscription(this, &SublevelController::OnLevelChanged<kGameModeRegular>)) {}

void SublevelController::triggerChildlevelView(int levelId, const std::string& categoryName, int sublevelId, int bought,
                                               int cost, int childCount, const std::string& name,
                                               const std::string& imagePath) const {
  if (sublevelId == 0) return;
  if (model_.library.isDaily()) {
    fireEvent(EventSwitchDPSubLevel(levelId, categoryName, sublevelId, bought, cost, childCount, name, imagePath));
  } else {
    fireEvent(EventSwitchSubLevel(levelId, categoryName, sublevelId, bought, cost, childCount, name, imagePath));
  }
  ViewManager::GetInstance()->switchView(model_.library.pictures);
}
