/*
 * Builds the tray at the top of a screen as one row, with the layout's buttons first and the coin
 * balance last. The constructor does all the placing; `makeBalance` keeps plain pointers into the
 * holder it builds, and `showCoins` later writes through them. `showStoredCoins` fetches the
 * number from the local database first.
 */
#include "core/views/HeaderBar.h"

#include "core/views/Ui.h"
#include "database/LocalDBManager.h"
#include "engine/scene/Screen.h"

using namespace engine;

std::vector<HeaderBar::Button> HeaderBar::backAndSettings(Callback onBack, Callback onSettings) {
  return {{"BackButton.png", std::move(onBack)}, {"SettingsButton.png", std::move(onSettings)}};
}

Ref<HeaderBar> HeaderBar::create(const Layout& layout) { return std::make_shared<HeaderBar>(layout); }

HeaderBar::HeaderBar(const Layout& layout) {
  const Size window = screen::size();
  // The spacing is worked out from this picture, whichever buttons the layout holds.
  const Size button = measure("SettingsButton.png");

  setImage("TopTray.png");
  setAnchor(anchor::kTop);
  setPosition({window.width / 2, layout.belowTopOffset ? ui::headerTop() : screen::visibleRect().top()});

  Menu::Items items;
  for (const auto& [image, callback] : layout.buttons) {
    items.push_back(ui::spacer({button.width / 2, button.height}));
    items.push_back(ui::button(image, callback));
  }
  // Pushes the balance away from the buttons: with a window 1080 wide, buttons 100 wide and 4
  // widths reserved, the gap is 340. Reserving more than the window holds would make it negative.
  items.push_back(ui::spacer({(window.width - layout.reservedButtonWidths * button.width) / 2, button.height}));
  const auto balance = makeBalance(0.6f * button.height);
  // The empty callback lets the balance react to a tap as a button does, without doing anything
  // more.
  items.push_back(layout.balanceBounces ? ui::button(balance, [](Node*) {}) : MenuItem::create(balance));
  add(Menu::row(items, layout.gap), {.at = Vec2{window.width / 2, height() / 2}, .z = 2});
}

Ref<Sprite> HeaderBar::makeBalance(float fontSize) {
  const auto holder = Sprite::create("CoinHolder.png");
  coinHolder_ = holder.get();
  // The text stands in until `showCoins` is called.
  balanceLabel_ = holder->add(Label::create("100", ui::white(fontSize)), {.at = holder->size().at(0.4f, 0.5f)});
  coin_ = holder->add(Sprite::create("Coin.png"), {.at = holder->size().at(1, 0.5f), .anchor = anchor::kRight});
  return holder;
}

void HeaderBar::showCoins(int coins) { balanceLabel_->setText(std::to_string(coins)); }

void HeaderBar::showStoredCoins() {
  _UserDetails player;
  // If the player can't be read, the label keeps the number it had.
  if (LocalDBManager::getInstance()->getUserDetails(player)) showCoins(player.coins);
}
