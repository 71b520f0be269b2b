/*
 * Receives the collection that was picked, loads its pictures and passes a chosen picture on to
 * the game options. The controller listens to the pick event of its own library's mode, has the
 * model load, and then clears and refreshes the view. For the bought mark, a record found in the
 * database overrides the event.
 */
#include "screens/ChildlevelController.h"

#include "core/views/ViewManager.h"
#include "database/LocalDBManager.h"
#include "screens/ChildlevelView.h"
#include "screens/SublevelController.h"

bool ChildlevelModel::LoadChildlevels(int levelId, const std::string& categoryName, int sublevelId, int bought,
                                      int cost, int childCount, const std::string& collectionName,
                                      const std::string& imagePath) {
  // The values fill Collection by position, so this order must match that of its fields; bought,
  // cost and childCount are all ints and would swap silently.
  collection_ = {levelId, categoryName, sublevelId, bought, cost, childCount, collectionName, imagePath};
  reloadBought();  // the screen that sent these may have read them before a purchase
  return reloadPictures();
}

bool ChildlevelModel::reloadBought() {
  _ChildTransitionData stored;
  // A record without a collection name counts as not found, so its bought value does not replace
  // the one in hand.
  if (LocalDBManager::getInstance()->getChildLevelTransitionData(library.isDaily(), collection_.id, stored) &&
      !stored.collectionName.empty()) {
    collection_.bought = stored.bought;
  }
  return collection_.bought != 0;
}

bool ChildlevelModel::reloadPictures() {
  // Cleared first, so that no picture of the former collection outlives a failed read.
  lstChildlevels.clear();
  return LocalDBManager::getInstance()->getChildlevelData(collection_.id, lstChildlevels, library.isDaily());
}

std::string ChildlevelModel::getCurrentSublevelBGImage() const {
  return SublevelModel::backgroundOfCollection(collection_.id);
}

template <_typeOfGameMode Mode>
void ChildlevelController::OnSubLevelChanged(SublevelPicked<Mode>* event) {
  if (event->nSublevelId == 0) return;
  const bool loaded =
      model_.LoadChildlevels(event->nLevelId, event->strLevelName, event->nSublevelId, event->nBought, event->nCost,
                             event->nChildCount, event->strSublevelName, event->strImagePath);
  if (loaded && view_.CleanChildlevelView()) view_.LoadChildlevelView();
}

ChildlevelController::ChildlevelController(ChildlevelView& view, ChildlevelModel& model)
    : view_(view),
      model_(model),
      sublevelChanged_(model.library.isDaily()
                           ? Subscription(this, &ChildlevelController::OnSubLevelChanged<kGameModeDaily>)
                           : Subscription(this, &ChildlevelController::OnSubLevelChanged<kGameModeRegular>)) {}

void ChildlevelController::triggerGameOptionsView(int sublevelId, int childlevelId, const std::string& icon,
                                                  const std::string& imageUrl) const {
  if (childlevelId == 0) return;
  // Fired before the switch, so that listeners know the picture by the time the options view
  // opens.
  fireEvent(EventSwitchChildLevel(sublevelId, childlevelId, icon, imageUrl, model_.library.mode));
  ViewManager::GetInstance()->switchView(kViewGameOptions);
}
