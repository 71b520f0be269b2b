#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"

// The wooden bar at the top of a screen: a few buttons and the coin balance. It comes placed. The balance changes only
// when its screen says so.
//
//   header_ = add(HeaderBar::create({.buttons = HeaderBar::backAndSettings(onBack, onSettings)}), {.z = 2});
class HeaderBar : public engine::Sprite {
 public:
  using Callback = engine::MenuItem::Callback;

  struct Button {
    std::string image;
    Callback callback;
  };

  struct Layout {
    std::vector<Button> buttons;
    float reservedButtonWidths = 4;  // the space before the balance is half of the window's width less these
    float gap = engine::Menu::kDefaultGap;
    bool balanceBounces = true;  // under a tap, which does nothing else
    bool belowTopOffset = true;
  };

  static std::vector<Button> backAndSettings(Callback onBack, Callback onSettings);
  static engine::Ref<HeaderBar> create(const Layout& layout);

  explicit HeaderBar(const Layout& layout);

  void showCoins(int coins);
  void showStoredCoins();  // keeps the text when the player's record can't be read

  engine::Sprite* coinHolder() const { return coinHolder_; }
  engine::Sprite* coin() const { return coin_; }
  engine::Label* balanceLabel() const { return balanceLabel_; }

 private:
  engine::Ref<engine::Sprite> makeBalance(float fontSize);

  engine::Sprite* coinHolder_ = nullptr;
  engine::Sprite* coin_ = nullptr;
  engine::Label* balanceLabel_ = nullptr;
};
