/*
 * Draws the tabs at the foot of the window and tells the screen how much height they take. The
 * heights derive from middle_, the centre line of the row of tabs, and from the size of the
 * selected tab's image. The constructor sets both before it adds the ledge, since the ledge is as
 * tall as ledgeTop().
 */
#include "screens/TabBar.h"

#include <algorithm>

#include "core/views/Ui.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// In tab heights.
constexpr float kHeaderUnit = 0.06f;
constexpr float kLedgeRise = 0.18f;
constexpr float kRingRise = 1.0f / 3;

struct TabImages {
  const char* unselected;
  const char* ring;
};

// By Tab.
constexpr TabImages kTabImages[] = {
    {"MyPuzzleDown.png", "MyPuzzleRing.png"},
    {"CategoriesDown.png", "CategoriesRing.png"},
    {"DPDown.png", "DPRing.png"},
};

Ref<Sprite> lookOf(const TabImages& images, bool selected) {
  if (!selected) return Sprite::create(images.unselected);
  const auto look = Sprite::create("SelectedUp.png");
  look->add(Sprite::create(images.ring), {.at = look->size().at(0.5f, 1)});
  return look;
}

}  // namespace

Ref<TabBar> TabBar::create(Tab selected, const Callbacks& callbacks) {
  return std::make_shared<TabBar>(selected, callbacks);
}

TabBar::TabBar(Tab selected, const Callbacks& callbacks) : tab_(Sprite::measure("SelectedUp.png")) {
  const float foot = std::max(ui::topOffset() / 2, screen::visibleRect().y);
  // With the foot at 0 and tabs 100 high, the middle is at 62, ledgeTop() gives 130 and top()
  // about 145.
  middle_ = foot + (2 * kHeaderUnit + 0.5f) * tab_.height;
  addLedge();

  Menu::Items tabs;
  for (const Tab tab : {kMyPuzzles, kCategories, kDaily}) {
    tabs.push_back(ui::button(lookOf(kTabImages[tab], tab == selected), callbacks[tab]));
  }
  const float width = screen::size().width;
  // At a width of 1000 with tabs 200 wide the gap is 40, so the row takes 680 and leaves 160 at
  // either side.
  add(Menu::row(tabs, 0.2f * (width - 4 * tab_.width)), {.at = Vec2{width / 2, middle_}});
}

// The tabs would be hard to read over pictures.
void TabBar::addLedge() {
  Sprite* ledge = add(Sprite::create("TopTray.png"), {.anchor = anchor::kBottomLeft});
  ledge->setFlippedY(true);
  ledge->setSize({screen::size().width, ledgeTop()});
}

float TabBar::ledgeTop() const { return middle_ + (0.5f + kLedgeRise) * tab_.height; }

float TabBar::top() const { return middle_ + (0.5f + kRingRise) * tab_.height; }
