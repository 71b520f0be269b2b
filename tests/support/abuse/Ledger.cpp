/*
 * Holds the balances to account: coins and hints may move only by what the screen and the tables
 * explain. check() sets a fresh reading of the tables against the books of the previous call and
 * throws a Fault on a difference. Coins are settled from the game just left, a purchase and
 * claimed gifts; hints are matched with the frame numbers of recent taps, which noteLift() has to
 * queue beforehand. The new reading, game and prompt replace the old ones only after the checks
 * have passed.
 */
#include "support/abuse/Ledger.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "economy/EconomyManager.h"
#include "engine/scene/Stage.h"
#include "engine/system/Clock.h"
#include "engine/system/Format.h"
#include "support/Database.h"

using namespace engine;

namespace abuse {
namespace {

// Keyed by the side of the puzzle, so 6 by 6 pieces pay 10 coins. A side that is missing here
// makes at() throw in payForGameLeft().
const std::map<int, int> kCoinsBySide{{4, 5}, {6, 10}, {8, 15}, {10, 20}, {12, 30}, {15, 40}, {20, 50}};

// In frames after the finger is lifted.
constexpr int kBounceOver = 12;
// A tap in frame 100 can account for a hint up to frame 113 and is dropped in frame 114.
constexpr int kHintDue = kBounceOver + 1;
constexpr int kVideoRewardDue = 6 * 60;

// Separators become blanks, so that one stream reads the fields of all rows in turn. This suits
// numbers only.
std::istringstream numbersOf(const std::string& query) {
  std::string text = support::sql(query);
  std::ranges::replace_if(
      text, [](char character) { return character == '|' || character == ';'; }, ' ');
  return std::istringstream(text);
}

}  // namespace

Ledger::Ledger(const support::Player& player, Tally& tally) : player_(player), tally_(tally) { readAchievements(); }

// The order of the reads must follow the order of the columns. A comparison is 1 or 0 in SQLite,
// so a gift of Type 2 and Quantity 50 adds 50 to the coins and 0 to the hints. A sum over no rows
// is NULL, which ifnull turns into 0.
Ledger::Books Ledger::readBooks() {
  Books books{};
  numbersOf(
      "SELECT Coins, Hints, bought.*, gifts.* FROM UserData, (SELECT count(*), ifnull(sum(Cost), 0) FROM Sublevel "
      "WHERE "
      "Bought) bought, (SELECT count(*), ifnull(sum(Quantity * (Type = 2)), 0), ifnull(sum(Quantity * (Type = 1)), 0) "
      "FROM DailyBenefitsData WHERE Completed) gifts") >>
      books.coins >> books.hints >> books.collections >> books.collectionsCost >> books.gifts >> books.giftCoins >>
      books.giftHints;
  return books;
}

// Those of earlier starts.
void Ledger::readAchievements() {
  for (const bool daily : {false, true}) {
    for (const bool rotation : {false, true}) {
      auto rows = numbersOf(format("SELECT Childlevelid, PuzzleType FROM %sPuzzleData WHERE %sComplete",
                                   daily ? "DP" : "", rotation ? "Rotate" : "Normal"));
      for (int picture, side; rows >> picture >> side;) paidFor_.insert({daily, picture, side, rotation});
    }
  }
}

// Each call moves the mark, so a second call in the same step would hide the change from whoever
// needs it.
bool Ledger::hasDatabaseChanged() {
  const std::string before = std::exchange(databaseChanges_, support::sql("SELECT total_changes()"));
  return before != databaseChanges_;
}

void Ledger::noteLift(Vec2 point) {
  if (!game_ || point.y < player_.view<GameView>(kViewGame).board().bounds().centre().y) return;
  // Generous, since a button grows as it bounces and keeps a finger that has stopped on it.
  const auto isOn = [&](const char* image) {
    const Sprite* button = player_.image(image);
    // The full width serves as the radius: a button 80 wide accepts lifts less than 80 from its
    // centre.
    return (point - support::centreOf(button)).length() < button->width();
  };
  if (isOn("IdeaButton.png")) hintTaps_.push_back(stage::frameNumber());
  if (isOn("AdsButton.png")) bouncingVideoTaps_.push_back(stage::frameNumber());
}

// A tap counts when its bounce ends. Two rewards can be on their way only when the clock has leapt between two such
// moments, in the background.
void Ledger::noteVideoTap() {
  // The limit is 360 / 60 + 1 = 7 seconds. Without such a leap the new tap replaces the newest one
  // waiting, so two quick taps account for one reward.
  const bool leapt = clock::now() - std::exchange(lastVideoTapTime_, clock::now()) > kVideoRewardDue / 60 + 1;
  if (!leapt && !videoTaps_.empty()) videoTaps_.pop_back();
  videoTaps_.push_back(stage::frameNumber());
}

void Ledger::check(Step step, bool databaseChanged, const std::optional<GameSeen>& game) {
  // With the database unchanged the old books stand, and anything due then counts as a fault.
  const Books now = databaseChanged ? readBooks() : books_;
  if (now.gifts != books_.gifts) tally_["daily rewards claimed"] += now.gifts - books_.gifts;

  // With 100 coins, leaving a finished puzzle worth 10 and buying a collection for 50 makes -40
  // due, so 60 must remain.
  const int due = payForGameLeft(game) - chargeForPurchase(now) + now.giftCoins - books_.giftCoins;
  if (now.coins != books_.coins + due) {
    throw Fault(format("the coins went from %d to %d, with %+d due", books_.coins, now.coins, due));
  }

  // Pieces that lock with no finger moving are the hints' work.
  const bool sameGame = game && game_ && game->number == game_->number;
  const int placed = sameGame && step == Step::kFrame ? game->locked - game_->locked : 0;
  // Once the game is gone its locked pieces can't be counted, and checkHints() would reject a used
  // hint that placed none.
  if (game_ && !sameGame && now.hints < books_.hints && !hintTaps_.empty()) {
    hintTaps_.clear();  // a hint and the back button took effect in one frame
  } else {
    // Gifts are taken out first: claiming 3 hints and using one changes the balance by 2, which
    // leaves -1 to explain.
    checkHints(now.hints - books_.hints - (now.giftHints - books_.giftHints), placed);
  }

  const EconomyManager& economy = *EconomyManager::getInstance();
  // Asking for the exact sum and for one coin more pins the balance from both sides: with 60
  // coins, 60 must be enough and 61 too much.
  if (int hints = 0; now.coins < 0 || now.hints < 0 || !economy.GetHints(hints) || hints != now.hints ||
                     !economy.CanUseCoinsToBuyColl(now.coins) || economy.CanUseCoinsToBuyColl(now.coins + 1)) {
    throw Fault("a balance is negative, or not the one that is stored");
  }

  books_ = now;
  game_ = game;
  // Taken after the checks, so that chargeForPurchase() sees the prompt as it was before the step
  // that may have closed it.
  buyPromptOpen_ = player_.isOpen(kViewPromptBuyPopup);
}

// The prize falls due when a finished game is left, not when its last piece locks. A failed insert
// means that this picture, side and mode has paid before, so nothing is due.
int Ledger::payForGameLeft(const std::optional<GameSeen>& game) {
  if (!game_ || !game_->isFinished() || (game && game->number == game_->number)) return 0;
  ++tally_["puzzles finished"];
  if (!paidFor_.insert({game_->daily, game_->picture, game_->side, game_->rotation}).second) return 0;
  return kCoinsBySide.at(game_->side) * (game_->rotation ? 2 : 1);
}

int Ledger::chargeForPurchase(const Books& now) {
  if (now.collections == books_.collections) return 0;
  if (now.collections != books_.collections + 1 || !buyPromptOpen_) throw Fault("a collection was bought unasked");
  ++tally_["collections bought"];
  return now.collectionsCost - books_.collectionsCost;
}

void Ledger::checkHints(int change, int piecesPlaced) {
  const long frame = stage::frameNumber();
  if (std::erase_if(bouncingVideoTaps_, [frame](long tap) { return frame - tap >= kBounceOver; }) > 0) noteVideoTap();
  std::erase_if(hintTaps_, [frame](long tap) { return frame - tap > kHintDue; });
  std::erase_if(videoTaps_, [frame](long tap) { return frame - tap > kVideoRewardDue; });

  // A video's reward can come in the very frame in which a hint is used.
  while (!videoTaps_.empty() && (change > 0 || (change == 0 && piecesPlaced > 0))) {
    // If one piece was placed and the balance stands still, a reward and a used hint have
    // cancelled out. Taking out the reward leaves change at -1, and so one hint used.
    ++tally_["videos rewarded"];
    videoTaps_.pop_front();
    --change;
  }
  const int used = -change;
  // Each used hint needs a tap and at least one placed piece, though a hint may place several. A
  // gain that no video explains makes used negative.
  if (used < 0 || used > std::ssize(hintTaps_) || used > piecesPlaced || (piecesPlaced > 0 && used == 0)) {
    throw Fault(format("the hints changed by %+d after %zu taps, and placed %d pieces", change, hintTaps_.size(),
                       piecesPlaced));
  }
  if (used == 0) return;
  hintTaps_.erase(hintTaps_.begin(), hintTaps_.begin() + used);
  tally_["hints used"] += used;
}

}  // namespace abuse
