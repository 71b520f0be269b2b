#pragma once

#include "database/RewardRecords.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Button.h"

// One quest of the list: its kind and name, its progress or else the claim button, and its rewards.
class QuestTile : public engine::Sprite {
 public:
  // The claim button's user data is the quest's id.
  static engine::Ref<QuestTile> create(const _QuestData& quest, engine::Button::Handler onClaim);

 private:
  void AddSublevelItems(const _QuestData& quest, engine::Button::Handler onClaim);
  engine::TextStyle textStyle(float shareOfHeight, float outline = 0) const;
  float addTexts(const _QuestData& quest);  // gives the height of the progress bar's middle
  void addProgress(const _QuestData& quest, float y);
  void addClaimButton(int questId, float y, engine::Button::Handler onClaim);
  void addRewards(const std::vector<_QuestReward>& rewards);
};
