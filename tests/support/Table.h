#pragma once

#include <iosfwd>

#include "gameplay/GameGrid.h"
#include "gameplay/GameView.h"
#include "gameplay/TileRack.h"
#include "support/Player.h"

namespace support {

// Where a piece is, as a player sees it. Positions compare to a tenth of a unit, and groups by their first member.
struct Whereabouts {
  enum Place { kTray, kLoose, kGrouped, kLocked };

  Place place = kTray;
  engine::Vec2 position;  // on the board square; zero in the tray and when locked
  int rotation = 0;       // zero in the tray, where it is drawn anew for every sitting
  Cell group;

  bool operator==(const Whereabouts& other) const;
};
std::ostream& operator<<(std::ostream& out, const Whereabouts& where);

// A player's hands on the game screen. Pieces are named by their home, points are in the board square's space, and
// everything is done by touches. No time passes, so nothing is flung.
class Table {
 public:
  explicit Table(Player& player) : player_(player) {}

  GameView& view() const { return player_.view<GameView>(kViewGame); }
  TileRack& board() const { return view().board(); }
  GameGrid& tray() const { return view().tray(); }
  Piece& piece(Cell home) const { return *tray().piece(home); }
  int side() const;

  engine::Vec2 onScreen(engine::Vec2 point) const { return board().square().toWorld(point); }
  Whereabouts whereIs(Cell home) const;
  std::vector<Whereabouts> layout() const;  // in the order of allCells
  int count(Whereabouts::Place place) const;

  // `pickUp` leaves the finger down, holding the piece over the board.
  void pickUp(Cell home);
  void carryTo(engine::Vec2 point);
  void letGo();

  void dropOnBoard(Cell home, engine::Vec2 point);
  void dragHome(Cell home);  // turning it upright first
  void solve(int piecesLeft = 0);

  void scrollTrayTo(Cell home);
  void panTo(engine::Vec2 point);
  void useAction(const std::string& image);  // opens the actions panel, taps, and closes it again

 private:
  void moveFinger(engine::Vec2 world);

  Player& player_;
  engine::Vec2 finger_;
};

}  // namespace support
