/*
 * Declares a popup of text alone: init() builds it once, and it has no callbacks and no state of
 * its own.
 */
#pragma once

#include <string>

#include "core/views/BasePopupView.h"

// Tells how to opt out of interest-based ads.
class OptOutPopupView : public BasePopupView {
 public:
  static engine::Ref<OptOutPopupView> create() { return createNode<OptOutPopupView>(); }

  OptOutPopupView() : BasePopupView(kViewOptOutPopup) {}
  bool init() override;

 private:
  void addParagraphs(engine::Vec2 topLeft);
  void AddOptOutText(const std::string& key, float fontSize, engine::Size box, engine::Vec2 topLeft);
};
