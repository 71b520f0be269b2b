#pragma once

#include "core/views/BaseView.h"
#include "engine/scene/Label.h"

// A text on a panel of solid colour that follows its size.
class CustomText : public engine::Label {
 public:
  static engine::Ref<CustomText> create() { return createNode<CustomText>(); }
  static engine::Ref<CustomText> create(const std::string& text, const std::string& font, float fontSize);
  bool init();

  void setString(const std::string& text);
  void setBackgroundColor(engine::Color color);

 private:
  engine::Layer* ptrPanel = nullptr;
};
