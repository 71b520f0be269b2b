#pragma once

#include <vector>

#include "core/events/Events.h"
#include "database/CatalogueRecords.h"
#include "database/PlayerRecords.h"

class BaseView;

// The puzzles in progress, and the player's record.
class LaunchModel {
 public:
  LaunchModel() { LoadData(); }

  void LoadData();

  // Without `reload` it keeps the list it has, if any.
  std::vector<_ChildlevelData>& getPendingGamesData(bool reload);

  int getPoints() { return freshDetails().points; }
  int getWheels() { return freshDetails().wheels; }
  int getHints() { return freshDetails().hints; }
  int getBookViews() { return freshDetails().bookViews; }
  bool IsDailyPuzzleAvailable() const { return bDailyPuzzleAvailable; }
  void getCurrentSublevel(std::string& text) const;
  void getCurrentSublevelBGImage(std::string& image) const;

 private:
  const _UserDetails& freshDetails();

  _UserDetails details;
  bool bDailyPuzzleAvailable = false;
  std::vector<_ChildlevelData> lstPendingGames;
};

class LaunchController {
 public:
  explicit LaunchController(BaseView& view) : view_(view) {}

  // Rebuilds the screen, shown or not, and so starts the main theme anew.
  void OnEconomyChanged(EventEconomyChanged* event);

  void OnLoginSuccess(EventLoginSuccess*) {}
  void MovetoGameView() {}
  void MovetoDailyPuzzleGameView() { fireEvent(EventGameModeDailyPuzzle()); }

 private:
  BaseView& view_;
  Subscription economyChanged_{this, &LaunchController::OnEconomyChanged};
};
