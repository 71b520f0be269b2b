#pragma once

#include <string>

#include "core/events/Events.h"
#include "core/views/BaseView.h"
#include "database/RewardRecords.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"

class HeaderBar;

// Lists every quest, with a claim button on those that have met their target. Each opening builds the list anew.
class QuestView : public BaseView {
 public:
  static engine::Ref<QuestView> create() { return createNode<QuestView>(); }
  static std::string GetRewardSpriteName(_enumEconomyType kind);

  bool init() override;
  void LoadDataInUI() override;

  void ScrollToGivenLevel(int level);  // counted from 1

  void OnRewardClaim(engine::Node* sender, engine::TouchPhase phase);
  void OnEconomyChanged(EventEconomyChanged* event);
  void menuCallbackOnBack(engine::Node* sender);
  void menuCallbackSettings(engine::Node* sender);
  void menuCallbackRightNav(engine::Node* sender);
  void menuCallbackLeftNav(engine::Node* /*sender*/) {}

 private:
  void addList();
  void fillList();
  void AddLevelItem(const _QuestData& quest, engine::Menu::Items& tiles);

  HeaderBar* ptrHeader = nullptr;
  engine::ScrollView* ptrList = nullptr;
  float fTopMargin = 0;  // from the header to where the tiles begin
  int nQuestCount = 0;

  Subscription economyChanged_{this, &QuestView::OnEconomyChanged};
};
