#pragma once

#include "core/events/Events.h"
#include "core/views/BaseView.h"
#include "core/views/HeaderBar.h"
#include "core/views/Tile.h"
#include "screens/TabBar.h"
#include "screens/TileGrid.h"

// What the seven screens of the library share: a header over a grid of tiles, which is built on every visit and torn
// down afterwards. The top tier has a tab bar; the tiers below have a back button instead.
class ListView : public BaseView {
 public:
  void UnLoadUITasks() override { clearGrid(); }

  void OnEconomyChanged(EventEconomyChanged*) { showBalance(); }

  virtual void menuCallbackOnBack(engine::Node* /*sender*/) {}
  void menuCallbackSettings(engine::Node* sender);
  void menuCallbackInviteFriends(engine::Node* sender);
  void menuCallbackTutorial(engine::Node* sender);
  void menuCallbackShowPuzzles(engine::Node*) { openTab(TabBar::kMyPuzzles, kViewLaunch); }
  void menuCallbackShowCategories(engine::Node*) { openTab(TabBar::kCategories, kViewLevel); }
  void menuCallbackShowDailyPuzzles(engine::Node*) { openTab(TabBar::kDaily, kViewDPLevel); }

  TileGrid& grid() const { return *grid_; }

 protected:
  // A screen's `init` is one of these.
  bool initWithTabs(TabBar::Tab selected);
  bool initWithBackButton(HeaderBar::Layout header = {});

  static void switchTo(_viewtypes screen);
  void showBalance();
  void clearGrid();  // and lets go of every cached texture

  // For when the calendar moves on under a screen that is on show. Tile i shows row i.
  template <class Row>
  void removeLocksOfUnlocked(const std::vector<Row>& rows) {
    for (std::size_t i = 0; i < rows.size() && i < grid_->tiles().size(); ++i) {
      if (rows[i].unlocked) grid_->tiles()[i]->removeChild(tile::kTagLockOverlay);
    }
  }

 private:
  void addHeaderAndGrid(const HeaderBar::Layout& header, float foot, float clearAbove);
  void openTab(TabBar::Tab tab, _viewtypes screen);

  HeaderBar* header_ = nullptr;
  TileGrid* grid_ = nullptr;
  TabBar::Tab selectedTab_ = TabBar::kCategories;
  Subscription economyChanged_{this, &ListView::OnEconomyChanged};
};
