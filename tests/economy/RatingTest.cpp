/*
 * Checks on which days the player is asked to rate the game, and how the state is kept as text in
 * property (1, 2). The tests move the installation to a day, and the rating manager compares that
 * day with the one noted in the cell. Showing the prompt notes the day there, and accepting
 * replaces the whole text with "1".
 */
#include <gmock/gmock.h>

#include "core/services/PropertyManager.h"
#include "economy/RatingManager.h"
#include "support/Installation.h"

namespace {

struct Rating : testing::Test {
  // As the game screen does it.
  bool promptOnOpeningAPuzzle() {
    if (!rating->IsRatingCheckRequired() || !rating->IsRatingShow()) return false;
    rating->RatingShownForCurrentDays();
    return true;
  }

  std::vector<int> daysWithAPrompt(int firstDay, int lastDay) {
    std::vector<int> days;
    for (int day = firstDay; day <= lastDay; ++day) {
      game.goToDay(day);
      rating->Initialize();
      // Two puzzles are opened a day because the second must not prompt again: a repeat on day 5
      // would make the list 5, 5, 10.
      for (int puzzle = 0; puzzle < 2; ++puzzle) {
        if (promptOnOpeningAPuzzle()) days.push_back(day);
      }
    }
    return days;
  }

  static std::string cell() {
    std::string text;
    PropertyManager::getInstance()->GetProperty(1, 2, text);
    return text;
  }

  support::Installation game;
  RatingManager* rating = RatingManager::GetInstance();
};

TEST_F(Rating, IsAskedOnceOnEveryFifthDayUntilThePlayerAccepts) {
  EXPECT_THAT(daysWithAPrompt(-5, 11), testing::ElementsAre(5, 10));
  EXPECT_EQ(cell(), "0,10,");

  rating->SetRatingDone();
  EXPECT_FALSE(rating->IsRatingCheckRequired());
  EXPECT_EQ(cell(), "1");
  EXPECT_THAT(daysWithAPrompt(12, 20), testing::IsEmpty());
  EXPECT_FALSE(rating->IsRatingCheckRequired());
}

TEST_F(Rating, OnlyAWellFormedCellFromAnotherDayLeadsToAPrompt) {
  game.goToDay(10);
  // The day is read leniently: " +10th" counts as today, while "x" and a number too large count as
  // another day. Without the closing comma even day 5 brings no prompt.
  const std::pair<const char*, bool> cases[] = {
      {"0", true},      {"0,5,", true},       {"0,x,", true}, {"0,99999999999999999999,", true},
      {"0,10,", false}, {"0, +10th,", false}, {"0,5", false}, {"0,,", false},
      {"", false},      {"no", false},        {"1", false}};
  for (const auto& [text, due] : cases) {
    PropertyManager::getInstance()->SetProperty(1, 2, text);
    EXPECT_EQ(rating->IsRatingShow(), due) << text;
  }
}

}  // namespace
