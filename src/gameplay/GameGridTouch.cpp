/*
 * Turns one finger's touch into either a scroll of the row or the lifting of a piece. Sideways
 * moves shift the row until the finger has pulled up far enough; from then on the touch can only
 * carry a piece. A carried piece stays in lstRow until the board takes it, so giving it back only
 * means restoring its look and position. After a scroll, the recent moves start a glide, which
 * update() advances frame by frame.
 */
#include <algorithm>
#include <utility>

#include "engine/scene/Input.h"
#include "gameplay/GameGrid.h"
#include "gameplay/TileRack.h"

using namespace engine;

namespace {

constexpr float kPullToLift = 0.25f;     // of a slot
constexpr float kBounceDistance = 0.1f;  // of the tray's width
constexpr float kBounceSeconds = 1;

}  // namespace

bool GameGrid::onTouchBegan(const Touch& touch) {
  // Refused while a piece is held here or on the board, so two fingers can't carry pieces at once.
  if (bPaused || ptrHeld || ptrBoard->isHoldingPiece() || !covers(touch.location)) return false;
  glide.stop();
  recentMoves.restart();
  finger = touch.id;
  lastPoint = touch.location;
  fStartY = touch.location.y;
  bPickGesture = false;
  return true;
}

void GameGrid::onTouchMoved(const Touch& touch) {
  if (touch.id != finger) return;
  // The two parts have different origins: x counts from the previous event, for scrolling, and y
  // from fStartY, so that a slow pull adds up over several events.
  const Vec2 move{touch.location.x - lastPoint.x, touch.location.y - fStartY};
  lastPoint = touch.location;

  if (ptrHeld) return dragHeldPiece(touch, move.y);
  if (bPickGesture || ptrBoard->isHoldingPiece()) return;
  // The cast cuts the threshold to whole units: for slots of 90, 22.5 becomes 22, and the rise
  // must exceed that.
  if (move.y > static_cast<int>(kPullToLift * slotSide())) return liftPieceAt(touch.location);
  if (move.x == 0 || lstRow.empty()) return;
  MovePuzzlePieces(move.x);
  recentMoves.add(move);
}

void GameGrid::onTouchEnded(const Touch& touch) {
  if (touch.id != finger) return;
  finger.reset();
  if (ptrHeld) dropHeldPiece();
  if (recentMoves.velocity() != Vec2{}) startInertiaScroll(recentMoves.velocity());
}

void GameGrid::onTouchCancelled(const Touch& touch) {
  if (touch.id != finger) return;
  finger.reset();
  if (ptrHeld) returnHeldPiece();
}

void GameGrid::cancelDrag() {
  if (finger) input::cancelTouch(*finger);
}

void GameGrid::liftPieceAt(Vec2 point) {
  fStartY = point.y;
  bPickGesture = true;
  const auto hit = std::ranges::find_if(lstRow, [&](const Piece* piece) { return piece->bounds().contains(point); });
  // bPickGesture is already set here, so a pull that hits no piece still ends scrolling for this
  // touch.
  if (hit == lstRow.end()) return;
  ptrHeld = *hit;
  heldSlot = ptrHeld->position();
}

void GameGrid::dragHeldPiece(const Touch& touch, float rise) {
  const float halfSlot = slotSide() / 2;
  const float candidateY = ptrHeld->position().y + rise;
  if (candidateY < bounds().y + halfSlot) return;
  fStartY = candidateY;

  // Judged by where the piece was before this move: it counts as over the board once its lower
  // edge has cleared the tray. With the tray's top at 100 and slots of 90, the centre must be
  // above 145.
  const bool overBoard = ptrHeld->position().y - halfSlot > bounds().top();
  if (overBoard) {
    SetPuzzlePieceScaleForBoard(ptrHeld);
  } else {
    SetPuzzlePieceScaleForTray(ptrHeld);
  }
  ptrHeld->setPosition(touch.location);
  if (!overBoard || !ptrBoard->IsTrayPieceAttachingOnBoard(ptrHeld, touch.location)) return;

  // ptrHeld is cleared before the touch is ended, so onTouchEnded() finds nothing to drop and the
  // piece isn't added to the board a second time.
  removeFromRow(*std::exchange(ptrHeld, nullptr), count() - 1);
  input::endTouch(touch);
}

void GameGrid::dropHeldPiece() {
  const Vec2 toCorner{slotSide() / 2, slotSide() / 2};
  // Touching the tray with the lower left or upper right corner is enough to send the piece home.
  // Over a tray reaching up to 100, with slots of 90, a piece at y = 140 has its lower corner at
  // 95 and returns; at 150 it goes to the board.
  if (bounds().contains(ptrHeld->position() - toCorner) || bounds().contains(ptrHeld->position() + toCorner)) {
    return returnHeldPiece();
  }
  Piece* piece = std::exchange(ptrHeld, nullptr);
  SetPuzzlePieceScaleForBoard(piece);
  ptrBoard->addPuzzlePiece(piece, true);
  removeFromRow(*piece, count());
}

void GameGrid::returnHeldPiece() {
  SetPuzzlePieceScaleForTray(ptrHeld);
  std::exchange(ptrHeld, nullptr)->setPosition(heldSlot);
}

// False, and no move, when it would take the row too far out of view.
bool GameGrid::MovePuzzlePieces(float dx) {
  if (lstRow.empty()) return false;
  const float kept = count() >= 3 ? 1.5f * slotSide() : width() - 2.5f * slotSpacing();
  // For three or more pieces in a tray of 1000 x 100, kept is 135: the first piece must stay left
  // of 865 and the last one right of 135.
  if (lstRow.front()->position().x + dx >= width() - kept || lstRow.back()->position().x + dx <= kept) return false;
  shift(0, count(), dx);
  return true;
}

void GameGrid::startInertiaScroll(Vec2 velocity) {
  fBounceDirection = velocity.x > 0 ? -1 : 1;
  glide.fling(velocity);
}

void GameGrid::startBounceBack() {
  // Taking the direction also clears it, so a fling springs back once at most. A fling to the
  // right in a tray 1000 wide returns 100 to the left within a second.
  glide.start(kBounceDistance * width() * std::exchange(fBounceDirection, 0), kBounceSeconds);
}

void GameGrid::update(float seconds) {
  // A refused move means that the row has reached its limit. The first time this starts the spring
  // back; if that is refused too, the direction is 0 and the glide stops.
  if (!glide.isRunning() || MovePuzzlePieces(glide.advance(seconds))) return;
  if (glide.isRunning() && fBounceDirection != 0) {
    startBounceBack();
  } else {
    glide.stop();
  }
}
