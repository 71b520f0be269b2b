/*
 * Plays through the popups that all screens share: the message box, the wait popup and the toasts.
 * The tests tap, press back or fire events on a simulated player, let time pass, and then read the
 * texts on show. The message popup is one shared object, so its texts and callbacks have to be set
 * before it is opened.
 */
#include <gmock/gmock.h>

#include "core/services/GlobalSettingManager.h"
#include "core/views/MessagePopupView.h"
#include "engine/app/Application.h"
#include "support/Player.h"

using namespace testing;

namespace {

class SharedPopups : public Test {
 protected:
  // A view must be showing before the tests press back or open a popup over it.
  void SetUp() override { player.views().switchView(kViewFTUELaunch); }

  void openMessage() {
    player.views().showPopupView(kViewMessagePopup);
    player.wait(0.25f);
  }

  support::Player player;
  GlobalSettingManager& shared = *GlobalSettingManager::getInstance();
  MessagePopupView& message = *shared.GetCustomMessagePopup();
};

TEST_F(SharedPopups, OnlyYesToTheExitQuestionEndsTheApp) {
  // The button, the back key and the close cross must all close the question without quitting. The
  // question is opened anew for each.
  const std::function<void()> refusals[] = {[&] { player.tapText("No"); }, [&] { player.pressBack(); },
                                            [&] { player.tapImage("PopupCloseButtonSmall.png"); }};
  for (const auto& refuse : refusals) {
    player.pressBack();
    player.wait(0.25f);
    ASSERT_TRUE(player.sees("Are you sure you want to exit the app ?"));
    refuse();
    EXPECT_FALSE(player.isOpen(kViewMessagePopup));
    EXPECT_FALSE(engine::app::hasQuit());
  }

  // Yes comes last because the checks above need the app not to have quit.
  player.pressBack();
  player.tapText("Yes");
  EXPECT_TRUE(engine::app::hasQuit());
}

TEST_F(SharedPopups, AnAnswerMayOpenTheNextMessage) {
  const std::string reply = "An answer long enough to live on the heap";
  // The callback replaces the popup's callbacks while it is itself running and then uses its
  // captured text. If that destroyed the running callback, the long text on the heap would be gone
  // by the second call. The popup opened here must also stay open once the answer is handled.
  const auto onYes = [this, reply] {
    message.SetParams("", "", true, {}, {});
    message.SetParams("", reply, true);
    player.views().showPopupView(kViewMessagePopup);
  };
  message.SetParams("Title", "Question", true, onYes, {});
  openMessage();

  player.tapText("Yes");

  // The reply was set with an empty title, which leaves the earlier title in place.
  EXPECT_THAT(player.texts(), ElementsAre("Title", reply));
}

TEST_F(SharedPopups, AHiddenCloseButtonCannotBeTapped) {
  message.SetParams("Title", "Text", true);
  openMessage();
  // The position is taken while the button is visible, so the later tap lands exactly where it
  // was.
  const engine::Vec2 corner = support::centreOf(player.image("PopupCloseButtonSmall.png"));

  message.SetParams("Title", "Text", false);
  player.tap(corner);

  EXPECT_TRUE(player.isOpen(kViewMessagePopup));
}

TEST_F(SharedPopups, TheWaitPopupsDotsGoOnWhereTheyStopped) {
  const auto afterBeat = [&] {
    player.wait(0.5f);
    return player.texts();
  };
  // The popup is asked for twice but hidden once, and that one request must close it.
  fireEvent(EventShowWait());
  fireEvent(EventShowWait());
  player.wait(0.1f);
  EXPECT_THAT(player.texts(), ElementsAre("Loading", "..."));
  EXPECT_THAT(afterBeat(), ElementsAre("Loading", "."));
  EXPECT_THAT(afterBeat(), ElementsAre("Loading", ".."));

  fireEvent(EventHideWait());
  EXPECT_THAT(afterBeat(), IsEmpty());

  shared.SetLoginType(kLoginSocial);
  fireEvent(EventShowWait());
  EXPECT_NEAR(player.image("Hourglass1.png")->rotation(), 360, 0.1);
  player.wait(0.1f);
  // The dots stopped at two, so the next beat shows three. A popup that started afresh would show
  // one dot here, as it did after the first beat above.
  EXPECT_THAT(afterBeat(), ElementsAre("Loading FB", "..."));
  EXPECT_THAT(afterBeat(), ElementsAre("Loading FB", "."));
}

TEST_F(SharedPopups, ToastsTakeTurnsWithAPauseBetween) {
  const auto afterBeat = [&] {
    player.wait(2.5f);
    return player.texts();
  };
  // Toasts without a title or without text are dropped, so only three are queued.
  for (const char* title : {"first", "", "second", "third"}) shared.ShowToastMessage(title, "text");
  shared.ShowToastMessage("no text", "");
  player.wait(0.1f);

  // One beat is 2.5 seconds: the first toast is on show after one, the pause falls at the second,
  // and the next toast is up by the third.
  EXPECT_THAT(afterBeat(), UnorderedElementsAre("first", "text"));
  EXPECT_THAT(afterBeat(), IsEmpty());
  EXPECT_THAT(afterBeat(), Contains("second"));

  // Switching toasts off removes the one on show at once and holds back the queue. Switching them
  // on again continues with the third, and the interrupted second does not return.
  shared.EnableToastMessage(false);
  EXPECT_THAT(player.texts(), IsEmpty());
  EXPECT_THAT(afterBeat(), IsEmpty());

  shared.EnableToastMessage(true);
  EXPECT_THAT(afterBeat(), Contains("third"));
  EXPECT_THAT(afterBeat(), IsEmpty());
  EXPECT_THAT(afterBeat(), IsEmpty());
}

}  // namespace

// A second failure while the notice of the first is on show keeps it up its full time, so that it is seen after both.
TEST(NotSavedNotice, AskedAgainWhileOnShowItStaysItsFullTimeFromThen) {
  support::Player player;
  GlobalSettingManager& shared = *GlobalSettingManager::getInstance();
  shared.ShowNotSavedToast();
  player.waitUntil([&] { return player.sees("Not Saved"); }, 3);
  // The second request comes 2 seconds into the notice. It is still up 2 seconds later and gone
  // after one more, so its time runs from the latest request and ends within 3 seconds.
  player.wait(2);
  shared.ShowNotSavedToast();
  player.wait(2);
  EXPECT_TRUE(player.sees("Not Saved"));
  player.wait(1);
  EXPECT_FALSE(player.sees("Not Saved"));
  // The long wait would reveal a second notice if the repeated request had been queued instead of
  // extending the first.
  player.wait(6);
  EXPECT_FALSE(player.sees("Not Saved")) << "it was shown once more";
}
