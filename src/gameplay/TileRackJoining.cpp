/*
 * Locks pieces in their home cells and joins pieces that fit each other. A single piece goes
 * through lockOrJoin, which tries its home first and then floating neighbours. A group has
 * separate checks: an edge piece near home, an inner piece beside a filled cell, or a neighbour in
 * another group. Locks of both kinds pass through seatAtHome, which fills the cell and counts it
 * towards completion. Joins build or extend a PieceGroup, then flash and store it.
 */
#include <algorithm>

#include "core/events/Events.h"
#include "core/services/AudioManager.h"
#include "database/LocalDBManager.h"
#include "gameplay/TileRack.h"

using namespace engine;

namespace {

constexpr float kCompletionDelay = 0.1f;

}  // namespace

// Locks a piece of the board without a sound and without storing it.
void TileRack::seatAtHome(Piece& piece) {
  _PuzzleBlock& block = blockAt(piece.home());
  ptrSquare->adopt(piece, {.at = block.centre, .z = kZLocked});
  // Cleared before storing, since groupOf reads these fields: otherwise writePiece would save the
  // piece with its group's position.
  piece.record.inGroup = false;
  piece.record.groupId = kNoGroup;
  piece.record.locked = block.filled = true;
  // Seat a piece only once, because each call raises the count that decides completion.
  IncPiecesPlacedAndCheckFinish();
}

void TileRack::lockPiece(Piece& piece, bool store) {
  seatAtHome(piece);
  PerformSfxForPiecesLocked();
  if (store) SavePuzzlePieceUpdateToDB(piece);
}

// The group's cells are stored together, so a group never stays locked by halves in the file. A lock that the file
// does not hold stays on the board, as a move does: the board is then behind the file, and stores itself whole with the
// next move that can be stored. The player has been told.
void TileRack::lockGroup(PieceGroup& group, bool onWholeUnits, bool store) {
  const std::vector<Piece*> pieces = group.pieces();  // seating takes each out of the group
  for (Piece* piece : pieces) {
    seatAtHome(*piece);
    // Seating sets the position, so the cut follows it and precedes the storing: a centre at 312.5
    // is saved as 312.
    if (onWholeUnits) piece->setPosition({std::trunc(piece->position().x), std::trunc(piece->position().y)});
  }
  const auto storeAll = [&] {
    return std::ranges::all_of(pieces, [this](Piece* piece) { return SavePuzzlePieceUpdateToDB(*piece); });
  };
  if (store && !LocalDBManager::getInstance()->storeTogether(storeAll)) bBoardBehind = true;
  // The group is empty by now, as seatAtHome has moved its pieces to the square.
  removeGroup(group);
  PerformSfxForPiecesLocked();
}

void TileRack::IncPiecesPlacedAndCheckFinish() {
  ++nLockedCount;
  // The delay lets the caller finish its sound and storing before the event goes out.
  // ResetLocalData cancels the timer if the board is cleared meanwhile.
  if (isComplete()) after(kCompletionDelay, "completed", [this] { OnCurrentPuzzleCompleted(); });
}

void TileRack::OnCurrentPuzzleCompleted() { fireEvent(EventGameGridComplete()); }

void TileRack::PerformSfxForPiecesLocked() {
  for (Piece* piece : lstPieces) {
    if (piece->record.locked) piece->flash();
  }
  AudioManager::getInstance()->PlayPieceLocked();
}

void TileRack::PerformSfxForGropuPieces(const PieceGroup& group) {
  for (Piece* piece : group.pieces()) piece->flash();
  AudioManager::getInstance()->PlayPieceLocked();
}

// An edge piece locks wherever it comes near its home, an inner one only beside a locked neighbour.
bool TileRack::lockOrJoin(Piece& piece, Vec2 at) {
  // A turned piece neither locks nor joins, wherever it lies.
  if (piece.record.rotation != 0) return false;
  const bool locks =
      piece.record.isEdge ? snap.isNearHome(at, homeOf(piece.home())) : CheckNeighboursForFilledBlocks(piece, at);
  if (!locks) return CheckNeighboursForFloatingPieces(piece, at);
  // Seating does not set onBoard or enter the piece in lstPieces, so a piece from the tray must
  // change owner before it is locked.
  if (!piece.record.onBoard) ChangePuzzlePieceOwner(&piece);
  lockPiece(piece);
  return true;
}

bool TileRack::CheckNeighboursForFilledBlocks(const Piece& piece, Vec2 at) const {
  return snap.isNearHome(at, homeOf(piece.home())) &&
         std::ranges::any_of(neighboursOf(piece.home(), nSide),
                             [this](const Neighbour& neighbour) { return blockAt(neighbour.cell).filled; });
}

bool TileRack::CheckNeighboursForFloatingPieces(Piece& piece, Vec2 at) {
  for (const auto [cell, direction] : neighboursOf(piece.home(), nSide)) {
    Piece* neighbour = pieceOnBoard(cell);
    if (!neighbour || neighbour->record.locked || neighbour->record.rotation != 0) continue;
    if (!snap.reaches(at, positionOf(*neighbour), direction)) continue;

    // Must precede setPosition: the change of owner converts the piece's position from the game
    // screen to the square, and would convert the new one too.
    if (!piece.record.onBoard) ChangePuzzlePieceOwner(&piece);
    piece.setPosition(positionOf(*neighbour) + snap.joinOffset(direction));
    if (PieceGroup* group = groupOf(*neighbour)) {
      AddPieceToExistingGroup(*group, piece);
    } else {
      CreateGroupAndAddPieces(piece, *neighbour);
    }
    return true;
  }
  return false;
}

void TileRack::CreateGroupAndAddPieces(Piece& moving, Piece& neighbour) {
  // The group starts at the moving piece. With that at {300, 200} and the neighbour at {200, 200},
  // their offsets are {0, 0} and {-100, 0}.
  PieceGroup& group = addGroup(moving.position());
  for (Piece* piece : {&moving, &neighbour}) group.take(*piece, piece->position() - group.position());
  PerformSfxForGropuPieces(group);
  SavePuzzleGroupUpdateToDB(group);
}

void TileRack::AddPieceToExistingGroup(PieceGroup& group, Piece& piece) {
  group.take(piece, piece.position() - group.position());
  PerformSfxForGropuPieces(group);
  // The group's position and its other pieces' offsets are unchanged, so storing the new piece is
  // enough.
  SavePuzzlePieceUpdateToDB(piece);
}

bool TileRack::CheckGroupForEdgesProximity(PieceGroup& group) {
  // One edge piece near its home is enough to lock the whole group.
  const bool locks = std::ranges::any_of(group.pieces(), [this](const Piece* piece) {
    return piece->record.isEdge && snap.isNearHome(positionOf(*piece), homeOf(piece->home()));
  });
  if (locks) lockGroup(group);
  return locks;
}

bool TileRack::CheckGroupNeighboursForEdgesProximity(PieceGroup& group) {
  const bool locks = std::ranges::any_of(
      group.pieces(), [this](const Piece* piece) { return CheckGroupPieceNeighboursForFilledBlocks(*piece); });
  if (locks) lockGroup(group, true);
  return locks;
}

bool TileRack::CheckGroupPieceNeighboursForFilledBlocks(const Piece& piece) const {
  return !piece.record.isEdge &&
         std::ranges::any_of(neighboursOf(piece.home(), nSide), [&](const Neighbour& neighbour) {
           // Measured against the filled cell's centre, where the locked neighbour sits, and not
           // against the piece's own home.
           return blockAt(neighbour.cell).filled &&
                  snap.reaches(positionOf(piece), homeOf(neighbour.cell), neighbour.direction);
         });
}

bool TileRack::CheckGroupNeighboursForOtherGroups(PieceGroup& group) {
  // Stops after the first group absorbed. pieces() returns a separate list, so the group can grow
  // during the search.
  return std::ranges::any_of(group.pieces(), [&](const Piece* piece) {
    return CheckGroupPieceNeighboursForOtherGroupAndCombine(group, *piece);
  });
}

bool TileRack::CheckGroupPieceNeighboursForOtherGroupAndCombine(PieceGroup& group, const Piece& piece) {
  for (const auto [cell, direction] : neighboursOf(piece.home(), nSide)) {
    const Piece* neighbour = pieceOnBoard(cell);
    PieceGroup* other = neighbour ? groupOf(*neighbour) : nullptr;
    if (!other || other == &group || !snap.reaches(positionOf(piece), positionOf(*neighbour), direction)) continue;

    // The shift takes the neighbour to where it fits. With the piece at {300, 200}, a join offset
    // of {100, 0} and the neighbour at {195, 203}, it should be at {200, 200}, so the shift is {5,
    // -3}.
    AddGroupToExistingGroup(group, *other, positionOf(piece) - snap.joinOffset(direction) - positionOf(*neighbour));
    return true;
  }
  return false;
}

// The dragged group stays under the finger; the one it met moves by `shift` to fit.
void TileRack::AddGroupToExistingGroup(PieceGroup& surviving, PieceGroup& absorbed, Vec2 shift) {
  // positionOf is evaluated before take, while the piece still counts from its old group.
  // Subtracting the surviving group's position then turns the result into an offset there.
  for (Piece* piece : absorbed.pieces()) surviving.take(*piece, positionOf(*piece) + shift - surviving.position());
  removeGroup(absorbed);
  PerformSfxForGropuPieces(surviving);
  SavePuzzleGroupUpdateToDB(surviving);
}
