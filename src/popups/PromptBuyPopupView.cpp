/*
 * Builds the offer of a collection once and refills it for each use. The labels made by init() are
 * kept as pointers, and SetParams writes the new name, price, count and picture into them, so it
 * must not run before init(). Preparing to close hides the unlock button and drops the callback;
 * SetParams brings both back, so call it before each opening.
 */
#include "popups/PromptBuyPopupView.h"

#include "core/services/LanguageManager.h"
#include "core/services/Resolution.h"
#include "core/views/Ui.h"

using namespace engine;

namespace {

// How far a part's centre hangs below what is above it, in its own heights.
constexpr PerResolution<float> kDrop{.mid = 0.65f, .sd = 0.65f, .hd = 0.5f, .ssd = 0.65f};

}  // namespace

bool PromptBuyPopupView::init() {
  if (!BasePopupView::init()) return false;
  const auto [width, height] = frameSize();
  const std::string unlock = localized("option_unlock");

  Label* title = frame()->add(Label::create(unlock, ui::brown(0.09f * width)));
  title->setPosition({width / 2, height - 0.8f * title->height()});
  // The title's centre is 0.8 of its height below the top, so it ends at 1.3; starting at 1.5
  // leaves a small gap.
  addCollection(height - 1.5f * title->height());

  const auto button = ui::button("PlayButton.png", {.text = unlock, .shareOfHeight = 0.4f, .bold = true},
                                 std::bind_front(&PromptBuyPopupView::menuCallClickYes, this));
  ptrUnlockMenu = frame()->add(Menu::row({button}), {.at = Vec2{width / 2, button->height()}});
  return true;
}

void PromptBuyPopupView::addCollection(float top) {
  ptrHolder = frame()->add(Sprite::create(tile::kPictureHolder));
  // With a drop of 0.65 and a holder 200 high, the centre is 130 below the top line and the upper
  // edge 30 below it. A drop of 0.5 would make them touch.
  ptrHolder->setPosition({frameSize().width / 2, top - kDrop.current() * ptrHolder->height()});
  ptrName = tile::addCaption(*ptrHolder, "Abstract 1");
  // The name is a child of the holder, so a negative height puts it below the holder's lower edge.
  ptrName->setPosition({ptrHolder->width() / 2, -kDrop.current() * ptrName->height()});
  AddImageCostData(tile::setPriceTag(*ptrHolder, 2));
}

void PromptBuyPopupView::SetParams(const std::string& name, const std::string& thumbnailPath, int cost, int puzzleCount,
                                   std::function<void()> onUnlock) {
  // If either text is empty, the new cost and count are ignored too, but the callback below is
  // still replaced.
  if (!name.empty() && !thumbnailPath.empty()) {
    ptrName->setText(name);
    offer_.cost->setText(std::to_string(cost));
    offer_.puzzleCount->setText(tile::puzzleCountText(puzzleCount));
    tile::setThumbnail(*ptrHolder, thumbnailPath, tile::kTagCover);
  }
  showCloseButton(true);
  ptrUnlockMenu->setVisible(true);
  onUnlock_ = std::move(onUnlock);
}

void PromptBuyPopupView::PreparePopupClose() {
  showCloseButton(true);
  ptrUnlockMenu->setVisible(false);
  // Also frees whatever the callback had captured.
  onUnlock_ = nullptr;
}

void PromptBuyPopupView::menuCallClickYes(Node*) {
  ClosePopup();
  if (onUnlock_) onUnlock_();
}
