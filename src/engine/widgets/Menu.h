#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// Something to tap in a Menu: as large as its normal image and anchored at its centre.
class MenuItem : public Node {
 public:
  using Callback = std::function<void(Node* sender)>;

  static Ref<MenuItem> create(const Ref<Node>& image, Callback callback = {});

  // One node may serve as all three images; its visibility is then left to its owner. A null image falls back on
  // the normal one.
  MenuItem(const Ref<Node>& normal, const Ref<Node>& selected, const Ref<Node>& disabled, Callback callback);

  Node* image() const { return normal_; }
  bool hasCallback() const { return static_cast<bool>(callback_); }

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isSelected() const { return selected_; }
  void setSelected(bool selected);

  // Calls back, unless disabled.
  virtual void activate();

 private:
  Node* addImage(const Ref<Node>& image);
  void showImageForState();

  Node* normal_ = nullptr;
  Node* selectedImage_ = nullptr;
  Node* disabledImage_ = nullptr;
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

// Follows one finger over its items and activates the one under it at release. Items are placed relative to the
// menu's position, which starts at the screen's centre. Menus may lie inside other menus' items.
class Menu : public Layer {
 public:
  using Items = std::vector<Ref<MenuItem>>;
  static constexpr float kDefaultGap = 5;

  static Ref<Menu> create(const Items& items);
  static Ref<Menu> row(const Items& items, float gap = kDefaultGap);
  static Ref<Menu> column(const Items& items, float gap = kDefaultGap);

  explicit Menu(const Items& items);

  // Both centre the items on the menu's position: left to right, or top to bottom.
  void alignHorizontally(float gap = kDefaultGap);
  void alignVertically(float gap = kDefaultGap);

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 protected:
  void draw(Renderer&, const Transform&, Color) const override {}

  bool isTracking() const { return tracking_; }
  MenuItem* pressedItem() const { return pressed_.get(); }

 private:
  Ref<MenuItem> itemAt(Vec2 world) const;
  void press(Ref<MenuItem> item);
  void alignAlong(Vec2 direction, float gap);

  Ref<MenuItem> pressed_;
  bool tracking_ = false;
  bool enabled_ = true;
};

}  // namespace engine
