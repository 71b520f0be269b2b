/*
 * Works the puzzle screen by touches and reads back where each piece lies. The methods share
 * `finger_`, the last point touched: a pick-up presses there, moves update it, and letting go
 * lifts at that point, so every pick-up needs a matching release. Dropping, dragging home and
 * solving are chains of these three steps.
 */
#include "support/Table.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "engine/scene/Screen.h"

using namespace engine;

namespace support {

bool Whereabouts::operator==(const Whereabouts& other) const {
  return place == other.place && (position - other.position).length() < 0.1f && rotation == other.rotation &&
         group == other.group;
}

std::ostream& operator<<(std::ostream& out, const Whereabouts& where) {
  constexpr std::array kPlaces{"tray", "loose", "grouped", "locked"};
  return out << kPlaces[where.place] << " at " << where.position.x << "," << where.position.y << " turned "
             << where.rotation << " with " << where.group.column << "," << where.group.row;
}

int Table::side() const { return std::lround(TileRack::GetBoardWidthHeight() / tray().GetPieceSize().width); }

Whereabouts Table::whereIs(Cell home) const {
  const Piece& found = piece(home);
  // A piece in the tray is a direct child of the game view, and the default result already says
  // kTray.
  if (found.parent() == &view()) return {};
  const Vec2 position = board().square().toLocal(centreOf(&found));
  // This comes before the group test, so a locked piece counts as locked even if its parent is a
  // group.
  if (found.record.locked) return {.place = Whereabouts::kLocked};
  const auto* group = dynamic_cast<const PieceGroup*>(found.parent());
  if (!group) return {Whereabouts::kLoose, position, static_cast<int>(found.image()->rotation())};
  const auto order = [this](const Piece* member) { return member->home().indexIn(side()); };
  // The member with the lowest home index stands for the group, so the answer is the same
  // whichever member is asked.
  return {Whereabouts::kGrouped, position, 0, std::ranges::min(group->pieces(), {}, order)->home()};
}

std::vector<Whereabouts> Table::layout() const {
  std::vector<Whereabouts> all;
  for (const Cell home : allCells(side())) all.push_back(whereIs(home));
  return all;
}

int Table::count(Whereabouts::Place place) const { return std::ranges::count(layout(), place, &Whereabouts::place); }

void Table::moveFinger(Vec2 world) { player_.touchMove(finger_ = world); }

void Table::scrollTrayTo(Cell home) {
  const Vec2 middle = centreOf(&tray());
  const float reach = 0.3f * tray().width();
  // Each swipe covers a tenth of the tray's width, towards the middle, until the piece is within
  // three tenths of it.
  while (std::abs(piece(home).position().x - middle.x) > reach) {
    const float before = piece(home).position().x;
    player_.touchDown(middle);
    moveFinger(middle + Vec2{std::copysign(reach / 3, middle.x - before), 0});
    letGo();
    if (piece(home).position().x == before) return;  // the row is at its end
  }
}

void Table::pickUp(Cell home) {
  if (whereIs(home).place != Whereabouts::kTray) return player_.touchDown(finger_ = centreOf(&piece(home)));
  scrollTrayTo(home);

  // At the row's end the piece may be only partly in view, or beside the panel's toggle.
  const float slack = 0.4f * piece(home).bounds().width;
  const Vec2 slot = piece(home).position();
  // Presses as near the tray's middle as the piece allows. With a slack of 40, a middle at 300 and
  // the piece at 450, the offset of -150 is clamped to -40 and the finger lands at 410.
  player_.touchDown(finger_ = slot + Vec2{std::clamp(tray().width() / 2 - slot.x, -slack, slack), 0});
  moveFinger(finger_ + Vec2{0, 0.3f * tray().height()});
  if (!tray().isHoldingPiece()) throw std::runtime_error("the piece did not come out of the tray");
  moveFinger(centreOf(&board()));
}

void Table::carryTo(Vec2 point) { moveFinger(onScreen(point)); }

void Table::letGo() { player_.touchUp(finger_); }

void Table::dropOnBoard(Cell home, Vec2 point) {
  pickUp(home);
  carryTo(point);
  letGo();
}

void Table::dragHome(Cell home) {
  const Vec2 target = board().homeOf(home);
  panTo(target);
  // A turned piece is first put down one unit off its home, out of the tray. There, picking it up
  // and letting go at once is a touch without movement, repeated until its rotation is 0, three
  // times at most.
  if (piece(home).record.rotation != 0) dropOnBoard(home, target + Vec2{1, 1});
  for (int turn = 0; turn < 3 && piece(home).record.rotation != 0; ++turn) {
    pickUp(home);
    letGo();
  }
  dropOnBoard(home, target);
}

void Table::solve(int piecesLeft) {
  std::vector<Cell> cells = allCells(side());
  // Leaves out the last cells of the list; `piecesLeft` must not exceed the number of cells.
  cells.resize(cells.size() - piecesLeft);
  for (const Cell home : cells) {
    if (!piece(home).record.locked) dragHome(home);
  }
}

// Needs a spot with no loose piece in the middle of the view.
void Table::panTo(Vec2 point) {
  const Vec2 middle = centreOf(&board());
  const Vec2 away = onScreen(point) - middle;
  if (board().square().parent()->scale().x == 1 || away.length() < 1) return;
  constexpr int kSteps = 20;
  player_.touchDown(middle);
  // The finger goes opposite to the wanted point, pulling that point to the middle. For a point
  // 100 to the right, each of the 20 moves goes 5 to the left.
  for (int step = 1; step <= kSteps; ++step) moveFinger(middle - away * step / kSteps);
  letGo();
}

void Table::useAction(const std::string& image) {
  player_.tapImage("Tray_LeftShow.png");
  player_.tapImage(image);
  player_.tapImage("Tray_RightShow.png");
}

}  // namespace support
