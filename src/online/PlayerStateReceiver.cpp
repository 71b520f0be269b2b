/*
 * Writes the player state of a server reply into the database as one action. Restore runs `before`
 * and then one populate step per block inside storeTogether, and the first false ends the chain.
 * Each step reads its block through UpdateOpHelper and then stores it. Events and changes to the
 * quests in memory are handed to afterAction, since they depend on the storing being over.
 */
#include "online/PlayerStateReceiver.h"

#include "core/events/Events.h"
#include "data/EdgePatterns.h"
#include "database/LocalDBManager.h"
#include "economy/QuestManager.h"
#include "online/BaseNetworkOp.h"
#include "online/ServerCommands.h"
#include "online/UpdateOpHelper.h"

namespace {

LocalDBManager* database() { return LocalDBManager::getInstance(); }

int patternIndexFrom(const std::string& arrows) {
  const int index = leadingInt(arrows).value_or(0);
  // Missing, oversized or out-of-range values fall back to pattern 0, so a bad pattern does not
  // cost the player the other balances.
  return index >= 0 && index < kEdgePatternCount ? index : 0;
}

bool readBalances(JsonValue reply, _UserDetails& player) {
  UpdateOpHelper::IAPTexts texts;
  if (!UpdateOpHelper::GetIAPDetails(reply, texts)) return false;
  player.arrows = patternIndexFrom(texts.arrows);
  // One number too large for an int, such as 3000000000 coins, makes the whole block count as not
  // found, and none of it is stored.
  return take(leadingInt(texts.hints), player.hints) && take(leadingInt(texts.bombs), player.bombs) &&
         take(leadingInt(texts.rockets), player.rockets) && take(leadingInt(texts.coins), player.coins) &&
         take(leadingInt(texts.points), player.points) && take(leadingInt(texts.enableAds), player.adsEnabled) &&
         take(leadingInt(texts.currentBadge), player.currentBadge) &&
         take(leadingInt(texts.currentBadgeDays), player.currentBadgeDays);
}

// Saving a quest only updates its row, and a new player's table has none.
bool provideQuestRows() {
  QuestManager::Quests stored;
  // A failed read also gives true: rows are added only when the table is known to be empty.
  if (!database()->getAllQuests(stored) || !stored.empty()) return true;
  return database()->addInitQuests(QuestManager::GetCurrentQuestDate());
}

// Each of these gives true for a block that it does not find.
bool populateBalances(BaseNetworkOp* operation) {
  _UserDetails player;
  if (!readBalances(operation->GetReply(), player)) return true;
  followAdsSwitchAfterAction();
  return database()->setUserDetails(player.hints, player.arrows, player.bombs, player.rockets, player.coins,
                                    player.points, player.adsEnabled, player.currentBadge, player.currentBadgeDays);
}

bool populatePreferences(BaseNetworkOp* operation) {
  int music = 1, sound = 1, notifications = 1;
  std::string language;
  if (!UpdateOpHelper::GetPrefDetails(operation->GetReply(), music, sound, notifications, language)) return true;
  // The outcome is ignored, so the event does not depend on the storing having worked.
  database()->afterAction([](bool) { fireEvent(EventHandlePrefChanges()); });
  // Sound comes before music here but after it in GetPrefDetails; the compiler would not notice a
  // swap.
  return database()->setUserAllPreference(sound != 0, music != 0, notifications != 0, language);
}

bool populateProgress(BaseNetworkOp* operation) {
  std::vector<_SublevelDBData> pictures;
  return !UpdateOpHelper::GetLevelDetails(operation->GetReply(), pictures) ||
         database()->setLevelSublevelDetails(pictures);
}

bool populateQuests(BaseNetworkOp* operation) {
  QuestManager::Quests quests;
  if (!UpdateOpHelper::GetQuestDetails(operation->GetReply(), quests)) return true;
  // The quests are captured by copy because the local list is gone when this runs. If storing
  // failed, the manager reloads instead of taking over quests that the database lacks.
  database()->afterAction([quests](bool stored) {
    if (stored) {
      QuestManager::getInstance()->ReadQuestsFromServerData(quests);
    } else {
      QuestManager::getInstance()->ReloadFromFile();
    }
  });
  return provideQuestRows() && database()->saveAllQuests(quests);
}

}  // namespace

bool PlayerStateReceiver::Restore(BaseNetworkOp* operation, bool withQuests, const std::function<bool()>& before) {
  return database()->storeTogether([&] {
    // `before` comes first, so when it gives false nothing of the reply is applied.
    return before() && populateBalances(operation) && populatePreferences(operation) && populateProgress(operation) &&
           (!withQuests || populateQuests(operation));
  });
}
