/*
 * Reads the saved state out of a reply's "update" block into texts, numbers and records, without
 * storing any of it. Account, purchases and preferences are single blocks; pictures come as
 * parallel arrays inside each collection, and quests as numbered objects. The small readers above
 * check one picture or one count, and the public methods collect what passes. An output may be
 * partly filled when its reader gives false, so the result has to be looked at first.
 */
#include "online/UpdateOpHelper.h"

#include <algorithm>

namespace {

// Quests are looked up by name from "quest1" to "quest16". A gap in the numbers does not end the
// search, but a "quest17" is not read.
constexpr int kMaxQuests = 16;

// The numbers in a collection's "details": parallel arrays, with one element for each picture.
constexpr std::pair<const char*, int _SublevelDBData::*> kPictureNumbers[] = {
    {"childlevel_id", &_SublevelDBData::childlevelId}, {"hint_used", &_SublevelDBData::hintsUsed},
    {"arrow_used", &_SublevelDBData::arrowsUsed},      {"bomb_used", &_SublevelDBData::bombsUsed},
    {"rocket_used", &_SublevelDBData::rocketsUsed},    {"coin_used", &_SublevelDBData::coinsUsed},
    {"gained_points", &_SublevelDBData::pointsWon},    {"stars_won", &_SublevelDBData::starsWon},
};

// An empty string is no id, whatever decimal() makes of it.
std::optional<int> readId(JsonValue id) { return id.text() == "" ? std::nullopt : id.decimal(); }

bool readPicture(JsonValue details, std::size_t index, _SublevelDBData& picture) {
  const std::optional<std::string> startedOn = details["starton"].at(index).text();
  const std::optional<std::string> completedOn = details["completedon"].at(index).text();
  picture.started = 1;
  // Equal dates mean a picture that was started but not finished; different ones mean it was
  // completed. A missing date can make them differ too, but then the picture is refused below.
  picture.completed = startedOn != completedOn;
  // The id is also in the table of numbers; the extra test by readId is what refuses an empty one.
  return startedOn && completedOn && readId(details["childlevel_id"].at(index)) &&
         std::ranges::all_of(kPictureNumbers, [&](const auto& number) {
           return take(details[number.first].at(index).decimal(), picture.*number.second);
         });
}

// A negative iteration would turn a reward into a charge.
bool readQuestCount(JsonValue quest, const std::string& key, int& count) {
  std::string text;
  // A count of -1 gives false, and GetQuestObject then refuses the whole quest.
  return UpdateOpHelper::GetQuestProperty(quest, key, text) && take(leadingInt(text), count) && count >= 0;
}

}  // namespace

std::string UpdateOpHelper::GetFBID(JsonValue reply) { return reply["update"]["fbid"].text().value_or(""); }

bool UpdateOpHelper::GetFBNameEmail(JsonValue reply, std::string& name, std::string& email) {
  // Kept in a variable so that the email is read even when the name is missing. Joining both calls
  // with && would skip it.
  const bool hasName = take(reply["update"]["name"].text(), name);
  return take(reply["update"]["email"].text(), email) && hasName;
}

bool UpdateOpHelper::GetIAPDetails(JsonValue reply, IAPTexts& texts) {
  // The chain below stops at the first missing text, and those after it stay unread.
  const auto read = [block = reply["update"]["IAP"]](const char* key, std::string& text) {
    return take(block[key].text(), text);
  };
  return read("hints", texts.hints) && read("arrows", texts.arrows) && read("bombs", texts.bombs) &&
         read("rockets", texts.rockets) && read("coins", texts.coins) && read("points", texts.points) &&
         read("enableads", texts.enableAds) && read("currbadge", texts.currentBadge) &&
         read("currbadgedays", texts.currentBadgeDays);
}

bool UpdateOpHelper::GetPrefDetails(JsonValue reply, int& music, int& sound, int& notifications,
                                    std::string& language) {
  const JsonValue block = reply["update"]["Pref"];
  take(block["music"].decimal(), music);
  take(block["sound"].decimal(), sound);
  take(block["notif"].decimal(), notifications);
  take(block["lang"].text(), language);
  // Tells only whether there is a block: an empty object gives true and changes none of the four
  // values.
  return block.isObject();
}

bool UpdateOpHelper::GetLevelDetails(JsonValue reply, std::vector<_SublevelDBData>& pictures) {
  const std::size_t before = pictures.size();
  for (const JsonValue collection : reply["update"]["levelData"].elements()) {
    const std::optional<int> sublevelId = readId(collection["sublevel_id"]);
    if (!sublevelId) continue;
    const JsonValue details = collection["details"];
    // The ids set the number of rounds: with three ids, indexes 0 to 2 are tried. Where another
    // array is shorter, only the pictures beyond its end are dropped.
    for (std::size_t index = 0; details["childlevel_id"].at(index).exists(); ++index) {
      _SublevelDBData picture{.sublevelId = *sublevelId};
      if (readPicture(details, index, picture)) pictures.push_back(picture);
    }
  }
  return pictures.size() > before;
}

bool UpdateOpHelper::GetQuestDetails(JsonValue reply, std::map<int, _QuestData>& questsById) {
  bool found = false;
  for (int number = 1; number <= kMaxQuests; ++number) {
    // A fresh record for each number, so that fields read from a refused quest do not leak into
    // the next one.
    if (_QuestData quest; GetQuestObject(reply["update"]["quests"], number, quest)) {
      // When two quests carry the same id, the one with the higher number replaces the other.
      questsById[quest.id] = quest;
      found = true;
    }
  }
  return found;
}

bool UpdateOpHelper::GetQuestObject(JsonValue quests, int number, _QuestData& quest) {
  const JsonValue fields = quests["quest" + std::to_string(number)];
  return readQuestCount(fields, "id", quest.id) && readQuestCount(fields, "qtype", quest.questType) &&
         readQuestCount(fields, "atype", quest.actionType) && readQuestCount(fields, "target", quest.target) &&
         readQuestCount(fields, "progress", quest.progress) && GetQuestProperty(fields, "date", quest.date) &&
         GetQuestProperty(fields, "lastdate", quest.lastDate) && readQuestCount(fields, "iteration", quest.iteration);
}

bool UpdateOpHelper::GetQuestProperty(JsonValue quest, const std::string& key, std::string& text) {
  text = quest[key].text().value_or("");
  // An absent key, an empty string and null all leave the text empty, so isNull() is needed to let
  // null alone through.
  return !text.empty() || quest[key].isNull();
}
