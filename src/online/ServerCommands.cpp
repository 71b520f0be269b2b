/*
 * Carries out queued commands and marks them done. Each Execute passes storeTogether a chain of
 * steps that ends with the done mark, so a step that gives false stops the chain before the mark
 * is written. What must follow the outcome, such as the ads switch in memory or the notice of a
 * reward, is left to afterAction callbacks. A user command is reported to the sender only when the
 * whole chain was stored.
 */
#include "online/ServerCommands.h"

#include "core/services/GlobalSettingManager.h"
#include "database/LocalDBManager.h"
#include "economy/EconomyManager.h"
#include "online/Json.h"
#include "online/ServerSenders.h"

namespace {

enum CommandType { kAdsOn = 2, kAdsOff = 3, kReferReward = 4, kChangeSublevel = 201 };

LocalDBManager* database() { return LocalDBManager::getInstance(); }

bool switchAds(bool on) {
  // Registered before the write, so that the switch is read back even when setAdsEnabled gives
  // false.
  followAdsSwitchAfterAction();
  return database()->setAdsEnabled(on);
}

bool payReferReward(int coins) {
  const bool credited = EconomyManager::getInstance()->IncrementCoins(coins, false);
  if (credited) {
    // The notice waits for the end of the action, since a failing done mark would still take the
    // coins back.
    database()->afterAction([coins](bool stored) {
      if (stored) {
        announceEconomyChange(kReasonReferReward, "User Refer Reward ",
                              std::to_string(coins) + " Coins have been credited");
      }
    });
  }
  return credited;
}

bool readWords(JsonValue data, _SublevelGameData& words) {
  return take(data["level"].text(), words.level) && take(data["sublevel"].text(), words.sublevel) &&
         take(data["word"].text(), words.word) && take(data["listofwords"].text(), words.listOfWords) &&
         take(data["numofrows"].decimal(), words.numOfRows) && take(data["numofcols"].decimal(), words.numOfCols) &&
         take(data["numberofwords"].decimal(), words.numberOfWords);
}

}  // namespace

void followAdsSwitchAfterAction() {
  database()->afterAction([](bool) {
    // Reads the stored value instead of the wanted one, which is right after success and failure
    // alike. If the read fails, the switch stays as it is.
    if (_UserDetails stored; database()->getUserDetails(stored)) {
      GlobalSettingManager::getInstance()->SetAdsEnabled(stored.adsEnabled != 0);
    }
  });
}

// What the command does and its done mark are one action, so that a mark that fails takes the payment back with it,
// and the command runs whole at the next start.
bool UserCommands::Execute() {
  const int type = command_.cmdType;
  const bool done = database()->storeTogether([&] {
    // A type that is not one of the three passes both tests and is only marked. Type 4 with
    // quantity 50 skips the ads test, credits 50 coins, then writes the mark.
    return ((type != kAdsOn && type != kAdsOff) || switchAds(type == kAdsOn)) &&
           (type != kReferReward || payReferReward(command_.quantity)) && database()->setUserCommandComplete(command_);
  });
  if (!done) return false;
  if (type == kAdsOn || type == kAdsOff || type == kReferReward) SendServerCommands::getInstance()->SetUserIAPData();
  SendServerCommands::getInstance()->SendMarkUserCommand(command_);
  return true;
}

bool GlobalCommands::Execute() {
  return database()->storeTogether([this] {
    return (command_.cmdType != kChangeSublevel || ChangeSublevel()) && database()->setGlobalCommandComplete(command_);
  });
}

// A command whose words cannot be read is done all the same.
bool GlobalCommands::ChangeSublevel() const {
  const JsonDocument data(command_.data);
  _SublevelGameData words;
  return !readWords(data.root(), words) || database()->modifySublevelData(words);
}
