/*
 * Follows a touch over a menu's items and shows each item in the image for its state. The item
 * under the finger is held as the pressed one and changes as the finger moves; release clears it
 * first and then activates it. Rows and columns share one layout routine that differs only in
 * direction.
 */
#include "engine/widgets/Menu.h"

#include <utility>

namespace engine {

Ref<MenuItem> MenuItem::create(const Ref<Node>& image, Callback callback) {
  return std::make_shared<MenuItem>(image, nullptr, nullptr, std::move(callback));
}

MenuItem::MenuItem(const Ref<Node>& normal, const Ref<Node>& selected, const Ref<Node>& disabled, Callback callback)
    : callback_(std::move(callback)) {
  setAnchor(anchor::kCentre);
  setCascadesColor(true);
  setCascadesOpacity(true);
  setSize(normal->size());
  // The normal image must come first, since a missing one falls back on it. Equal pointers then
  // mark the images that need no switching.
  normal_ = addImage(normal);
  selectedImage_ = addImage(selected);
  disabledImage_ = addImage(disabled);
  showImageForState();
}

Node* MenuItem::addImage(const Ref<Node>& image) {
  return image ? add(image, {.at = Vec2{}, .anchor = anchor::kBottomLeft}) : normal_;
}

void MenuItem::setEnabled(bool enabled) {
  enabled_ = enabled;
  showImageForState();
}

void MenuItem::setSelected(bool selected) {
  selected_ = selected;
  showImageForState();
}

void MenuItem::showImageForState() {
  if (selectedImage_ == normal_ && disabledImage_ == normal_) return;
  // Disabled outranks selected. A node that stands for two states is visited twice with the same
  // answer.
  const Node* shown = !enabled_ ? disabledImage_ : selected_ ? selectedImage_ : normal_;
  for (Node* image : {normal_, selectedImage_, disabledImage_}) image->setVisible(image == shown);
}

void MenuItem::activate() {
  if (enabled_ && callback_) callback_(this);
}

Ref<Menu> Menu::create(const Items& items) { return std::make_shared<Menu>(items); }

Ref<Menu> Menu::row(const Items& items, float gap) {
  Ref<Menu> menu = create(items);
  menu->alignHorizontally(gap);
  return menu;
}

Ref<Menu> Menu::column(const Items& items, float gap) {
  Ref<Menu> menu = create(items);
  menu->alignVertically(gap);
  return menu;
}

Menu::Menu(const Items& items) : Layer(kWhite) {
  setPosition(size().centre());
  setCascadesColor(true);
  setCascadesOpacity(true);
  setTouchMode(TouchMode::kSwallow);
  for (int z = 0; const Ref<MenuItem>& item : items) add(item, {.z = z++});
}

void Menu::alignHorizontally(float gap) { alignAlong({1, 0}, gap); }
void Menu::alignVertically(float gap) { alignAlong({0, -1}, gap); }

void Menu::alignAlong(Vec2 direction, float gap) {
  const auto extentOf = [&](const Node& item) { return direction.x != 0 ? item.bounds().width : item.bounds().height; };
  // Starting at minus one gap leaves gaps only between items. Extents of 100 and 60 with a gap of
  // 5 total 165, which puts the centres at -32.5 and 52.5 along the direction.
  float total = -gap;
  for (const Ref<Node>& item : children()) total += extentOf(*item) + gap;
  float along = -total / 2;
  for (const Ref<Node>& item : children()) {
    const float extent = extentOf(*item);
    item->setPosition(direction * (along + extent / 2));
    along += extent + gap;
  }
}

// Where items overlap, the first match in child order wins. Hidden and disabled items are passed
// over, so they don't block one behind them.
Ref<MenuItem> Menu::itemAt(Vec2 world) const {
  for (const Ref<Node>& child : children()) {
    Ref<MenuItem> item = std::dynamic_pointer_cast<MenuItem>(child);
    if (item && item->isVisible() && item->isEnabled() && item->covers(world)) return item;
  }
  return nullptr;
}

void Menu::press(Ref<MenuItem> item) {
  // Deselecting comes first so that an item pressed again ends up selected.
  if (pressed_) pressed_->setSelected(false);
  pressed_ = std::move(item);
  if (pressed_) pressed_->setSelected(true);
}

bool Menu::onTouchBegan(const Touch& touch) {
  if (tracking_ || !enabled_) return false;
  press(itemAt(touch.location));
  // With no item under the finger the touch is refused. Once accepted, it stays tracked even while
  // the finger is off the items.
  tracking_ = pressed_ != nullptr;
  return tracking_;
}

void Menu::onTouchMoved(const Touch& touch) { press(itemAt(touch.location)); }

// A finger may outstay the screen it came down on; what has gone from view is not activated.
void Menu::onTouchEnded(const Touch& touch) {
  // Keeps the item alive after the press is cleared and while its callback runs. Clearing first
  // means the callback finds the menu ready for a new touch. The qualified call bypasses a
  // subclass's override, and the parent check drops an item that was removed during the touch.
  const Ref<MenuItem> item = pressed_;
  Menu::onTouchCancelled(touch);
  if (item && item->parent() == this && item->isShown()) item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
  press(nullptr);
  tracking_ = false;
}

}  // namespace engine
