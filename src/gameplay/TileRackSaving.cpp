#include <algorithm>

#include "core/services/GlobalSettingManager.h"
#include "database/LocalDBManager.h"
#include "gameplay/TileRack.h"

using namespace engine;

namespace {

// No drag can leave anything this many board sides away.
constexpr float kFarthestInBoardSides = 4;

bool isPlausible(const _PieceData& saved) {
  const float farthest = kFarthestInBoardSides * TileRack::GetBoardWidthHeight();
  return saved.position.length() < farthest && saved.groupPosition.length() < farthest;
}

}  // namespace

int TileRack::percentDone(int moreLocked) const {
  return static_cast<int>(static_cast<float>(nLockedCount + moreLocked) / (nSide * nSide) * 100);
}

// A move that cannot be stored stays on the board, and the player is told. The board is then behind the file, and the
// next move stores all of it, so that nothing is lost once the disk takes writes again.
bool TileRack::storeMove(const std::function<bool()>& move) {
  const bool wrote = bBoardBehind ? SaveWholeBoardToDB() : move();
  if (!wrote) {
    bBoardBehind = true;
    return false;
  }
  // At once, so that the other moves of the same action do not store the whole board again.
  bBoardBehind = false;
  LocalDBManager::getInstance()->afterAction([this](bool stored) { bBoardBehind = bBoardBehind || !stored; });
  return true;
}

bool TileRack::SavePuzzlePieceUpdateToDB(Piece& piece) {
  piece.record.dirty = !storeMove([&] { return writePiece(piece); });
  return !piece.record.dirty;
}

bool TileRack::writePiece(const Piece& piece) const {
  const PieceGroup* group = groupOf(piece);
  return LocalDBManager::getInstance()->updatePuzzlePiece(game.puzzleId, game.pieceCount, percentDone(), &piece.record,
                                                          piece.position(), piece.record.groupId,
                                                          group ? group->position() : Vec2{}, game.isDailyPuzzle);
}

bool TileRack::SavePuzzleGroupUpdateToDB(const PieceGroup& group) {
  std::vector<_PieceData> cells;
  for (const Piece* piece : group.pieces()) cells.push_back(piece->toSavedCell());
  return storeMove([&] {
    return LocalDBManager::getInstance()->updatePuzzleGroup(game.puzzleId, game.pieceCount, percentDone(), cells,
                                                            group.index(), group.position(), game.isDailyPuzzle);
  });
}

bool TileRack::SavePuzzleBatchUpdateToDB(const std::vector<_PieceData>& cells) {
  return storeMove([&] {
    return LocalDBManager::getInstance()->updatePuzzleBatch(game.puzzleId, game.pieceCount, percentDone(), cells,
                                                            game.isDailyPuzzle);
  });
}

// Every cell as the board has it: the pieces on it, and in the tray all the others.
bool TileRack::SaveWholeBoardToDB() const {
  return LocalDBManager::getInstance()->storeTogether([this] {
    return std::ranges::all_of(allCells(nSide), [this](Cell home) {
      if (const Piece* piece = pieceOnBoard(home)) return writePiece(*piece);
      const _PuzzlePieceData inTray{.column = home.column, .row = home.row};
      return LocalDBManager::getInstance()->updatePuzzlePiece(game.puzzleId, game.pieceCount, percentDone(), &inTray,
                                                              {}, kNoGroup, {}, game.isDailyPuzzle);
    });
  });
}

bool TileRack::SaveLockedCellsToDB(const std::vector<Cell>& homes) {
  const int percent = percentDone(static_cast<int>(homes.size()));
  return std::ranges::all_of(homes, [&](Cell home) {
    _PuzzlePieceData cell{.column = home.column, .row = home.row, .locked = true, .onBoard = true};
    return LocalDBManager::getInstance()->updatePuzzlePiece(game.puzzleId, game.pieceCount, percent, &cell, {},
                                                            kNoGroup, {}, game.isDailyPuzzle);
  });
}

void TileRack::LoadExistingPuzzlePieces() {
  std::map<int, std::vector<_PieceData>> savedGroups;
  for (const Cell home : allCells(nSide)) {
    const _PieceData saved = game.pieceAt(home.column, home.row);
    if (!saved.onBoard || !isPlausible(saved)) continue;
    if (saved.locked) {
      PlacePuzzlePieceOnBoardLocked(home);
    } else if (saved.groupId == kNoGroup) {
      PlacePuzzlePieceOnBoard(home, saved);
    } else {
      savedGroups[saved.groupId].push_back(saved);
    }
  }
  for (const auto& [oldIndex, saved] : savedGroups) PlacePuzzleGroupOnBoard(saved);
  if (nLockedCount > 0) PerformSfxForPiecesLocked();
}

void TileRack::PlacePuzzlePieceOnBoardLocked(Cell home) {
  if (Piece* piece = takeFromTray(home)) seatAtHome(*piece);
}

void TileRack::PlacePuzzlePieceOnBoard(Cell home, const _PieceData& saved) {
  if (Piece* piece = takeFromTray(home)) piece->setPosition(saved.position);
}

// The group gets a new index, under which it is stored again at once.
void TileRack::PlacePuzzleGroupOnBoard(const std::vector<_PieceData>& saved) {
  PieceGroup& group = addGroup(saved.back().groupPosition);
  for (const _PieceData& cell : saved) {
    if (Piece* piece = takeFromTray({cell.column, cell.row})) group.take(*piece, cell.position);
  }

  // Only a drag can move a group, so one that lies where no finger can get at it is brought to the middle.
  const auto isInReach = [this](const Piece* piece) {
    return Rect::of(ptrContainer->size()).contains(ptrSquare->toParentTransform().apply(positionOf(*piece)));
  };
  if (std::ranges::none_of(group.pieces(), isInReach))
    group.setPosition(ptrSquare->size().centre() - saved[0].position);
  SavePuzzleGroupUpdateToDB(group);
}
