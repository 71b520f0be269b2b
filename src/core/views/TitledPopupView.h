#pragma once

#include <string>

#include "core/views/BasePopupView.h"
#include "core/views/Ui.h"

// The shape that the small popups share: a title, a message under it, a banner under that, and wide buttons. Texts are
// given by their keys, and each part is placed by the title's size, so `addTitle` comes first.
class TitledPopupView : public BaseSmallPopupView {
 protected:
  struct Title {
    float size = 0.11f;  // of the frame's width
    float drop = 1.4f;   // below the frame's top, in title sizes
  };

  using BaseSmallPopupView::BaseSmallPopupView;

  void addTitle(const std::string& key) { addTitle(key, Title{}); }
  void addTitle(const std::string& key, Title title);
  void addMessage(const std::string& key, float shareOfTitle = 0.5f);
  engine::Sprite* addBanner();

  // A column of buttons, centred this many button heights above the frame's bottom.
  void addButtons(const engine::Menu::Items& items, float raise);
  static engine::Ref<engine::MenuItem> wideButton(const std::string& key, ui::Callback callback,
                                                  float captionShare = 0.5f);
  static engine::Ref<engine::MenuItem> buttonGap();
  static engine::Size buttonSize();

  // The point on the frame's middle line this many title sizes below its top.
  engine::Vec2 belowTop(float titleSizes) const;
  engine::Size messageSize() const;

 private:
  float titleSize_ = 0;
};
