#include "online/ServerCommands.h"

#include "core/services/GlobalSettingManager.h"
#include "database/LocalDBManager.h"
#include "economy/EconomyManager.h"
#include "online/Json.h"
#include "online/ServerSenders.h"

namespace {

enum CommandType { kAdsOn = 2, kAdsOff = 3, kReferReward = 4, kChangeSublevel = 201 };

void switchAds(bool on) {
  GlobalSettingManager::getInstance()->SetAdsEnabled(on);
  LocalDBManager::getInstance()->setAdsEnabled(on);
  SendServerCommands::getInstance()->SetUserIAPData();
}

bool payReferReward(int coins) {
  const bool credited = EconomyManager::getInstance()->IncrementCoins(coins, false);
  if (credited) {
    announceEconomyChange(kReasonReferReward, "User Refer Reward ",
                          std::to_string(coins) + " Coins have been credited");
  }
  SendServerCommands::getInstance()->SetUserIAPData();
  return credited;
}

bool readWords(JsonValue data, _SublevelGameData& words) {
  return take(data["level"].text(), words.level) && take(data["sublevel"].text(), words.sublevel) &&
         take(data["word"].text(), words.word) && take(data["listofwords"].text(), words.listOfWords) &&
         take(data["numofrows"].decimal(), words.numOfRows) && take(data["numofcols"].decimal(), words.numOfCols) &&
         take(data["numberofwords"].decimal(), words.numberOfWords);
}

}  // namespace

bool UserCommands::Execute() {
  if (command_.cmdType == kAdsOn || command_.cmdType == kAdsOff) switchAds(command_.cmdType == kAdsOn);
  if (command_.cmdType == kReferReward && !payReferReward(command_.quantity)) return false;
  const bool marked = LocalDBManager::getInstance()->setUserCommandComplete(command_);
  SendServerCommands::getInstance()->SendMarkUserCommand(command_);
  return marked;
}

bool GlobalCommands::Execute() {
  if (command_.cmdType == kChangeSublevel) ChangeSublevel();
  return LocalDBManager::getInstance()->setGlobalCommandComplete(command_);
}

void GlobalCommands::ChangeSublevel() const {
  const JsonDocument data(command_.data);
  if (_SublevelGameData words; readWords(data.root(), words)) LocalDBManager::getInstance()->modifySublevelData(words);
}
