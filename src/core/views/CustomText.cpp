/*
 * Keeps a coloured panel behind a label, resized to the text after each change made through
 * `setString`.
 */
#include "core/views/CustomText.h"

engine::Ref<CustomText> CustomText::create(const std::string& text, const std::string& font, float fontSize) {
  const auto widget = create();
  // The style goes first, so that `setString` sizes the panel for the right font.
  widget->setStyle({.font = font, .size = fontSize});
  widget->setString(text);
  return widget;
}

bool CustomText::init() {
  ptrPanel = add(std::make_shared<engine::Layer>(engine::kWhite), {.z = -1});
  ptrPanel->setSize(size());
  return true;
}

void CustomText::setString(const std::string& text) {
  setText(text);
  ptrPanel->setSize(size());
}

void CustomText::setBackgroundColor(engine::Color color) {
  ptrPanel->setColor(color);
  ptrPanel->setSize(size());
}
