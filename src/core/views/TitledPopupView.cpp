/*
 * Lays a popup out from both ends: title, message and banner go down from the frame's top in title
 * sizes, and the buttons go up from its bottom in button heights. addTitle sets the size that the
 * others read; until then it is 0, which would give the message an empty font size and put it at
 * the very top.
 */
#include "core/views/TitledPopupView.h"

#include "core/services/LanguageManager.h"

using namespace engine;

namespace {
constexpr const char* kButtonImage = "PlayButton.png";
}

void TitledPopupView::addTitle(const std::string& key, Title title) {
  // A frame 600 wide gives a default title of size 66, placed 92.4 below the top.
  titleSize_ = title.size * frameSize().width;
  frame()->add(Label::create(localized(key), ui::brown(titleSize_)), {.at = belowTop(title.drop)});
}

void TitledPopupView::addMessage(const std::string& key, float shareOfTitle) {
  frame()->add(Label::inBox(localized(key), ui::brown(shareOfTitle * titleSize_), messageSize()),
               {.at = belowTop(2.5f), .anchor = anchor::kTop});
}

Sprite* TitledPopupView::addBanner() {
  // The message's box starts at 2.5 title sizes and ends one box height further down, so the
  // banner lies half a title size under it, however long the text is.
  return frame()->add(ui::divider(), {.at = belowTop(3) - Vec2{0, messageSize().height}});
}

void TitledPopupView::addButtons(const Menu::Items& items, float raise) {
  frame()->add(Menu::column(items), {.at = Vec2{frameSize().width / 2, raise * buttonSize().height}});
}

Ref<MenuItem> TitledPopupView::wideButton(const std::string& key, ui::Callback callback, float captionShare) {
  return ui::button(kButtonImage, {localized(key), captionShare}, std::move(callback));
}

Ref<MenuItem> TitledPopupView::buttonGap() {
  const auto [width, height] = buttonSize();
  return ui::spacer({0.5f * width, 0.1f * height});
}

// Measured from the image, so it can be asked before there is a button.
Size TitledPopupView::buttonSize() { return Sprite::measure(kButtonImage); }

Vec2 TitledPopupView::belowTop(float titleSizes) const {
  return frameSize().at(0.5f, 1) - Vec2{0, titleSizes * titleSize_};
}

Size TitledPopupView::messageSize() const { return {0.75f * frameSize().width, 0.2f * frameSize().height}; }
