#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/services/IRequestCallBack.h"
#include "core/services/ProcessingManager.h"
#include "core/services/Singleton.h"
#include "database/RewardRecords.h"

struct EventLoginSuccess;

// The player's quests. Each runs in iterations: progress climbs to the target, the player claims the rewards, and the
// next iteration starts from 0. Daily quests also start from 0 on the first load of a new day. There are no quests
// until someone calls Initialize, which the running game does not.
class QuestManager : public IRequestCallBack, Singleton<QuestManager> {
 public:
  using Quests = std::map<int, _QuestData>;  // by id

  static QuestManager* getInstance() { return instance(); }

  // Loads the quests, after storing the first ones when there are none.
  void Initialize();

  // Takes these in place of all others. The caller has stored them.
  void ReadQuestsFromServerData(const Quests& serverQuests);
  // Takes the quests as the file holds them, and writes nothing.
  void ReloadFromFile();

  // Counts towards every daily and regular quest of this action. The command queue stores the progress.
  void IncrementTarget(_enumQuestActionType action, int count);

  // Stores the progress that has moved, and tells the player when some has just met its target. When the file refuses
  // it, the player is told that instead, and the quests go back to what the file holds.
  void ProcessQuestTargets();

  const Quests& GetAllQuests() const { return quests; }

  // Leaves `quest` alone for id 0 or an unknown one. Gives false either way.
  bool GetQuest(int id, _QuestData& quest) const;

  bool IsRewardClaimPresent() const;
  bool ShowQuestNew() const { return IsRewardClaimPresent(); }

  // Credits the rewards, announces those that were credited and starts the next iteration, all stored together. When
  // none could be credited or the claim could not be stored, the quest stays as it is and the result is false; but a
  // claim that the file holds all the same counts as made.
  bool ProcessQuestRewardsClaim(int id);

  // Today, as in "1-3-2024".
  static std::string GetCurrentQuestDate();

  void SendQuestsDataToServer() {}
  void OnLoginSuccess(EventLoginSuccess*) {}
  void Callback(BaseNetworkOp*, const void*) override {}

 private:
  friend Singleton;
  QuestManager() = default;

  void bringUpToDate();
  // Stores `writes` as one action, after which memory reads the quests from the file when it was not stored.
  bool storeOrReload(const std::function<bool()>& writes);
  void ReadQuests();
  // These two give false when a write fails.
  bool ProcessDailyQuests();
  bool IncrementQuestXDaysTarget();
  static bool isRenewedInFile(const _QuestData& quest);

  Quests quests;

  // Into `quests`, in the order of their ids. A quest of another type is listed, but nothing counts towards it.
  std::vector<_QuestData*> dailyQuests;
  std::vector<_QuestData*> runningQuests;  // daily or regular
};

class ProcessQuestsCommand : public IBaseCommand {
 public:
  bool Execute() override;
};
