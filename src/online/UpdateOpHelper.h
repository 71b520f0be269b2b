#pragma once

#include <map>
#include <string>
#include <vector>

#include "database/Records.h"
#include "online/Json.h"

// Takes apart the player's saved state, the "update" block of a reply. Each reader says whether it found what it needs;
// a malformed element is skipped and the others count.
class UpdateOpHelper {
 public:
  struct IAPTexts {
    std::string hints, arrows, bombs, rockets, coins, points, enableAds, currentBadge, currentBadgeDays;
  };

  static std::string GetFBID(JsonValue reply);  // empty when there is none
  static bool GetFBNameEmail(JsonValue reply, std::string& name, std::string& email);

  // All nine are required.
  static bool GetIAPDetails(JsonValue reply, IAPTexts& texts);

  // Each is optional, and left as it was when absent.
  static bool GetPrefDetails(JsonValue reply, int& music, int& sound, int& notifications, std::string& language);

  static bool GetLevelDetails(JsonValue reply, std::vector<_SublevelDBData>& pictures);

  static bool GetQuestDetails(JsonValue reply, std::map<int, _QuestData>& questsById);
  static bool GetQuestObject(JsonValue quests, int number, _QuestData& quest);
  // A string that is not empty, or null, which gives an empty text.
  static bool GetQuestProperty(JsonValue quest, const std::string& key, std::string& text);
};
