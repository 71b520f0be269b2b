/*
 * Gives popups their common life: a hidden layer built once by `init`, which pops in when opened
 * and passes touches on only while it isn't paused. Initialize and Cleanup flip the paused flag,
 * and the four touch handlers check it before they reach the Derived hooks. Closing goes through
 * the ViewManager, by popup type, instead of hiding the layer here.
 */
#include "core/views/BasePopupView.h"

#include "core/views/Ui.h"
#include "core/views/ViewManager.h"

using namespace engine;

namespace {

constexpr std::uint8_t kDimmed = 100;
constexpr std::uint8_t kCovered = 225;
constexpr float kCloseButtonInset = 0.55f;  // of the button's size

struct FrameImages {
  const char* frame;
  const char* closeButton;
};

// By FrameStyle.
constexpr FrameImages kFrameImages[] = {
    {"Popupbackground.png", "PopupCloseButton.png"},
    {"Popupsmallbackground.png", "PopupCloseButton.png"},
    {"MessagePopup.png", "PopupCloseButtonSmall.png"},
};

}  // namespace

// The colour has to be set before `init` runs, because BaseView::init fills the layer from it.
PopupLayer::PopupLayer(std::uint8_t dimming) { layerColor = {93, 93, 93, dimming}; }

bool PopupLayer::init() {
  if (!BaseView::init()) return false;
  setTouchMode(TouchMode::kSwallow);
  setVisible(false);
  return true;
}

void PopupLayer::Initialize() {
  BaseView::Initialize();
  // Comes after the base call, which runs LoadDataInUI, so a pause made there doesn't last.
  bPaused = false;
  run(act::sequence({act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 1)}));
}

void PopupLayer::Cleanup() {
  BaseView::Cleanup();
  bPaused = true;
}

// With closing forbidden, neither the close button nor the back key has an effect, as both end up
// here.
void PopupLayer::ClosePopup() {
  if (bCanClose) ViewManager::GetInstance()->closePopupView(nPopupType);
}

bool PopupLayer::onTouchBegan(const Touch& touch) { return !bPaused && onTouchBeganDerived(touch); }

void PopupLayer::onTouchMoved(const Touch& touch) {
  if (!bPaused) onTouchMovedDerived(touch);
}

void PopupLayer::onTouchEnded(const Touch& touch) {
  if (!bPaused) onTouchEndedDerived(touch);
}

void PopupLayer::onTouchCancelled(const Touch& touch) {
  if (!bPaused) onTouchCancelledDerived(touch);
}

BasePopupView::BasePopupView(_viewtypes type, FrameStyle style) : PopupLayer(kDimmed), nFrameStyle(style) {
  setPopupType(type);
}

bool BasePopupView::init() {
  if (!PopupLayer::init()) return false;
  // The background picture is made transparent so that the dimmed screen shows through. This needs
  // bAddBackground left true, since ptrBackground stays null otherwise.
  ptrBackground->setOpacity(0);

  const FrameImages& images = kFrameImages[nFrameStyle];
  ptrFrame = add(Sprite::create(images.frame), {.at = size().centre()});

  const auto close = ui::button(images.closeButton, std::bind_front(&PopupLayer::menuCallbackClosePopupScreen, this));
  // Measured back from the frame's top right corner: a button 100 by 100 on a frame 600 by 400
  // gets the position (545, 345).
  const Vec2 corner = frameSize().at(1, 1) - close->size().at(kCloseButtonInset, kCloseButtonInset);
  ptrFrame->add(Menu::create({close}), {.at = corner, .z = 1});
  ptrCloseButton = close.get();
  return true;
}

BaseBlankPopupView::BaseBlankPopupView(_viewtypes type) : PopupLayer(kCovered) { setPopupType(type); }
