/*
 * Hides the first-launch screen before the base view initialises, and names its background image.
 */
#include "screens/FTUELaunchView.h"

#include "core/services/GlobalSettingManager.h"

std::string FTUELaunchModel::getCurrentSublevelBGImage(int&) const {
  return GlobalSettingManager::getInstance()->GetBackgroundImageForView();
}

bool FTUELaunchView::init() {
  setVisible(false);
  return BaseView::init();
}
