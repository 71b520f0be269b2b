/*
 * Checks how the view manager switches screens, stacks popups and routes the back key. Probe
 * screens write each call they receive, with their view number, into one shared list, which the
 * fixture clears once the level screen is showing. The tests then compare that list exactly, so an
 * extra or misplaced call fails as well as a lost one. In the expected texts 17 is the level
 * screen.
 */
#include <gmock/gmock.h>

#include "core/LoadingView.h"
#include "core/services/GlobalSettingManager.h"
#include "core/services/LanguageManager.h"
#include "core/views/MessagePopupView.h"
#include "core/views/Ui.h"
#include "engine/scene/Input.h"
#include "support/Player.h"

using namespace engine;
using namespace testing;

namespace {

std::vector<std::string> calls;

// A screen that is one big button, and notes what is done to it.
struct Probe : BaseView {
  explicit Probe(int number) : name(std::to_string(number)) {
    // The button covers the whole screen, so a tap that no popup takes is noted wherever it lands.
    add(Menu::create({MenuItem::create(Sprite::spacer(size()), [this](Node*) { note("tap"); })}));
    setVisible(false);
  }
  void LoadDataInUI() override { note("load"); }
  void UpdateDataInUI() override { note("update"); }
  void AnimateUIElements() override { note("animate"); }
  void UnLoadUITasks() override { note("unload"); }
  void PreparePopupOpen() override { note("covered"); }
  void PreparePopupClose() override { note("uncovered"); }
  void note(const std::string& call) const { calls.push_back(call + " " + name); }

  std::string name;
};

struct SmallPopup : BaseSmallPopupView {
  explicit SmallPopup(_viewtypes type) : BaseSmallPopupView(type) {}
};

// The launched game, with probes in place of the views that loading would create.
class Views : public Test {
 protected:
  void SetUp() override {
    // Must come before the views are registered, so that loading does not go on to create its own.
    LoadingManager::GetInstance()->SetLoadingState(kLoadingIdle);
    LanguageManager::getInstance()->Initialize();
    for (int type = kViewFTUELaunch; type <= kViewGameCompleted; ++type) {
      // Leaves one type without a view, which the first test needs to see requests for it refused.
      if (type != kViewSettings) views.registerView(_viewtypes(type), createNode<Probe>(type));
    }
    for (const auto type : {kViewRatingPopup, kViewPromoPopup}) views.registerView(type, createNode<SmallPopup>(type));
    const auto message = MessagePopupView::create();
    views.registerView(kViewMessagePopup, message);
    GlobalSettingManager::getInstance()->SetCustomMessagePopup(message.get());
    views.switchView(kViewLevel);
    // The switch above has already noted calls, which must not count in a test.
    calls.clear();
  }

  support::Player player{{.load = false}};
  ViewManager& views = player.views();
};

TEST_F(Views, SwitchingUnloadsOneScreenAndLoadsTheNext) {
  EXPECT_FALSE(views.switchView(kViewSettings));
  EXPECT_FALSE(views.showPopupView(kViewSettings));
  EXPECT_FALSE(views.closePopupView(kViewSettings));
  EXPECT_THAT(calls, IsEmpty());

  views.switchView(kViewQuest);
  // Asking for the screen that is already showing is not ignored: it is unloaded and loaded again,
  // which accounts for the last four calls.
  views.switchView(kViewQuest);

  EXPECT_THAT(calls, ElementsAre("unload 17", "load 24", "update 24", "animate 24", "unload 24", "load 24", "update 24",
                                 "animate 24"));
  EXPECT_FALSE(player.isOpen(kViewLevel));
  EXPECT_TRUE(player.isOpen(kViewQuest));
}

TEST_F(Views, TheBackKeyRoutesByScreen) {
  struct Route {
    int from, to;
    bool asksToExit = false;
  };
  // Four screens stay and ask about leaving, the next ones lead back to 17 or 18, and the last
  // three neither move nor ask.
  const Route routes[] = {{14, 14, true}, {15, 15, true}, {17, 17, true}, {18, 18, true}, {19, 17}, {21, 17}, {23, 17},
                          {25, 17},       {20, 18},       {22, 18},       {24, 24},       {26, 26}, {11, 11}};
  for (const Route& route : routes) {
    views.switchView(_viewtypes(route.from));
    player.pressBack();
    EXPECT_EQ(player.screen(), route.to) << route.from;
    EXPECT_EQ(player.sees("Exit Tarn Whistle"), route.asksToExit) << route.from;
    // Were the question left open, the next press would close it instead of being routed. Where
    // none is open the call merely returns false.
    views.closePopupView(kViewMessagePopup);
  }
}

TEST_F(Views, OnlyTheReleaseOfTheBackKeyClicksAndActs) {
  views.switchView(kViewSublevel);
  input::keyDown(input::Key::kBack);
  input::keyUp(input::Key::kOther);
  EXPECT_EQ(player.screen(), kViewSublevel);
  EXPECT_THAT(player.takeSounds(), IsEmpty());

  input::keyUp(input::Key::kBack);
  EXPECT_EQ(player.screen(), kViewLevel);
  EXPECT_THAT(player.takeSounds(), ElementsAre("effect sounds/sfx/click.mp3"));
}

// The rating popup is created before the promotion, so opening it last must raise it.
TEST_F(Views, TheBackKeyClosesThePopupsFromTheTopDownBeforeItAsksToLeave) {
  views.showPopupView(kViewPromoPopup);
  views.showPopupView(kViewRatingPopup);
  for (const auto top : {kViewRatingPopup, kViewPromoPopup}) {
    EXPECT_EQ(views.popupInSlot(), views.view(top));
    player.pressBack();
    EXPECT_FALSE(player.isOpen(top));
    // One press does one thing: closing a popup must not also bring up the question about leaving.
    EXPECT_FALSE(player.sees("Exit Tarn Whistle"));
  }
  EXPECT_EQ(views.popupInSlot(), nullptr);

  player.pressBack();
  EXPECT_TRUE(player.sees("Exit Tarn Whistle"));
}

TEST_F(Views, ThePopupOpenedLastTakesTheTouchesAndAnyMayCloseBeneathIt) {
  views.showPopupView(kViewPromoPopup);
  views.showPopupView(kViewRatingPopup);
  // Lets the opening animation end, so the close button has reached the place where it is tapped.
  player.wait(0.3f);
  player.tapImage("PopupCloseButton.png");
  EXPECT_FALSE(player.isOpen(kViewRatingPopup));
  EXPECT_EQ(views.popupInSlot(), views.view(kViewPromoPopup));

  views.showPopupView(kViewRatingPopup);
  EXPECT_FALSE(views.closePopupView(kViewMessagePopup));
  // Closing the lower popup must leave the upper one open and still in the slot.
  EXPECT_TRUE(views.closePopupView(kViewPromoPopup));
  EXPECT_TRUE(player.isOpen(kViewRatingPopup));
  EXPECT_EQ(views.popupInSlot(), views.view(kViewRatingPopup));
  // The screen is told of each opening and closing, even while another popup still covers it.
  // Three openings and two closings make five entries, and the refused closing adds none.
  EXPECT_THAT(calls, ElementsAre("covered 17", "covered 17", "uncovered 17", "covered 17", "uncovered 17"));
}

TEST_F(Views, AnOpenPopupTakesEveryTouchUntilItIsClosed) {
  const Vec2 outsideFrame{5, 5};
  auto& popup = player.view<SmallPopup>(kViewRatingPopup);
  views.showPopupView(kViewRatingPopup);
  player.wait(0.1f);
  // The opening overshoots the final size, and a tenth of a second in it is near its peak.
  EXPECT_NEAR(popup.scale().x, 1.1f, 0.02f);
  player.wait(0.15f);
  player.tap(outsideFrame);

  popup.setCanClosePopup(false);
  player.tapImage("PopupCloseButton.png");
  player.pressBack();
  EXPECT_TRUE(popup.isVisible());

  popup.setCanClosePopup(true);
  player.tapImage("PopupCloseButton.png");
  player.tap(outsideFrame);
  // The first tap at this point left no entry because the popup took it; the same tap after
  // closing gets through to the screen.
  EXPECT_THAT(calls, ElementsAre("covered 17", "uncovered 17", "tap 17"));
}

}  // namespace
