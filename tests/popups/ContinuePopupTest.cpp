/*
 * Checks that each way out of the continue popup closes it, and that only its two labelled buttons
 * send an answer, after the popup has closed.
 */
#include "Fixture.h"

namespace {

// Notes each answer, and whether the popup was still open when it came.
struct ContinuePopup : Popups {
  void note(std::string answer) { answers.push_back(player.isOpen(kViewChooseContinuePopup) ? "too early" : answer); }
  void onContinue(EventLoadExistingPuzzle*) { note("continue"); }
  void onNew(EventLoadNewGamePuzzle*) { note("new"); }

  std::vector<std::string> answers;
  // Declared after answers, so the subscriptions end first and no late event can write to a
  // destroyed list.
  Subscription continued{this, &ContinuePopup::onContinue};
  Subscription renewed{this, &ContinuePopup::onNew};
};

TEST_F(ContinuePopup, EachButtonClosesItAndThenAnswersOnce) {
  open(kViewChooseContinuePopup);
  player.tapText("Start New");
  open(kViewChooseContinuePopup);
  player.tapText("Continue");

  EXPECT_EQ(answers, (std::vector<std::string>{"new", "continue"}));
}

TEST_F(ContinuePopup, ItsUnseenCloseButtonClosesItWithoutAnAnswer) {
  open(kViewChooseContinuePopup);
  // No close image is found, yet the place 38 units in from the frame's top right corner still
  // reacts to a tap.
  EXPECT_EQ(player.image("PopupCloseButton.png"), nullptr);

  const engine::Rect frame = player.image("Popupsmallbackground.png")->worldBounds();
  player.tap(engine::Vec2{frame.right() - 38, frame.top() - 38});

  EXPECT_FALSE(player.isOpen(kViewChooseContinuePopup));
  EXPECT_TRUE(answers.empty());
}

}  // namespace
