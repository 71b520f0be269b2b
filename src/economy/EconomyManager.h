#pragma once

#include <optional>
#include <string>

#include "core/events/Events.h"
#include "core/services/IRequestCallBack.h"
#include "core/services/Singleton.h"
#include "database/PlayerRecords.h"

// The one place that changes the player's balances. It answers from a copy of the player's row, and writes the
// database first and the copy second: an operation that gives false has changed nothing. Within an action of
// LocalDBManager::storeTogether the copy changes only when the action is stored. Until then every getter and check
// answers from the balances that the action has written, so that later changes in it count from those.
class EconomyManager : public IRequestCallBack, Singleton<EconomyManager> {
 public:
  static EconomyManager* getInstance() { return instance(); }

  bool Initialize() { return LoadData(); }
  bool LoadData();

  bool GetHints(int& count) const { return report(current().hints, count); }
  bool GetArrows(int& count) const { return report(current().arrows, count); }
  bool GetBombs(int& count) const { return report(current().bombs, count); }
  bool GetRockets(int& count) const { return report(current().rockets, count); }
  bool GetWheels(int& count) const { return report(current().wheels, count); }
  bool GetBookViews(int& count) const { return report(current().bookViews, count); }
  bool GetPoints(int& count) const { return report(current().points, count); }
  bool GetCurrentEconomy(int& hints, int& wheels, int& points, int& bookViews) const;

  bool CanUseHint() const { return current().hints >= 1; }
  bool CanUseArrow() const { return current().arrows >= 1; }
  bool CanUseBomb() const { return current().bombs >= 1; }
  bool CanUseRocket() const { return current().rockets >= 1; }
  bool CanUseWheel() const { return current().wheels >= 1; }
  bool CanUseBookView() const { return current().bookViews >= 1; }
  bool CanUseCoins(_enumEconomyType kind) const { return CanUseCoinsToBuyColl(getCoinsForAction(kind)); }
  bool CanUseCoinsToBuyColl(int price) const { return current().coins >= price; }
  int getCoinsForAction(_enumEconomyType kind) const;

  // One unit each, whatever the argument.
  bool UseHint(int) { return spend(kHints, 1); }
  bool UseArrow(int) { return spend(kArrows, 1); }
  bool UseBomb(int) { return spend(kBombs, 1); }
  bool UseRocket(int) { return spend(kRockets, 1); }
  bool UseWheel(int) { return spend(kWheels, 1); }
  bool UseBookView(int) { return spend(kBookViews, 1); }
  bool UseCoins(_enumEconomyType kind, int) { return UseCoinsToBuyColl(getCoinsForAction(kind)); }
  bool UseCoinsToBuyColl(int price) { return spend(kCoins, price); }

  // `n` may be negative. A sum that does not fit an int is refused.
  bool IncrementHints(int n, bool) { return change(kHints, n); }
  bool IncrementArrows(int n, bool) { return change(kArrows, n); }
  bool IncrementBombs(int n, bool) { return change(kBombs, n); }
  bool IncrementRockets(int n, bool) { return change(kRockets, n); }
  bool IncrementWheels(int n, bool) { return change(kWheels, n); }
  bool IncrementBookViews(int n, bool) { return change(kBookViews, n); }
  bool IncrementPoints(int n, bool) { return change(kPoints, n); }
  bool IncrementCoins(int n, bool) { return change(kCoins, n); }
  bool IncrementHint() { return IncrementHints(1, false); }
  bool IncrementArrows() { return IncrementArrows(1, false); }
  bool IncrementBombs() { return IncrementBombs(1, false); }
  bool IncrementRockets() { return IncrementRockets(1, false); }
  bool IncrementWheel() { return IncrementWheels(1, false); }
  bool IncrementBookView() { return IncrementBookViews(1, false); }
  bool IncrementPoint() { return IncrementPoints(1, false); }
  bool IncrementCoin() { return IncrementCoins(1, false); }

  void SendUserIAPData() {}
  void Callback(BaseNetworkOp*, const void*) override {}
  void OnFBUpdatesAvailable(EventFBLoginUpdatesAvailable*) { LoadData(); }

 private:
  friend Singleton;
  EconomyManager() = default;

  struct Balance;
  static const Balance kHints, kArrows, kBombs, kRockets, kWheels, kBookViews, kPoints, kCoins;

  static bool report(int value, int& out);
  void readAgain();  // after a failed write
  bool spend(const Balance& balance, int amount);
  bool change(const Balance& balance, long long by);

  // The balances as the action under way has written them.
  const _UserDetails& current() const { return pending_ ? *pending_ : details; }

  _UserDetails details;
  std::optional<_UserDetails> pending_;
  Subscription serverDataStored_{this, &EconomyManager::OnFBUpdatesAvailable};
};

// Tells the screens, and then the player with a toast, that a balance has changed.
void announceEconomyChange(_enumReasonEconomyChanged reason, const std::string& title, const std::string& message);
