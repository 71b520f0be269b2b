// What a random player does to get on: pick a picture, start it and put it together.

#include <algorithm>

#include "core/views/Tile.h"
#include "engine/widgets/Switch.h"
#include "generation/PuzzleSelectDim.h"
#include "support/LibraryScreens.h"
#include "support/abuse/RandomPlayer.h"

using namespace engine;
using support::centreOf;

namespace abuse {

// Lets the view in front decide the turn: a list is browsed, the options and the game have their
// own methods, and anything else is something to get out of. Half the time all fingers are lifted
// first, since mischief may have left one resting; touchUp() ignores a finger that is up.
void RandomPlayer::pursueGoal() {
  if (dice_.chance(0.5f)) {
    for (int finger = 0; finger < Rig::kFingers; ++finger) rig_.touchUp(finger);
  }
  const Node& front = rig_.screens().front();
  if (dynamic_cast<const ListView*>(&front)) return browse();
  if (front.tag() == kViewGameOptions) return chooseAndStart();
  if (front.tag() == kViewGame) return workOnPuzzle();
  // Half the time the way out is not even tried. Otherwise any control is tapped only when
  // tapWayOut() returns false.
  if (dice_.chance(0.5f) || !tapWayOut()) tapAnyControl();
}

void RandomPlayer::browse() {
  Nodes open = controls();
  // What remains are the tiles that are not locked; buttons and other controls go too.
  std::erase_if(open, [this](const Node* control) {
    return tile::isLocked(*control) || !std::ranges::count(support::tiles(player_), control, &Ref<MenuItem>::get);
  });
  // The test for an empty list comes first, so oneOf() has something to draw from. With open tiles
  // the odds are 20% any control, 8% a swipe and 72% a tile.
  if (open.empty() || dice_.chance(0.2f)) return tapAnyControl();
  if (dice_.chance(0.1f)) return swipe();
  tap(centreOf(dice_.oneOf(open)));
}

// Mostly the smallest grid, which is finished soonest.
void RandomPlayer::chooseAndStart() {
  // The second chance is drawn only when the first fails: 15% move the grid choice, about 21% tap
  // the switch and about 64% press play.
  if (dice_.chance(0.15f)) {
    const Vec2 slot = centreOf(player_.shown<PuzzleSelectDim>().at(0));
    const Vec2 onePlace{1.1f * player_.image("Puzzle_16.png")->width(), 0};
    for (int places = dice_.between(1, 6); places > 0; --places) stroke(slot, {slot - onePlace});
  } else if (dice_.chance(0.25f)) {
    tap(centreOf(player_.shown<Switch>().at(0)));
  } else {
    tapImage("PlayButton.png");
  }
}

// Undoes one thing that mischief has put in the way. False when there is none.
bool RandomPlayer::clearTable() {
  // A true result uses up the turn in workOnPuzzle(). With the tray in view that happens at most
  // one time in ten, and only if the lock button is there to tap.
  if (table_.tray().isVisible()) return dice_.chance(0.1f) && tapImage("LockButton.png");
  if (dice_.chance(0.5f)) {
    tapAnyControl();
    return true;
  }
  return tapImage("EyeCloseButton.png") || tapImage("Tray_RightShow.png");
}

void RandomPlayer::workOnPuzzle() {
  if (table_.board().isComplete()) return idle();
  if (clearTable()) return;

  std::vector<const Piece*> open, inReach;
  for (const Cell home : allCells(table_.side())) {
    if (!table_.piece(home).record.locked) open.push_back(&table_.piece(home));
  }
  std::ranges::copy_if(open, std::back_inserter(inReach), [this](const Piece* piece) { return isInReach(*piece); });
  // One time in ten the draw is from all open pieces, so pieces out of reach get their turn even
  // while others are at hand.
  const Piece& piece = *dice_.oneOf(inReach.empty() || dice_.chance(0.1f) ? open : inReach);

  if (!isInReach(piece)) {
    const Vec2 middle = centreOf(&table_.tray());
    if (piece.record.onBoard) return bringIntoView(centreOf(&piece));
    // Drags the tray by the distance from the piece to the middle: with the middle at 500 and the
    // piece at 900, the stroke ends at 100, which is 400 to the left.
    return stroke(middle, {{2 * middle.x - piece.position().x, middle.y}});
  }
  // A turned piece on the board gets a stroke that goes nowhere instead of being carried. One from
  // the tray is carried whatever its rotation.
  if (piece.record.onBoard && piece.record.rotation != 0) return stroke(centreOf(&piece), {});
  const Vec2 to = destinationOf(piece);
  // When the target is covered by neither board nor tray, this turn only drags the view, and the
  // piece stays where it is.
  table_.board().covers(to) || table_.tray().covers(to) ? carry(piece, to) : bringIntoView(to);
}

// Its home, mostly; or beside a loose neighbour, the tray, or any spot on the board.
Vec2 RandomPlayer::destinationOf(const Piece& piece) {
  const TileRack& board = table_.board();
  const Neighbour neighbour = dice_.oneOf(neighboursOf(piece.home(), table_.side()));
  if (const Piece& other = table_.piece(neighbour.cell); other.record.onBoard && dice_.chance(0.5f)) {
    // The offset is added in the local coordinates of the board's square, and only the sum is
    // turned into a point on the screen.
    const Vec2 beside = board.square().toLocal(centreOf(&other)) + board.snapRule().joinOffset(neighbour.direction);
    return table_.onScreen(beside);
  }
  // If no neighbour was chosen, the odds are 10% the tray, 13.5% any spot on the board and 76.5%
  // home.
  if (dice_.chance(0.1f)) return dice_.pointIn(table_.tray().worldBounds());
  if (dice_.chance(0.15f)) return dice_.pointIn(board.worldBounds());
  return table_.onScreen(board.homeOf(piece.home()));
}

void RandomPlayer::carry(const Piece& piece, Vec2 to) {
  const Vec2 from = centreOf(&piece);
  if (piece.record.onBoard) return stroke(from, {to});
  // Leaves the tray before going sideways, because a sideways stroke there is how workOnPuzzle()
  // shifts the tray. From the middle of a tray 200 high, 120 clears the edge at 100.
  stroke(from, {from + Vec2{0, 0.6f * table_.tray().height()}, to + Vec2{0, 1}, to});
}

bool RandomPlayer::isInReach(const Piece& piece) const {
  const Vec2 centre = centreOf(&piece);
  return piece.record.onBoard ? table_.board().covers(centre) : table_.tray().covers(centre);
}

void RandomPlayer::bringIntoView(Vec2 point) {
  const Vec2 from = dice_.pointIn(table_.board().worldBounds());
  // Goes only half the way: a point 300 to the right of the board's centre gives a drag of 150 to
  // the left, so a distant point may take several turns.
  stroke(from, {from + (centreOf(&table_.board()) - point) * 0.5f});
}

}  // namespace abuse
