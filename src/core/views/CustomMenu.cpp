/*
 * Puts a click and a bounce between a tap and its callback, and lets the buttons of a list live
 * with scrolling. The item remembers how often its view had been hidden when it was pressed, and
 * goes on to the engine's own activation only if that count still holds. The menu notes where a
 * touch began and, when the finger lifts, picks between the engine's normal ending and its
 * cancellation.
 */
#include "core/views/CustomMenu.h"

#include "core/services/AudioManager.h"
#include "core/views/BaseView.h"
#include "engine/scene/Screen.h"

using namespace engine;

namespace {
constexpr float kToleranceShareOfWidth = 0.005f;
}

Ref<CustomMenuItemSprite> CustomMenuItemSprite::create(const Image& normal, const Image& selected,
                                                       const Image& disabled, Callback callback, bool playClick) {
  auto item = std::make_shared<CustomMenuItemSprite>(normal, selected, disabled, std::move(callback));
  item->bPlayClick = playClick;
  return item;
}

void CustomMenuItemSprite::activate() {
  if (!isEnabled() || !hasCallback()) return;
  if (bPlayClick) AudioManager::getInstance()->PlayClick1();
  // A screen or popup hidden during the bounce, and shown again since, is not the one that was pressed.
  const BaseView* view = enclosingView();
  const int hidings = view ? view->hidings() : 0;
  run(act::sequence({act::scaleTo(0.1f, 1.2f), act::scaleTo(0.1f, 1), act::call([this, view, hidings] {
                       if (!view || view->hidings() == hidings) onPeformedUserActions(this);
                     })}));
}

// The item sits inside a menu and perhaps other plain nodes, so the search climbs until it meets
// the nearest view.
const BaseView* CustomMenuItemSprite::enclosingView() const {
  for (const Node* node = parent(); node; node = node->parent()) {
    if (const auto* view = dynamic_cast<const BaseView*>(node)) return view;
  }
  return nullptr;
}

// Calls the base version on purpose: this class's own `activate` would start another bounce. The
// check also drops the press if the item is no longer shown for a reason that the count of hidings
// misses.
void CustomMenuItemSprite::onPeformedUserActions(Node*) {
  if (isShown()) MenuItem::activate();
}

Ref<CustomMenu> CustomMenu::createWithArraySpecial(const Items& items) {
  const auto menu = std::make_shared<CustomMenu>(items);
  menu->initWithArraySpecial();
  return menu;
}

void CustomMenu::initWithArraySpecial() {
  // Cut to a whole number: a window 1080 wide gives 5.4, so 5.
  nTolerance = static_cast<int>(screen::size().width * kToleranceShareOfWidth);
  setTouchMode(TouchMode::kShare);
}

bool CustomMenu::onTouchBegan(const Touch& touch) {
  // A second finger is refused, and must not revive the press that the first one dropped.
  if (!Menu::onTouchBegan(touch)) return false;
  startPoint = touch.location;
  bCancelled = false;
  return true;
}

void CustomMenu::onTouchMoved(const Touch& touch) {
  const Vec2 moved = touch.location - startPoint;
  // With a tolerance of 5, a drag of (40, 3) keeps the press, while (6, 6) drops it, even if the
  // finger comes back before lifting.
  if (std::abs(moved.x) > nTolerance && std::abs(moved.y) > nTolerance) bCancelled = true;
  // The highlight goes at the first move, though the press itself still stands.
  if (pressedItem()) pressedItem()->setSelected(false);
}

void CustomMenu::onTouchEnded(const Touch& touch) {
  if (bCancelled) {
    Menu::onTouchCancelled(touch);
  } else {
    Menu::onTouchEnded(touch);
  }
}
