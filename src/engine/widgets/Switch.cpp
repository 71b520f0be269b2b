#include "engine/widgets/Switch.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// A finger that moves less than this share of the thumb's way is still tapping.
constexpr float kTapSlack = 0.15f;

}  // namespace

Ref<Switch> Switch::create(const Look& look, Handler onChanged) {
  auto control = std::make_shared<Switch>();
  control->setImage(look.track);
  const Size size = control->size();
  control->onSide_ = control->add(Sprite::create(look.on), {.at = size.centre()});
  control->offSide_ = control->add(Sprite::create(look.off), {.at = size.centre()});
  control->onSide_->setSize(size);
  control->offSide_->setSize(size);
  control->thumb_ = control->add(Sprite::create(look.thumb), {.z = 1});

  // Each label sits in the middle of the room that the thumb leaves it.
  const Vec2 aside{control->thumb_->width() * 0.4f, 0};
  control->onLabel_ = control->add(look.onLabel ? look.onLabel : Node::create(), {.at = size.centre() - aside});
  control->offLabel_ = control->add(look.offLabel ? look.offLabel : Node::create(), {.at = size.centre() + aside});

  control->onChanged_ = std::move(onChanged);
  control->setTouchMode(TouchMode::kSwallow);
  control->showThumbAt(0);
  return control;
}

void Switch::setOn(bool on) {
  showThumbAt(on ? 1 : 0);
  if (std::exchange(on_, on) != on && onChanged_) onChanged_(this);
}

void Switch::showThumbAt(float share) {
  thumbShare_ = std::clamp(share, 0.0f, 1.0f);
  thumb_->setPosition({thumb_->width() / 2 + thumbShare_ * travel(), height() / 2});

  // At rest one side covers the whole track, so that none of the other shows around the thumb.
  const bool atRest = thumbShare_ == 0 || thumbShare_ == 1;
  const float split = atRest ? thumbShare_ : thumb_->position().x / width();
  onSide_->setCrop({0, 0, split, 1});
  offSide_->setCrop({split, 0, 1 - split, 1});
  onLabel_->setOpacity(std::lround(255 * thumbShare_));
  offLabel_->setOpacity(255 - onLabel_->opacity());
}

bool Switch::onTouchBegan(const Touch& touch) {
  if (!enabled_ || touchStartX_ || travel() <= 0 || !covers(touch.location)) return false;
  touchStartX_ = toLocal(touch.location).x;
  dragged_ = false;
  return true;
}

void Switch::onTouchMoved(const Touch& touch) {
  const float moved = (toLocal(touch.location).x - *touchStartX_) / travel();
  dragged_ |= std::abs(moved) > kTapSlack;
  if (dragged_) showThumbAt(on_ + moved);
}

void Switch::onTouchEnded(const Touch& touch) {
  if (!enabled_ || !isShown()) return onTouchCancelled(touch);
  touchStartX_.reset();
  setOn(dragged_ ? thumbShare_ >= 0.5f : !on_);
}

void Switch::onTouchCancelled(const Touch&) {
  touchStartX_.reset();
  setOn(on_);
}

}  // namespace engine
