/*
 * Turns the touches of one finger into dragging a loose piece, dragging a joined group or panning
 * the board. The touch that begins fills `drag`, each move is routed by what `drag` holds, and the
 * end settles the piece or group, stores it and resets the flags. Three spaces are in use: world
 * points for the tray, the square's own for pieces on the board, and the rack's own for panning. A
 * piece over the tray also changes its parent, and `drag.slot` tells which of the two it is on.
 */
#include <algorithm>

#include "engine/scene/Input.h"
#include "gameplay/GameGrid.h"
#include "gameplay/TileRack.h"

using namespace engine;

namespace {

// Of a piece whose centre is at this point, on whole units.
Vec2 lowerLeftCorner(const Piece& piece, Vec2 centre) {
  const Vec2 corner = centre - piece.size().centre();
  return {std::trunc(corner.x), std::trunc(corner.y)};
}

}  // namespace

bool TileRack::onTouchBegan(const Touch& touch) {
  if (bPaused || !ptrContainer->isVisible() || isHoldingPiece() || ptrTray->isHoldingPiece()) return false;
  const Vec2 onSquare = ptrSquare->toLocal(touch.location);
  drag = {.finger = touch.id, .start = onSquare, .latest = onSquare, .lastInView = toLocal(touch.location)};
  pickAt(touch.location);
  return true;
}

void TileRack::pickAt(Vec2 worldPoint) {
  // The list is searched from its end, so where two pieces overlap the later one is picked. With
  // nothing picked `drag.piece` stays empty, and moves then pan the board.
  const auto picked = std::find_if(lstPieces.rbegin(), lstPieces.rend(), [&](const Piece* piece) {
    return !piece->record.locked && piece->covers(worldPoint);
  });
  if (picked == lstPieces.rend()) return;
  drag.piece = *picked;
  drag.group = groupOf(*drag.piece);
  // A lone piece needs no grab offset, as its position follows the finger itself. A group keeps
  // its distance: at (100, 100) and grabbed at (130, 90) the offset is (-30, 10), so a finger at
  // (140, 90) puts it at (110, 100).
  if (!drag.group) return drag.piece->setZ(kZDragged);
  drag.grabOffset = drag.group->position() - drag.start;
  drag.group->setZ(kZDragged);
}

void TileRack::onTouchMoved(const Touch& touch) {
  if (bPaused || touch.id != drag.finger) return;
  drag.latest = ptrSquare->toLocal(touch.location);
  if (drag.group) return dragGroup(touch);
  if (drag.piece) return dragPiece(touch);
  if (!bBoardLocked) panTo(toLocal(touch.location));
}

void TileRack::panTo(Vec2 inView) {
  const Vec2 next = ptrContainer->position() + (inView - drag.lastInView);
  // A step that would reach a limit on either axis is dropped whole, and `lastInView` stays as it
  // was. With x at 90, a limit of 100 and the last point at 50, a finger at 65 is refused for 105,
  // and one at 58 then gives 98.
  if (next.x <= panMin.x || next.x >= panMax.x || next.y <= panMin.y || next.y >= panMax.y) return;
  ptrContainer->setPosition(next);
  drag.lastInView = inView;
}

void TileRack::dragPiece(const Touch& touch) {
  Piece& piece = *drag.piece;
  piece.record.dirty = true;
  // Over the tray the piece is a child of the rack's parent and takes the world point; on the
  // board it takes the square's.
  piece.setPosition(drag.slot ? touch.location : drag.latest);

  // The piece's corner decides, not the finger: an 80 by 80 piece held at (200, 150) is tested at
  // (160, 110). The tray comes first, so a piece over it is not tried for a lock or a join.
  if (ptrTray->worldBounds().contains(lowerLeftCorner(piece, touch.location))) {
    if (!drag.slot) holdOverTray(touch.location);
  } else if (drag.slot) {
    holdOverBoard();
  } else if (lockOrJoin(piece, drag.latest)) {
    CompleteCurrentTouchEvent(touch);
  }
}

// The tray opens a gap under the finger, and the piece leaves the board's clipped view to hang over it.
void TileRack::holdOverTray(Vec2 worldPoint) {
  TraySlot slot{};
  ptrTray->MakeSpaceForPieceInsertion(static_cast<int>(worldPoint.x), slot.index, slot.leftShift);
  // Without a slot the piece stays on the board, and as `drag.slot` is still empty the next move
  // asks again.
  if (slot.index == GameGrid::kNoSlot) return;
  drag.slot = slot;
  parent()->adopt(*drag.piece, {.at = worldPoint, .z = Piece::kZInTray});
  ptrTray->SetPuzzlePieceScaleForTray(drag.piece);
  drag.piece->record.onBoard = false;
}

void TileRack::holdOverBoard() {
  // The gap is closed with the very values it was opened with, so this must come before the reset.
  ptrTray->CancelSpaceForPieceInsertion(drag.slot->index, drag.slot->leftShift);
  drag.slot.reset();
  ptrSquare->adopt(*drag.piece, {.at = drag.latest, .z = kZDragged});
  ptrTray->SetPuzzlePieceScaleForBoard(drag.piece);
  drag.piece->setScale(1);  // here the container does the magnifying
  drag.piece->record.onBoard = true;
}

// A group stays out of the tray, and its held piece on the container.
void TileRack::dragGroup(const Touch& touch) {
  PieceGroup& group = *drag.group;
  const Vec2 next = drag.latest + drag.grabOffset;
  const Vec2 held = ptrSquare->toParentTransform().apply(next + drag.piece->position());
  // Both tests come before the group is moved, so a refused step leaves it where it last was.
  if (lowerLeftCorner(*drag.piece, touch.location).y <= std::trunc(ptrTray->worldBounds().top())) return;
  if (held.x <= 0 || held.x >= ptrContainer->width() - drag.piece->width() / 2 || held.y >= ptrContainer->height())
    return;

  group.setPosition(next);
  // The checks run in this order, and the first to succeed skips the rest and ends the touch.
  if (CheckGroupForEdgesProximity(group) || CheckGroupNeighboursForEdgesProximity(group) ||
      CheckGroupNeighboursForOtherGroups(group)) {
    CompleteCurrentTouchEvent(touch);
  }
}

void TileRack::onTouchEnded(const Touch& touch) {
  if (touch.id != drag.finger) return;
  releasePiece();
  if (drag.group) {
    SavePuzzleGroupUpdateToDB(*drag.group);
  } else if (Piece* piece = drag.piece) {
    if (game.playMode == kPlayModeRotation && !drag.slot && drag.start == drag.latest) piece->turnClockwise();
    if (piece->record.dirty) SavePuzzlePieceUpdateToDB(*piece);
  }
  ResetFlags();
}

// Leaves what was held where it is, but neither turns nor stores it.
void TileRack::onTouchCancelled(const Touch& touch) {
  if (touch.id != drag.finger) return;
  releasePiece();
  ResetFlags();
}

void TileRack::releasePiece() {
  // The group is asked first, because `drag.piece` is set for a grouped piece as well.
  if (drag.group) return drag.group->setZ(kZLoose);
  if (drag.slot) return putIntoTray(*drag.piece, drag.slot->index);
  if (drag.piece) drag.piece->setZ(kZLoose);
}

// After a lock or a join the finger holds nothing more, though it is still down.
void TileRack::CompleteCurrentTouchEvent(const Touch& touch) {
  ResetFlags();
  input::endTouch(touch);
}

void TileRack::cancelDrags() {
  if (drag.finger) input::cancelTouch(*drag.finger);
  ptrTray->cancelDrag();
}

bool TileRack::IsTrayPieceAttachingOnBoard(Piece* piece, Vec2 worldPoint) {
  // A null piece answers false before anything is converted.
  return piece && lockOrJoin(*piece, ptrSquare->toLocal(worldPoint));
}
