/*
 * Builds the scene around its root layer, which it keeps in `baseLayer` for the rest of the
 * program.
 */
#include "core/views/BaseScene.h"

#include "engine/system/Log.h"

engine::Ref<engine::Node> BaseScene::createScene() {
  const auto scene = Node::create();
  baseLayer = scene->add(createNode<BaseScene>(), {.tag = kViewBase});
  return scene;
}

bool BaseScene::init() {
  setVisible(false);
  return BaseView::init();
}

// Unlike BaseView::Cleanup, this neither counts a hiding nor calls UnLoadUITasks.
void BaseScene::Cleanup() {
  engine::log("In method BaseScene::Cleanup");
  setVisible(false);
}
