#pragma once

#include "core/views/BaseView.h"

// The root layer of the one scene. Nothing switches to it, so it stays hidden.
class BaseScene : public BaseView {
 public:
  static inline BaseScene* baseLayer = nullptr;

  // A scene with this layer in it.
  static engine::Ref<engine::Node> createScene();

  bool init() override;
  void Initialize() override { setVisible(true); }
  void Cleanup() override;
};
