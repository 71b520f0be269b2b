#pragma once

#include "engine/widgets/Menu.h"

class BaseView;

// The game's button: a press clicks and bounces, and the callback runs when the bounce ends, 0.2 s later. If its screen
// or popup has been hidden meanwhile, even to be shown again, the press lapses, so no callback need ask whether it is
// still on show.
class CustomMenuItemSprite : public engine::MenuItem {
 public:
  using Image = engine::Ref<engine::Node>;

  static engine::Ref<CustomMenuItemSprite> create(const Image& normal, const Image& selected, const Image& disabled,
                                                  Callback callback, bool playClick);

  using MenuItem::MenuItem;

  void activate() override;
  void onPeformedUserActions(engine::Node* sender);

 private:
  const BaseView* enclosingView() const;  // null outside the views

  bool bPlayClick = false;
};

// The menu of a scrolling list. It shares its touches with the scroll view beneath, and drops a press once the finger
// has strayed along both axes at once. Otherwise the item pressed is activated wherever the finger is lifted.
class CustomMenu : public engine::Menu {
 public:
  static engine::Ref<CustomMenu> createWithArraySpecial(const Items& items);

  using Menu::Menu;

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;

 private:
  void initWithArraySpecial();

  bool bCancelled = false;
  engine::Vec2 startPoint;
  int nTolerance = 0;
};
