#pragma once

#include <map>

#include "screens/LevelController.h"
#include "screens/ListView.h"

// The categories: the first screen after a login. Their icons are packaged, so the tiles are complete at once.
class LevelView : public ListView {
 public:
  static engine::Ref<LevelView> create() { return createNode<LevelView>(); }

  explicit LevelView(const Library& library = kRegularLibrary) : model_(library) {}
  bool init() override { return initWithTabs(TabBar::kCategories); }
  void LoadDataInUI() override;

  // The notice that is due next opens once this popup has left the slot.
  void PreparePopupClose() override;

  void menuCallbackOnSelectLevel(engine::Node* tile);
  void menuCallbackOnBack(engine::Node*) override { switchTo(kViewLaunch); }
  void menuCallbackLeftNav(engine::Node*) {}
  void menuCallbackRightNav(engine::Node*) { switchTo(model_.library.collections); }

 protected:
  void showLevels(GridRule rule);
  virtual engine::Ref<engine::MenuItem> AddLevelItem(const _LevelData& level);

  LevelModel model_;

 private:
  // A start may tell that the save was replaced; after it, until the player has tapped OK once, comes the consent.
  void showNotices();
  void askForConsentOnce();

  LevelController controller_{model_};
  std::map<int, std::string> mapLevelNames;
  bool bReplacementTold = false;
  bool bConsentShown = false;
  bool bUnstoredTold = false;
};

// The years of the daily puzzles, locked until they begin.
class DPLevelView : public LevelView {
 public:
  static engine::Ref<DPLevelView> create() { return createNode<DPLevelView>(); }

  DPLevelView() : LevelView(kDailyLibrary) {}
  bool init() override { return initWithTabs(TabBar::kDaily); }
  void LoadDataInUI() override { showLevels(grid::ofYears); }

 private:
  engine::Ref<engine::MenuItem> AddLevelItem(const _LevelData& year) override;
  void onCalendarChecked(EventCalendarChecked*);

  Subscription calendarChecked_{this, &DPLevelView::onCalendarChecked};
};
