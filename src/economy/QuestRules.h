#pragma once

#include <string>
#include <vector>

#include "database/RewardRecords.h"

// What a quest is called, what it pays and what it asks next: all follow from its action, its type and its iteration.

std::string GetQuestName(const _QuestData& quest);

// Coins first, then hints. An unknown action pays nothing.
std::vector<_QuestReward> GetQuestRewards(const _QuestData& quest);

// The target of the iteration after the quest's present one. Targets rise and start over in a cycle of six.
int GetNextQuestTarget(const _QuestData& quest);

// Reads "1-3-2024" from the left, as far as it can. False when a part is missing.
bool GetQuestDateFromText(const std::string& text, int& day, int& month, int& year);
