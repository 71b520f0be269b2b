#pragma once

#include "core/views/BaseView.h"
#include "engine/widgets/Menu.h"

// What the three popup bases share: a layer that dims the screen beneath, takes every touch while it is open and pops
// in when it opens. `init` leaves it hidden.
class PopupLayer : public BaseView {
 public:
  bool init() override;
  void Initialize() override;
  void Cleanup() override;
  void LoadDataInUI() override { PauseResumeEventLoop(false); }
  void ClosePopup() override;

  void setPopupType(_viewtypes type) { nPopupType = type; }
  void setCanClosePopup(bool canClose) { bCanClose = canClose; }
  bool getCanClosePopup() const { return bCanClose; }
  void PauseResumeEventLoop(bool paused) { bPaused = paused; }  // a paused popup ignores touches
  void menuCallbackClosePopupScreen(engine::Node* /*sender*/) { ClosePopup(); }

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;

 protected:
  explicit PopupLayer(std::uint8_t dimming);

  // The touches that none of the popup's menus took.
  virtual bool onTouchBeganDerived(const engine::Touch&) { return true; }
  virtual void onTouchMovedDerived(const engine::Touch&) {}
  virtual void onTouchEndedDerived(const engine::Touch&) {}
  virtual void onTouchCancelledDerived(const engine::Touch&) {}

  _viewtypes nPopupType = kViewBase;

 private:
  bool bPaused = true;
  bool bCanClose = true;
};

// A popup in a frame at the window's centre, with a close button in the frame's corner. Its content goes into
// `frame()`.
//
//   SettingsPopupView::SettingsPopupView() : BasePopupView(kViewSettingsPopup) {}
class BasePopupView : public PopupLayer {
 public:
  enum FrameStyle { kLargeFrame, kSmallFrame, kMessageFrame };

  bool init() override;
  _viewtypes getPopupviewType() const override { return nPopupType; }

 protected:
  explicit BasePopupView(_viewtypes type, FrameStyle style = kLargeFrame);

  engine::Sprite* frame() const { return ptrFrame; }
  engine::Size frameSize() const { return ptrFrame->size(); }

  // A hidden close button can't be tapped either; the back key still closes the popup.
  void showCloseButton(bool shown) { ptrCloseButton->setVisible(shown); }
  void hideCloseButtonImage() { ptrCloseButton->image()->setVisible(false); }  // its place still takes taps

 private:
  FrameStyle nFrameStyle;
  engine::Sprite* ptrFrame = nullptr;
  engine::MenuItem* ptrCloseButton = nullptr;
};

class BaseSmallPopupView : public BasePopupView {
 protected:
  explicit BaseSmallPopupView(_viewtypes type) : BasePopupView(type, kSmallFrame) {}
};

// A popup that covers the screen with the background picture and has no frame.
class BaseBlankPopupView : public PopupLayer {
 protected:
  explicit BaseBlankPopupView(_viewtypes type);
};
