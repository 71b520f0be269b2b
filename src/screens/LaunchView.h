/*
 * Joins the list of unfinished games to the tile screen it inherits from. The private overrides
 * answer for one row at a time out of the model's list, and the controller asks the view to load
 * again when the economy changes.
 */
#pragma once

#include "screens/LaunchController.h"
#include "screens/ThumbnailView.h"

// My Puzzles: the games that were started and not finished, each with how far it has come.
class LaunchView : public ThumbnailView {
 public:
  static engine::Ref<LaunchView> create() { return createNode<LaunchView>(); }

  LaunchView();
  bool init() override { return initWithTabs(TabBar::kMyPuzzles); }
  void LoadDataInUI() override;

  void menuCallbackOnSelectChildLevel(engine::Node* tile);  // also before its thumbnail shows
  void OnDailyPuzzleAvailable(EventDailyPuzzleAvailable*) {}

  // No button leads to these.
  void menuCallbackOnPlay(engine::Node*) { switchTo(kViewLevel); }
  void menuCallbackLeftNav(engine::Node*) { switchTo(kViewFTUELaunch); }
  void menuCallbackRightNav(engine::Node*) { switchTo(kViewSettings); }
  void menuCallbackOnDailyPuzzle(engine::Node*) {}
  void menuCallbackNewGameMode(engine::Node*) {}
  void menuCallbackOnSelectImage(engine::Node*) {}
  void menuCallbackOnMoreApps(engine::Node* sender);
  void menuCallbackOnPlaywithFriends(engine::Node* sender);
  void menuCallbackShowSettings(engine::Node* sender);
  void menuCallbackFBConnect(engine::Node* sender);
  void menuCallbackQuestView(engine::Node* sender);
  void PlayPopupSound();

 private:
  // The row must be below rowCount(), as nothing checks it here. The reference points into the
  // model's list and does not outlive a reload, so it should not be kept across LoadDataInUI().
  _ChildlevelData& game(int row) { return model_.getPendingGamesData(false)[row]; }

  int rowCount() override { return std::ssize(model_.getPendingGamesData(false)); }
  Source sourceOf(int row) override { return {game(row).icon, game(row).fetchURL, game(row).sublevelId}; }
  void recordArrival(int sublevelId) override;
  void fillPriceTag(engine::Sprite& priceTag, int row) override;
  void onTileTapped(engine::Node* tile) override { menuCallbackOnSelectChildLevel(tile); }

  // Building the model reads the player's record at once, but the games only when they are first
  // asked for.
  LaunchModel model_;
  // Declared after the model, so it is destroyed before it: the reload that the controller
  // triggers reads the model's list.
  LaunchController controller_{*this};
  Subscription dailyPuzzleAvailable_{this, &LaunchView::OnDailyPuzzleAvailable};
};
