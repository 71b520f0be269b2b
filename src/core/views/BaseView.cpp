/*
 * Fills a view once, then runs the fixed sequences that show and hide it.
 */
#include "core/views/BaseView.h"

#include "engine/scene/Screen.h"

bool BaseView::init() {
  setFill(layerColor);
  if (bAddBackground) {
    ptrBackground =
        add(engine::Sprite::create("Background.png"), {.at = engine::screen::size().centre(), .tag = kTagBackground});
  }
  return true;
}

void BaseView::Initialize() {
  LoadDataInUI();
  UpdateDataInUI();
  AnimateUIElements();
  setVisible(true);
}

void BaseView::Cleanup() {
  // CustomMenuItemSprite compares this count across its bounce to drop a press from an earlier
  // showing.
  ++nHidings;
  UnLoadUITasks();
  setVisible(false);
}
