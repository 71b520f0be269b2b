#pragma once

#include <deque>
#include <set>

#include "support/abuse/PieceWatch.h"

namespace abuse {

// The rule of the balances: coins and hints change by exactly what the player has just bought, claimed, finished, used
// or watched. It keeps its own books from the screen and the tables, and asks nothing of the code that pays.
class Ledger {
 public:
  Ledger(const support::Player& player, Tally& tally);  // once the database is open

  bool hasDatabaseChanged();  // since the last call
  void noteLift(engine::Vec2 point);
  void check(Step step, bool databaseChanged, const std::optional<GameSeen>& game);

 private:
  struct Books {
    int coins, hints;
    int collections, collectionsCost;
    int gifts, giftCoins, giftHints;
  };
  using Achievement = std::tuple<bool, int, int, bool>;  // daily, picture, side, rotation

  static Books readBooks();
  void readAchievements();
  int payForGameLeft(const std::optional<GameSeen>& game);
  int chargeForPurchase(const Books& now);
  void noteVideoTap();
  void checkHints(int change, int piecesPlaced);

  const support::Player& player_;
  Tally& tally_;
  std::string databaseChanges_;
  Books books_ = readBooks();
  std::set<Achievement> paidFor_;
  std::optional<GameSeen> game_;
  bool buyPromptOpen_ = false;
  std::deque<long> hintTaps_;  // by frame
  std::deque<long> bouncingVideoTaps_;
  std::deque<long> videoTaps_;
  std::time_t lastVideoTapTime_ = 0;
};

}  // namespace abuse
