/*
 * Drives the scene graph, its actions, timers and touches by hand, on a frame of 400 by 800 pixels
 * and with steps of a sixtieth of a second. Callbacks and listeners append their names to one
 * list, heard, whose order the tests then compare. World coordinates have y pointing up while
 * pixels count down from the top, so the touch helpers convert their points.
 */
#include <gmock/gmock.h>

#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/system/Clock.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Allows for rounding in float arithmetic; tests that demand an exact end compare with == instead.
MATCHER_P2(IsNear, x, y, "") { return (arg - Vec2(x, y)).length() < 0.01f; }

class Scene : public testing::Test {
 protected:
  // Notes what it hears under its name.
  struct Listener : Node {
    Listener(Scene& test, std::string name, TouchMode mode) : test(test), name(std::move(name)) { setTouchMode(mode); }
    bool onTouchBegan(const Touch&) override { return note(" began"); }
    void onTouchMoved(const Touch& touch) override {
      note(" moved");
      if (endsOnMove) input::endTouch(touch);
    }
    void onTouchEnded(const Touch&) override { note(" ended"); }
    // The comma yields true, so that onTouchBegan, which returns this, accepts the touch and the
    // listener hears the rest of it.
    bool note(const char* what) { return test.heard.push_back(name + what), true; }

    Scene& test;
    std::string name;
    bool endsOnMove = false;
  };

  // Clock, screen and stage are shared by the whole process, so each test sets them anew.
  Scene() {
    clock::setTime(0);
    screen::setFrameSize({400, 800});
    stage::setScene(root);
  }

  Ref<Listener> listener(const char* name, TouchMode mode) { return std::make_shared<Listener>(*this, name, mode); }
  std::function<void()> note(const char* text) {
    return [this, text] { heard.push_back(text); };
  }
  Ref<MenuItem> item(const char* name, Size size = {100, 50}) {
    return MenuItem::create(Sprite::solid(size, kWhite), [this, name](Node*) { heard.push_back(name); });
  }

  static void frames(int count) {
    while (count-- > 0) stage::advance(1 / 60.0f);
  }
  static void tap(Vec2 world) {
    input::touchDown(0, screen::toPixel(world));
    input::touchUp(0, screen::toPixel(world));
  }
  // Leaves the finger down, so the caller must lift it. One frame passes before each move, which
  // gives the drag a speed.
  static void drag(Vec2 from, Vec2 by, int steps) {
    input::touchDown(0, screen::toPixel(from));
    for (int step = 1; step <= steps; ++step) {
      frames(1);
      input::touchMove(0, screen::toPixel(from + by * step / steps));
    }
  }

  const Ref<Node> root = Node::create();
  std::vector<std::string> heard;
};

TEST_F(Scene, TheDesignSizeCoversTheFrameAndIsCroppedEvenly) {
  // Covering needs the larger of 400/200 = 2 and 800/500 = 1.6. At scale 2 only 800/2 = 400 of the
  // 500 units show, so 50 are cut off below and 50 above.
  screen::setDesignSize({200, 500});

  EXPECT_EQ(screen::visibleRect(), (Rect{0, 50, 200, 400}));
  EXPECT_THAT(screen::toWorld({0, 0}), IsNear(0, 450));
  EXPECT_THAT(screen::toPixel({200, 50}), IsNear(400, 800));
}

TEST_F(Scene, SpritesTurnClockwiseAboutTheirAnchorAndLayersLieByTheirCorner) {
  Sprite* sprite = root->add(Sprite::solid({40, 20}, kWhite), {.at = Vec2{100, 100}, .anchor = anchor::kLeft});
  sprite->setRotation(90);
  // The point lies 40 to the right of the anchor; a clockwise quarter turn puts it 40 below, at
  // (100, 60).
  EXPECT_THAT(sprite->toWorld({40, 10}), IsNear(100, 60));
  EXPECT_THAT(sprite->toLocal({100, 60}), IsNear(40, 10));

  Layer* layer = root->add(std::make_shared<Layer>(), {.at = Vec2{10, 20}});
  EXPECT_THAT(layer->toWorld({}), IsNear(10, 20));
  layer->setScale(2);
  // The middle of the frame stays at (210, 420) at scale 2, so a layer is placed by its corner but
  // scales about its middle.
  EXPECT_THAT(layer->toWorld({200, 400}), IsNear(210, 420));
}

TEST_F(Scene, ASequenceKeepsItsTimeAcrossStepsAndEndsExactly) {
  Node* node = root->add(Node::create());
  node->setVisible(false);
  node->setRotation(270);
  // The parts last 0.025 + 0.15 + 0.025 = 0.2 seconds, 12 frames, as the pair takes as long as its
  // longer member. The delay ends in mid-frame, and the time left over must go to the next step or
  // the end would slip. The hidden node runs its actions all the same.
  node->run(act::sequence({act::delay(0.025f), act::together({act::moveTo(0.075f, {30, 0}), act::rotateTo(0.15f, 0)}),
                           act::bezierTo(0.025f, {0, 90}, {90, 90}, {7, 9}), act::call(note("done"))}));

  frames(6);
  EXPECT_THAT(node->position(), IsNear(30, 0));
  // Half of the 0.15 seconds has passed. The turn takes the short way, from 270 as -90 up to 0,
  // and so stands at -45.
  EXPECT_NEAR(node->rotation(), -45, 0.01f);
  frames(5);
  EXPECT_THAT(heard, IsEmpty());
  frames(1);
  EXPECT_THAT(heard, ElementsAre("done"));
  EXPECT_EQ(node->position(), (Vec2{7, 9}));
  EXPECT_FALSE(node->hasActions());
}

TEST_F(Scene, ATaggedActionReplacesItsPredecessorAndAnEndlessOneGoesOn) {
  Node* node = root->add(Node::create());
  node->run(act::forever(act::rotateBy(0.1f, 30)));
  node->run(act::moveBy(1, {100, 0}), 7);
  // The same tag drops the first move before it has advanced, so x stays 0. The untagged rotation
  // is untouched: ten rounds of 30 give 300.
  node->run(act::moveBy(1, {0, 100}), 7);
  frames(60);

  EXPECT_THAT(node->position(), IsNear(0, 100));
  EXPECT_NEAR(node->rotation(), 300, 0.1f);
}

TEST_F(Scene, TimersKeepTheirBeatAndAOneShotMayRenewItself) {
  const std::function<void()> renew = [&] {
    heard.push_back("step");
    // Renewed with no delay from within its own callback, the timer must wait for the next frame,
    // or a single frame would never end.
    root->after(0, "step", renew);
  };
  root->after(0, "step", renew);
  frames(3);
  root->cancelTimer("step");
  EXPECT_EQ(heard.size(), 3u);

  heard.clear();
  root->every(0.5f, "beat", note("beat"));
  frames(20);
  // Setting the same timer again keeps its beat: 20 + 40 frames make one second and two beats.
  // Starting over would leave 40 frames, enough for one, and a second timer beside the first would
  // add a third.
  root->every(0.5f, "beat", note("beat"));
  frames(40);
  EXPECT_THAT(heard, ElementsAre("beat", "beat"));
}

TEST_F(Scene, ACallbackThatRemovesItsNodeEndsAllThatRunsOnAndBeneathIt) {
  Node* node = root->add(Node::create());
  // After the first call the node is gone from the scene, so the rest of its sequence, its timer
  // and the action of its child must not run.
  node->run(act::sequence({act::call([node] { node->removeFromParent(); }), act::call(note("same action"))}));
  node->after(0, "timer", note("timer"));
  node->add(Node::create())->run(act::call(note("child")));
  frames(2);

  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(root->children(), IsEmpty());
}

TEST_F(Scene, TouchesGoInReverseDrawingOrderUntilOneIsSwallowed) {
  Node* parent = root->add(listener("parent", TouchMode::kSwallow));
  parent->add(listener("behind", TouchMode::kShare), {.z = -1});
  parent->add(listener("top", TouchMode::kShare), {.z = 2});
  // Touches go to top, child and parent, which swallows them before they reach the listener drawn
  // behind it. On the first move child ends the touch, so parent hears the end but no move, and
  // the later move and lift reach nobody.
  parent->add(listener("child", TouchMode::kShare), {.z = 1})->endsOnMove = true;
  root->add(listener("hidden", TouchMode::kSwallow))->setVisible(false);

  drag({10, 10}, {50, 0}, 2);
  input::touchUp(0, {});

  EXPECT_THAT(heard, ElementsAre("top began", "child began", "parent began", "top moved", "child moved", "top ended",
                                 "child ended", "parent ended"));
}

TEST_F(Scene, AMenuActivatesTheItemUnderTheFingerAtRelease) {
  const Ref<MenuItem> left = item("left"), right = item("right");
  Menu* menu = root->add(Menu::row({left, right}, 20), {.at = Vec2{200, 100}});
  // Two items of 100 with a gap of 20 make 220, so the row starts at 200 - 110 = 90. The right
  // item starts at 210, which puts the inner one at (300, 275), well outside its parent's bounds.
  EXPECT_THAT(left->worldBounds().origin(), IsNear(90, 75));
  left->image()->setVisible(false);
  right->image()->add(Menu::column({item("inner", {20, 20})}), {.at = Vec2{90, 200}});

  tap({100, 100});
  // Falls in the gap between 190 and 210 and activates nothing.
  tap({200, 100});
  tap({300, 275});
  drag({100, 100}, {150, 0}, 3);
  input::touchUp(0, screen::toPixel({250, 100}));
  EXPECT_THAT(heard, ElementsAre("left", "inner", "right"));
  EXPECT_FALSE(left->image()->isVisible());

  heard.clear();
  input::touchDown(0, screen::toPixel({100, 100}));
  // Hiding the menu during a press drops that press, and the inner menu beneath it stops answering
  // too.
  menu->setVisible(false);
  input::touchUp(0, screen::toPixel({100, 100}));
  tap({300, 275});
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Scene, AButtonEndsATouchOnlyWhenItIsLiftedOnIt) {
  std::vector<TouchPhase> phases;
  root->add(Button::create("", [&](Node*, TouchPhase phase) { phases.push_back(phase); }))->setSize({100, 100});

  tap({10, 10});
  drag({10, 10}, {200, 0}, 1);
  input::touchUp(0, screen::toPixel({210, 10}));

  using enum TouchPhase;
  EXPECT_THAT(phases, ElementsAre(kBegan, kEnded, kBegan, kMoved, kCancelled));
}

TEST_F(Scene, AScrollViewOpensAtItsTopRunsOnAndSpringsBack) {
  ScrollView* view = root->add(ScrollView::create({400, 300}), {.at = Vec2{200, 700}, .anchor = anchor::kTop});
  view->setContentHeight(1000);
  // The view spans y 400 to 700 and opens with content height 1000 at its top, so content y is
  // world y plus 300. The first item is at 650; the other lands at 300, below the view, and must
  // not react.
  view->content()->add(Menu::create({item("first")}), {.at = Vec2{100, 950}});
  view->content()->add(Menu::create({item("clipped")}), {.at = Vec2{100, 600}});
  tap({100, 650});
  tap({100, 300});
  EXPECT_THAT(heard, ElementsAre("first"));

  drag({300, 450}, {0, 100}, 10);
  // The finger rests before it lifts, so the view stays at the dragged 100.
  frames(20);
  input::touchUp(0, screen::toPixel({300, 550}));
  frames(30);
  EXPECT_NEAR(view->offset(), 100, 0.01f) << "a finger that rested flings nothing";

  drag({300, 450}, {0, 200}, 4);
  input::touchUp(0, screen::toPixel({300, 650}));
  float farthest = 0;
  for (int frame = 0; frame < 180; ++frame, frames(1)) farthest = std::max(farthest, view->offset());
  // The offset can rest at 1000 - 300 = 700 at most. A quick flick must overshoot that and then
  // return to it exactly.
  EXPECT_GT(farthest, 710);
  EXPECT_FLOAT_EQ(view->offset(), 700);
}

}  // namespace
