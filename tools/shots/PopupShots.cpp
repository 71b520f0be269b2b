/*
 * Builds the shots of popups, the completed game, the daily reward and the quests. Functions that
 * take a parameter return a lambda that runs later with the player, so one sequence with different
 * waits gives several moments of the same scene. The quest steps build on one another: claim
 * starts with listLastQuests, which starts with listQuests.
 */
#include "Shot.h"
#include "economy/EconomyManager.h"
#include "economy/QuestManager.h"

using support::Player;

namespace {

auto popup(_viewtypes type) {
  // Captures by copy, because the lambda is kept in kShots and runs after this call's parameters
  // are gone.
  return [=](Player& player) {
    player.views().showPopupView(type);
    player.wait(0.5f);
  };
}

auto completion(int coins, float seconds) {
  return [=](Player& player) {
    EconomyManager::getInstance()->IncrementCoins(coins, true);
    // The last argument is derived from the coins: completion(0, 2) passes true for the already
    // done case, completion(50, 1.15f) passes false.
    fireEvent(EventChildlevelCompleted(1, 1, "", 1, coins, false, coins == 0));
    player.views().switchView(kViewGameCompleted);
    player.wait(seconds);
  };
}

void offerDailyReward(Player& player) {
  player.comeBackAt(support::localTime(2024, 6, 16));
  popup(kViewDailyRewardPopup)(player);
}

auto dailyReward(float seconds) {
  return [=](Player& player) {
    offerDailyReward(player);
    player.tapImage("YellowFullBox.png");
    player.wait(seconds);
  };
}

void listQuests(Player& player) {
  auto* quests = QuestManager::getInstance();
  quests->Initialize();
  quests->IncrementTarget(kQuestThreeStarPictures, 3);
  quests->IncrementTarget(kQuestPuzzlesCompleted, 10);
  player.views().switchView(kViewQuest);
  player.step();
}

void listLastQuests(Player& player) {
  listQuests(player);
  for (int swipe = 0; swipe < 3; ++swipe) {
    const engine::Size window = player.views().view(kViewQuest)->size();
    // Each swipe runs from 0.1 to 0.7 of the height, so three cover 1.8 heights of the view.
    player.drag(window.at(0.1f, 0.1f), window.at(0.1f, 0.7f));
  }
  player.wait(2);
}

auto claim(float seconds) {
  return [=](Player& player) {
    listLastQuests(player);
    player.wait(10);  // for the toast of the completed quests to pass
    player.tapText("Claim!");
    player.wait(seconds);
  };
}

const Shot kShots[] = {
    {"continue", popup(kViewChooseContinuePopup)},
    {"consent", popup(kViewConsentPopup)},
    {"rating", popup(kViewRatingPopup)},
    {"notifications", popup(kViewNotificationPopup)},
    {"tracking", popup(kViewATTPopup)},
    {"social", popup(kViewFBConnectPopup)},
    {"invite", popup(kViewInviteUserPopup)},
    {"more-apps", popup(kViewPromoPopup)},
    {"opt-out", popup(kViewOptOutPopup)},
    {"settings", popup(kViewSettingsPopup)},
    {"completion-box", completion(50, 1.15f)},
    {"completion-coins", completion(50, 2.5f)},
    {"completion-landing", completion(50, 3.6f)},
    {"completion-already-done", completion(0, 2)},
    {"daily-reward", offerDailyReward},
    {"daily-reward-over-notice",
     [](Player& player) {
       // Unlike offerDailyReward, this does not show the popup itself; it only sets the return
       // time and waits.
       player.comeBackAt(support::localTime(2024, 6, 16));
       player.wait(0.5f);
     },
     {.acceptNotice = false}},
    {"daily-reward-rising", dailyReward(0.9f)},
    {"daily-reward-shown", dailyReward(2)},
    {"daily-reward-flying", dailyReward(2.9f)},
    {"quests", listQuests},
    {"quests-end", listLastQuests},
    {"claim-rising", claim(0.85f)},
    {"claim-shown", claim(2)},
};

}  // namespace
