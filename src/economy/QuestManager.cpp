#include "economy/QuestManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "android/FirebaseEventsManager.h"
#include "core/services/GlobalSettingManager.h"
#include "core/services/LanguageManager.h"
#include "database/LocalDBManager.h"
#include "economy/EconomyManager.h"
#include "economy/QuestRules.h"
#include "engine/system/Format.h"

namespace {

// Only this quest can count days in a row, and only when that is its action.
constexpr int kStreakQuestId = 3;

GlobalSettingManager* settings() { return GlobalSettingManager::getInstance(); }
LocalDBManager* database() { return LocalDBManager::getInstance(); }

bool isDaily(const _QuestData& quest) { return quest.questType == _QuestData::kDaily; }

void addSaturating(int& count, int more) {
  using Limits = std::numeric_limits<int>;
  count = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + more, Limits::min(), Limits::max()));
}

void appendToList(std::string& list, const std::string& item) {
  if (!list.empty() && !item.empty()) list += ',';
  list += item;
}

void queueEvaluation() { ProcessingManager::getInstance()->AddCommand(std::make_unique<ProcessQuestsCommand>()); }

void GenerateQuestData(_QuestData& quest) {
  quest.name = GetQuestName(quest);
  quest.rewards = GetQuestRewards(quest);
}

void dateToday(_QuestData& quest) {
  quest.date = QuestManager::GetCurrentQuestDate();
  settings()->GetCurrentDate(quest.day, quest.month, quest.year);
}

// The first daily quest with a readable date decides for all.
bool dayIsOver(const std::vector<_QuestData*>& dailyQuests) {
  for (const _QuestData* quest : dailyQuests) {
    int day = 0, month = 0, year = 0;
    if (GetQuestDateFromText(quest->date, day, month, year)) return settings()->GetDaysPastDate(day, month, year) >= 1;
  }
  return false;
}

std::string reportCredit(const char* event, const std::string& unit, int amount) {
  FirebaseEventsManager::LogEventOneParam(event, unit + "s", amount);
  return std::to_string(amount) + " " + unit + (amount < 2 ? "" : "s");
}

// The balance that a reward of `kind` goes to, and how it is reported; null for a kind that quests do not pay.
struct RewardKind {
  bool (EconomyManager::*credit)(int, bool);
  const char* event;
  const char* unit;
};

const RewardKind* kindOf(_enumEconomyType kind) {
  static constexpr RewardKind kHints{&EconomyManager::IncrementHints, "event_quest_reward_hints", "Hint"};
  static constexpr RewardKind kCoins{&EconomyManager::IncrementCoins, "event_quest_reward_coins", "Coin"};
  return kind == kEconomyHints ? &kHints : kind == kEconomyCoins ? &kCoins : nullptr;
}

// Credits the rewards that quests pay, and gives those credited: a balance that would overflow takes nothing.
std::vector<_QuestReward> GrantQuestRewards(const _QuestData& quest) {
  std::vector<_QuestReward> credited;
  for (const _QuestReward& reward : quest.rewards) {
    const RewardKind* kind = kindOf(reward.kind);
    if (kind && (EconomyManager::getInstance()->*kind->credit)(reward.amount, true)) credited.push_back(reward);
  }
  return credited;
}

// As in "60 Coins,2 Hints".
std::string reportRewards(const std::vector<_QuestReward>& rewards) {
  std::string credited;
  for (const auto& [kind, amount] : rewards) {
    const RewardKind* paid = kindOf(kind);
    appendToList(credited, reportCredit(paid->event, paid->unit, amount));
  }
  return credited;
}

bool ProcessQuestIteration(_QuestData& quest) {
  const int action = quest.actionType;
  if (isDaily(quest) && (action == kQuestThreeStarPictures || action == kQuestPuzzlesCompleted)) dateToday(quest);
  if (action == kQuestDaysInARow) quest.date = quest.lastDate = QuestManager::GetCurrentQuestDate();
  quest.target = GetNextQuestTarget(quest);
  quest.progress = 0;
  quest.changed = false;
  addSaturating(quest.iteration, 1);
  quest.rewards.clear();
  GenerateQuestData(quest);
  return database()->commitNewQuestIteration(quest);
}

}  // namespace

std::string QuestManager::GetCurrentQuestDate() {
  int day = 0, month = 0, year = 0;
  settings()->GetCurrentDate(day, month, year);
  return engine::format("%d-%d-%d", day, month, year);
}

void QuestManager::Initialize() {
  quests.clear();
  database()->getAllQuests(quests);
  if (quests.empty()) {
    database()->addInitQuests(GetCurrentQuestDate());
    database()->getAllQuests(quests);
  }
  bringUpToDate();
}

void QuestManager::ReadQuestsFromServerData(const Quests& serverQuests) {
  quests = serverQuests;
  bringUpToDate();
}

void QuestManager::bringUpToDate() {
  ReadQuests();
  for (auto& [id, quest] : quests) GenerateQuestData(quest);
  // A new day's reset and the streak are one action. When the file refuses it the player is told, the quests are
  // those that the file holds, and the next load tries again.
  storeOrReload([this] { return ProcessDailyQuests() && IncrementQuestXDaysTarget(); });
}

bool QuestManager::storeOrReload(const std::function<bool()>& writes) {
  return database()->storeTogether([&] {
    database()->afterAction([this](bool stored) {
      if (!stored) ReloadFromFile();
    });
    return writes();
  });
}

void QuestManager::ReloadFromFile() {
  quests.clear();
  database()->getAllQuests(quests);
  ReadQuests();
  for (auto& [id, quest] : quests) GenerateQuestData(quest);
}

void QuestManager::ReadQuests() {
  dailyQuests.clear();
  runningQuests.clear();
  for (auto& [id, quest] : quests) {
    if (isDaily(quest)) dailyQuests.push_back(&quest);
    if (isDaily(quest) || quest.questType == _QuestData::kLongRunning) runningQuests.push_back(&quest);
  }
}

bool QuestManager::ProcessDailyQuests() {
  if (!dayIsOver(dailyQuests)) return true;
  std::string ids;
  for (_QuestData* quest : dailyQuests) {
    quest->progress = 0;
    dateToday(*quest);
    appendToList(ids, std::to_string(quest->id));
  }
  return database()->resetDailyQuests(ids, GetCurrentQuestDate());
}

bool QuestManager::IncrementQuestXDaysTarget() {
  const auto found = quests.find(kStreakQuestId);
  if (found == quests.end() || found->second.actionType != kQuestDaysInARow) return true;
  _QuestData& quest = found->second;

  // A date that can't be read stays in the year 0, which breaks the streak.
  int day = 0, month = 0, year = 0;
  GetQuestDateFromText(quest.lastDate, day, month, year);
  const int daysSince = settings()->GetDaysPastDate(day, month, year);
  if (daysSince == 0) return true;

  quest.lastDate = GetCurrentQuestDate();
  quest.changed = daysSince == 1;
  if (quest.changed) {
    addSaturating(quest.progress, 1);
  } else {
    quest.progress = 0;
    quest.date = quest.lastDate;
  }
  queueEvaluation();
  return database()->updateQuestDataWithDate(quest);
}

void QuestManager::IncrementTarget(_enumQuestActionType action, int count) {
  for (_QuestData* quest : runningQuests) {
    if (quest->actionType != action) continue;
    addSaturating(quest->progress, count);
    quest->changed = true;
  }
  queueEvaluation();
}

void QuestManager::ProcessQuestTargets() {
  std::map<int, int> progressById;
  bool anyCompleted = false;
  for (auto& [id, quest] : quests) {
    if (!std::exchange(quest.changed, false)) continue;
    anyCompleted |= quest.progress == quest.target;
    progressById[id] = quest.progress;
  }
  if (progressById.empty()) return;
  // Progress that the file refuses is told, and the quests go back to what it holds.
  const bool stored = storeOrReload([&] { return database()->updateQuestProgess(progressById); });
  if (stored && anyCompleted) settings()->ShowToastMessage(localized("quest_reward"), localized("quest_reward_detail"));
}

bool QuestManager::GetQuest(int id, _QuestData& quest) const {
  if (id != 0 && quests.contains(id)) quest = quests.at(id);
  return false;
}

bool QuestManager::IsRewardClaimPresent() const {
  return std::ranges::any_of(runningQuests, [](const _QuestData* quest) { return quest->progress >= quest->target; });
}

bool QuestManager::ProcessQuestRewardsClaim(int id) {
  if (!quests.contains(id)) return false;
  _QuestData& quest = quests.at(id);
  _QuestData renewed = quest;
  std::vector<_QuestReward> credited;
  // The rewards and the renewal are stored together, so that a claim is paid once or not at all.
  const bool stored = database()->storeTogether([&] {
    credited = GrantQuestRewards(quest);
    return !credited.empty() && ProcessQuestIteration(renewed);
  });
  if (!stored && !isRenewedInFile(quest)) return false;
  announceEconomyChange(kReasonQuestRewards, "Quest Rewards!", reportRewards(credited) + " have been credited");
  quest = renewed;
  return true;
}

// A failed action may be on the disk all the same (see LocalDBHelper.h), and then the claim was paid. The balances
// have been read again by then.
bool QuestManager::isRenewedInFile(const _QuestData& quest) {
  Quests stored;
  if (!database()->getAllQuests(stored) || !stored.contains(quest.id)) return false;
  return stored.at(quest.id).iteration != quest.iteration;
}

bool ProcessQuestsCommand::Execute() {
  QuestManager::getInstance()->ProcessQuestTargets();
  return true;
}
