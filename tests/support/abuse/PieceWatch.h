#pragma once

#include <optional>

#include "database/GameRecords.h"
#include "support/Heard.h"
#include "support/Table.h"
#include "support/abuse/Step.h"

namespace abuse {

// The puzzle on the table.
struct GameSeen {
  int number;  // counts the games that were opened
  bool daily;
  int picture;
  int side;
  bool rotation;
  int locked = 0;

  bool isFinished() const { return locked == side * side; }
};

// The rules of the pieces: each is in exactly one place, and that place is what the database holds.
class PieceWatch {
 public:
  PieceWatch(support::Player& player, Tally& tally) : player_(player), table_(player), tally_(tally) {}

  void check(Step step, bool databaseChanged, bool fingerDown);
  const std::optional<GameSeen>& game() const { return game_; }

 private:
  enum Place { kNowhere, kTray, kLoose, kGrouped, kLocked };

  struct Sighting {
    const Piece* piece = nullptr;
    Place place = kNowhere;
    bool held = false;
    bool excused = false;  // a drag that is cancelled stores nothing
  };

  void beginGame();
  void readStoredGame();
  std::vector<Sighting> findPieces() const;
  Sighting sight(const Piece& piece) const;
  void checkRow() const;
  bool isAsStored(const Sighting& sighting) const;
  void compare(const Sighting& before, Sighting& now, Step step);

  support::Player& player_;
  support::Table table_;
  Tally& tally_;
  support::Heard<EventSublevelChanged> started_;
  std::optional<GameSeen> game_;
  _GameData stored_;
  std::vector<Sighting> sightings_;  // in the order of allCells
  int framesFinished_ = 0;
};

}  // namespace abuse
