/*
 * Runs buttons, list menus, delayed callbacks, the command queue and a few drawing helpers in a
 * live scene. Buttons from the fixture append their letter to one string, which thus shows which
 * presses acted and in what order. Many checks depend on whether a wait ends before or after a
 * button's bounce, so the waiting times belong to what is tested.
 */
#include <gmock/gmock.h>

#include "core/services/GlobalSettingManager.h"
#include "core/services/ProcessingManager.h"
#include "core/views/CallbackDelayed.h"
#include "core/views/CustomParticleSystemQuad.h"
#include "core/views/CustomText.h"
#include "core/views/LineContainer.h"
#include "core/views/Ui.h"
#include "core/views/ViewManager.h"
#include "engine/graphics/Capture.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/ScrollView.h"
#include "support/Player.h"

using namespace engine;
using namespace testing;
using support::centreOf;

namespace {

class Widgets : public Test {
 protected:
  void SetUp() override { player.views().switchView(kViewFTUELaunch); }

  engine::Ref<MenuItem> button(char name) {
    return ui::button(Sprite::solid({100, 100}, kWhite), [this, name](Node*) { done += name; });
  }

  support::Player player;
  Node& scene = *stage::scene();
  std::string done;
};

TEST_F(Widgets, AButtonClicksAtOnceAndActsAfterItsBounce) {
  const auto item = button('a');
  scene.add(Menu::create({item}));
  // Empties the record of sounds, so that the clicks compared below come from the two presses
  // alone.
  player.takeSounds();

  // The presses fall at about 0 and 0.08 seconds and the loop ends at 0.16, before either has
  // acted. At 0.23 the first has acted, and at 0.33 both have: a second press during the bounce
  // neither replaces nor restarts the first.
  for (int press = 0; press < 2; ++press, player.wait(0.08f)) {
    player.touchDown(centreOf(item.get()));
    player.touchUp(centreOf(item.get()));
  }
  EXPECT_THAT(player.takeSounds(), ElementsAre("effect sounds/sfx/click.mp3", "effect sounds/sfx/click.mp3"));
  EXPECT_EQ(done, "");
  player.wait(0.07f);
  EXPECT_EQ(done, "a");
  player.wait(0.1f);
  EXPECT_EQ(done, "aa");
  EXPECT_EQ(item->scale().x, 1);

  item->setEnabled(false);
  // Activates the item directly, without a touch, so the refusal has to come from the item itself.
  item->activate();
  EXPECT_FALSE(item->hasActions());
  EXPECT_THAT(player.takeSounds(), IsEmpty());
}

TEST_F(Widgets, APressLapsesWhenItsButtonGoesFromViewDuringTheBounce) {
  const auto item = button('a');
  Node* menu = scene.add(Menu::create({item}));

  player.touchDown(centreOf(item.get()));
  player.touchUp(centreOf(item.get()));
  // Hides the menu and not the item, so the item has to notice that something above it has gone
  // from view.
  menu->setVisible(false);
  player.wait(0.3f);

  EXPECT_EQ(done, "");
  EXPECT_EQ(item->scale().x, 1);
}

// As when a tap on the screen beneath opens again, within the bounce, a popup whose close button was just pressed.
TEST_F(Widgets, APressLapsesWhenItsPopupClosesAndOpensAgainDuringTheBounce) {
  ViewManager& views = player.views();
  BaseView& popup = *views.view(kViewMessagePopup);
  const auto item = button('a');
  popup.add(Menu::create({item}), {.at = popup.size().centre(), .z = 5});
  views.showPopupView(kViewMessagePopup);
  player.wait(0.3f);

  // The second round leaves the popup open and must act. That shows the first press lapsed because
  // of the reopening, and that it does not arrive late either.
  for (const bool reopened : {true, false}) {
    player.touchDown(centreOf(item.get()));
    player.touchUp(centreOf(item.get()));
    if (reopened) {
      views.closePopupView(kViewMessagePopup);
      views.showPopupView(kViewMessagePopup);
    }
    player.wait(0.3f);
    EXPECT_EQ(done, reopened ? "" : "a");
  }
}

TEST_F(Widgets, AListMenuDropsAPressOnlyWhenTheFingerStraysOnBothAxes) {
  const auto a = button('a');
  // The items are 100 wide and touch each other, so an offset of 100 ends at the centre of the
  // second one.
  scene.add(CustomMenu::createWithArraySpecial({a, button('b')}))->alignHorizontally(0);
  const Vec2 start = centreOf(a.get());

  // The limit lies between 2.9 and 3.1 on each axis. 200 down with 2.9 sideways still acts, while
  // 3.1 on both axes drops the press. A dropped press stays dropped when the finger returns to its
  // start, and the last case shows that the next press begins anew.
  const std::pair<std::vector<Vec2>, std::string> cases[] = {
      {{{100, 0}}, "a"},  // lifted over the other item
      {{{2.9f, -200}}, "a"}, {{{3.1f, -3.1f}}, ""}, {{{-20, 20}, {0, 0}}, ""}, {{{0, 0}}, "a"},
  };
  for (const auto& [way, expected] : cases) {
    done.clear();
    player.touchDown(start);
    for (const Vec2 offset : way) player.touchMove(start + offset);
    EXPECT_FALSE(a->isSelected());
    player.touchDown(start, 1);  // a second finger changes nothing
    player.touchUp(start, 1);
    player.touchUp(start + way.back());
    player.wait(0.25f);
    EXPECT_EQ(done, expected) << way[0].x << ", " << way[0].y;
  }
}

TEST_F(Widgets, ADragOnAListMenuScrollsTheListBeneath) {
  auto* list = scene.add(ScrollView::create({640, 800}), {.at = Vec2{}, .anchor = anchor::kBottomLeft});
  // With 200 more than the height of the view, the list has room to follow the drag of 100.
  list->setContentHeight(1000);
  const auto item = button('a');
  list->content()->add(CustomMenu::createWithArraySpecial({item}));

  // Starts on the button and moves beyond the limit on both axes, so the menu gives the press up
  // and the list may use the movement.
  player.drag(centreOf(item.get()), centreOf(item.get()) + Vec2{10, 100});

  EXPECT_GT(list->offset(), 50);
}

TEST_F(Widgets, ADelayedCallbackComesAfterHalfASecondAndLeavesNothingBehind) {
  const auto nodes = scene.children().size();
  CallbackDelayed::create()->Start([&](std::string text, bool flag) { done = flag ? text : "?"; }, "shared", true);
  // A callback that is empty must not be called when its time comes.
  CallbackDelayed::create()->Start({}, "", false);

  player.wait(0.45f);
  EXPECT_EQ(done, "");
  player.wait(0.1f);
  EXPECT_EQ(done, "shared");
  EXPECT_EQ(scene.children().size(), nodes);
}

TEST_F(Widgets, TheHiddenProcessingViewDrainsTheCommandsEveryFiveSeconds) {
  struct Command : IBaseCommand {
    explicit Command(std::function<void()> work) : work(std::move(work)) {}
    // The comma runs the work and then answers false. That answer does not stop the queue, as the
    // commands behind it still run.
    bool Execute() override { return work(), false; }
    std::function<void()> work;
  };
  auto* queue = ProcessingManager::getInstance();
  const auto add = [&](std::function<void()> work) { queue->AddCommand(std::make_unique<Command>(work)); };
  // This command adds another while the queue is being drained. The new one goes behind 'b' and
  // still runs in the same pass, hence "bc"; the null between them must do no harm.
  add([&] { add([&] { done += 'c'; }); });
  queue->AddCommand(nullptr);
  add([&] { done += 'b'; });

  player.waitUntil([&] { return !done.empty(); }, 5.1f);
  EXPECT_EQ(done, "bc");
  EXPECT_FALSE(queue->ProcessCommands());

  add([&] { done += 'd'; });
  // The waits end at 4.9 and 5.1 seconds after the last pass, one on each side of the interval.
  player.wait(4.9f);
  EXPECT_EQ(done, "bc");
  player.wait(0.2f);
  EXPECT_EQ(done, "bcd");
}

TEST_F(Widgets, AScaledCopyOfASpriteStaysUpright) {
  constexpr Color kRed{255, 0, 0}, kBlue{0, 0, 255};
  // Red above blue in a single column, so a copy that was turned upside down would swap the two
  // colours.
  const auto sprite = Sprite::create(Texture::create({.width = 1, .height = 2, .pixels = {kRed, kBlue}}));
  const auto* shared = GlobalSettingManager::getInstance();
  // With nothing to scale, the sprite itself comes back and not a copy.
  EXPECT_EQ(shared->GetScaledSpriteFromSprite(sprite, {1, 1}), sprite);

  const auto copy = shared->GetScaledSpriteFromSprite(sprite, {8, 16});

  // The factors apply to each side: 1 * 8 = 8 and 2 * 16 = 32. The colours then meet at row 16,
  // far from the rows 2 and 29 read below.
  ASSERT_EQ(copy->size(), (Size{8, 32}));
  copy->setPosition(copy->size().centre());
  const Image picture = renderToImage(*copy, 8, 32);
  EXPECT_EQ(picture.at(4, 2), kRed);
  EXPECT_EQ(picture.at(4, 29), kBlue);
}

TEST_F(Widgets, TheWidgetsThatNoScreenUsesWork) {
  const auto text = CustomText::create("i", "fonts/arial.ttf", 20);
  text->setString("a longer text");
  EXPECT_EQ(text->children().at(0)->size(), text->size());

  auto* line = scene.add(LineContainer::create());
  line->setLineType(LineContainer::kDotted);
  line->setPivot({10, 10});
  line->setTip({50, 10});
  line->setLineLength(40);
  player.step(2);
  const Image dots = renderToImage(*line, 60, 20);
  // Dots are expected at 10, 30 and 50, where the remainder by 20 is 10, and gaps at 20 and 40,
  // where it is 0.
  for (int x = 10; x <= 50; x += 10) EXPECT_EQ(dots.at(x, 10).a, x % 20 ? 255 : 0) << x;

  using Sparks = CustomParticleSystemQuad;
  const std::string definition = "particles/firework1.plist";
  auto* sparks = scene.add(Sparks::create(Sparks::kFlickering, definition, "Music.png", "Sound.png", 5, 2, 1));
  // Compares with a fresh load of the same definition, so the doubling is checked whatever speed
  // the file gives.
  EXPECT_EQ(sparks->emitter().speed.base, 2 * Particles::create(definition)->emitter().speed.base);
  sparks->resetSystem();
  player.wait(0.25f);
  sparks->stopSystem();
  player.wait(0.1f);
  EXPECT_EQ(sparks->emitter().texture->name(), "Sound.png");
}

}  // namespace
