/*
 * Keeps the row of the tray in order while pieces enter and leave it. For an insertion, a gap is
 * opened first and then either filled by InsertPieceAtPos() or closed by
 * CancelSpaceForPieceInsertion(), which needs the same index and direction as the opening. A
 * removal closes its own gap. Positions are only shifted, so the row keeps its scroll offset, and
 * after each change of members the pieces are renumbered.
 */
#include <cstdlib>
#include <utility>

#include "engine/scene/Screen.h"
#include "engine/system/Clock.h"
#include "gameplay/GameGrid.h"

using namespace engine;

void GameGrid::MakeSpaceForPieceInsertion(int x, int& index, bool& leftShift) {
  index = lstRow.empty() ? 0 : slotAt(x);
  if (index != kNoSlot) openGap(index, leftShift);
}

void GameGrid::MakeSpaceForPieceRandomInsertion(int& index, bool& leftShift) {
  srand48(clock::now());
  index = lstRow.empty() ? 0 : lrand48() % count();
  openGap(index, leftShift);
}

// The first piece within half a slot of x; beyond either end of the row, the piece at that end.
int GameGrid::slotAt(float x) const {
  const auto offsetFrom = [&](int index) { return x - lstRow[index]->position().x; };
  for (int index = 0; index < count(); ++index) {
    if (std::abs(offsetFrom(index)) <= slotSide()) return index;
  }
  return offsetFrom(0) < 0 ? 0 : offsetFrom(count() - 1) > 0 ? count() - 1 : kNoSlot;
}

void GameGrid::openGap(int index, bool& leftShift) {
  // With six pieces, index 2 moves pieces 0 and 1 to the left, while index 3 moves pieces 3 to 5
  // to the right. Index 0 has nothing before it, so there the whole row moves right.
  leftShift = index != 0 && index < count() / 2;
  CreateSpritePosition(index, leftShift);
}

void GameGrid::CreateSpritePosition(int index, bool leftShift) {
  if (leftShift) {
    shift(0, index, -gapStep());
  } else {
    shift(index, count(), gapStep());
  }
}

void GameGrid::CancelSpaceForPieceInsertion(int index, bool leftShift) {
  if (leftShift) {
    shift(0, index, gapStep());
  } else {
    shift(index, count(), -gapStep());
  }
}

void GameGrid::InsertPieceAtPos(int index, Piece* piece) {
  if (index < 0 || index > count()) return;
  lstRow.insert(lstRow.begin() + index, piece);
  const Vec2 oneSlot{slotSpacing(), 0};
  // The place is measured from a neighbour, as the gap may be anywhere on screen. After an
  // insertion at 2 into a row of six, 2 < 7 / 2 holds, so the piece goes one slot left of its
  // right neighbour. A lone piece has no neighbour and takes the centre.
  const Vec2 slot = count() == 1          ? bounds().centre()
                    : index < count() / 2 ? lstRow[index + 1]->position() - oneSlot
                                          : lstRow[index - 1]->position() + oneSlot;
  parent()->adopt(*piece, {.at = slot, .z = Piece::kZInTray});
  SetPuzzlePieceScaleForTray(piece);
  piece->setVisible(isVisible());
  renumber();
}

Piece* GameGrid::GetPuzzlePieceFromTray(int column, int row) {
  Piece* taken = piece({column, row});
  // A piece on the board still exists in lstPieces; its trayIndex of kNoSlot is what tells that it
  // is not in the row.
  if (!taken || taken->record.trayIndex == kNoSlot) return nullptr;
  taken->setPosition(screen::size().centre());
  SetPuzzlePieceScaleForBoard(taken);
  removeFromRow(*taken, count());
  return taken;
}

void GameGrid::removeFromRow(Piece& piece, int countForHalves) {
  const int index = std::exchange(piece.record.trayIndex, kNoSlot);
  lstRow.erase(lstRow.begin() + index);
  // Out of six pieces, taking number 1 (1 < 3) moves the later ones left; taking number 4 moves
  // the earlier ones right.
  ResetSpritePositions(index, index < countForHalves / 2);
}

// Closes the gap at `index`, and brings back a row that has left the screen by that.
void GameGrid::ResetSpritePositions(int index, bool fromLeftHalf) {
  CancelSpaceForPieceInsertion(index, !fromLeftHalf);
  renumber();
  if (lstRow.empty()) return;
  const Vec2 first = lstRow.front()->position();
  if (first.x <= width() - gapStep() && lstRow.back()->position().x >= gapStep()) return;
  // The piece at count() / 2 lands in the middle: five pieces 99 apart in a width of 1000 get x =
  // 302, 401, 500, 599 and 698.
  for (int i = 0; i < count(); ++i) lstRow[i]->setPosition({width() / 2 + gapStep() * (i - count() / 2), first.y});
}

void GameGrid::shift(int first, int end, float by) {
  for (int index = first; index < end; ++index) lstRow[index]->setPosition(lstRow[index]->position() + Vec2{by, 0});
}

// removeFromRow() erases by trayIndex, so a change to the row that skips this would make it remove
// the wrong piece.
void GameGrid::renumber() {
  for (int index = 0; index < count(); ++index) lstRow[index]->record.trayIndex = index;
}
