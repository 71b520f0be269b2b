/*
 * Turns one touch at a time into the phases told to the handler. Each touch method judges whether
 * the finger is on the button and passes the result to a common report, which updates the tracking
 * flag and tint before it calls the handler.
 */
#include "engine/widgets/Button.h"

namespace engine {
namespace {

constexpr Color kPressedTint{215, 215, 215};

}  // namespace

Ref<Button> Button::create(const std::string& image, Handler handler) {
  auto button = std::make_shared<Button>();
  button->setImage(image);
  button->setTouchMode(TouchMode::kSwallow);
  button->handler_ = std::move(handler);
  return button;
}

bool Button::onTouchBegan(const Touch& touch) {
  if (tracking_ || !covers(touch.location)) return false;
  report(TouchPhase::kBegan, true);
  return true;
}

// Leaving the button only lifts the tint; tracking goes on, so the finger may return.
void Button::onTouchMoved(const Touch& touch) { report(TouchPhase::kMoved, covers(touch.location)); }

void Button::onTouchEnded(const Touch& touch) {
  report(isShown() && covers(touch.location) ? TouchPhase::kEnded : TouchPhase::kCancelled, false);
}

void Button::onTouchCancelled(const Touch&) { report(TouchPhase::kCancelled, false); }

void Button::report(TouchPhase phase, bool pressed) {
  tracking_ = phase == TouchPhase::kBegan || phase == TouchPhase::kMoved;
  setColor(pressed ? kPressedTint : kWhite);
  if (handler_) handler_(this, phase);
}

}  // namespace engine
