#pragma once

#include <map>

#include "core/services/PuzzlePiece.h"
#include "database/Enums.h"
#include "engine/Geometry.h"

inline constexpr int kNoGroup = -1;
inline constexpr int kNoPuzzleId = -1;

// One piece of a saved game.
struct _PieceData {
  int column = -1;  // of its home cell, from the left
  int row = -1;     // from the top
  int groupId = kNoGroup;
  engine::Vec2 position;  // on the board, or inside its group
  engine::Vec2 groupPosition;
  int rotation = 0;  // in degrees
  bool locked = false;
  bool onBoard = false;  // locked or loose; otherwise it lies in the tray

  bool operator==(const _PieceData&) const = default;
};

// The game being played.
struct _GameData {
  int puzzleId = 1;  // the key under which it is saved
  int childlevelId = 1;
  int sublevelId = 1;
  _enumPuzzlePieceCount pieceCount = kGridNone;
  _enumPuzzlePlayMode playMode = kPlayModeNone;
  bool alreadyPlayed = false;  // completed before in this mode, so it pays no reward
  bool existingGame = false;   // continues a saved game
  bool isDailyPuzzle = false;
  std::map<int, std::map<int, _PieceData>> pieces;  // by column, then row

  void reset() { *this = {}; }

  // A piece of which nothing was saved lies in the tray.
  _PieceData pieceAt(int column, int row) const {
    return pieces.contains(column) && pieces.at(column).contains(row) ? pieces.at(column).at(row) : _PieceData{};
  }
};

// A picture's game in progress. As constructed it stands for none: `puzzleType` is 0.
struct _PuzzleGameState {
  int puzzleId = kNoPuzzleId;
  int sublevelId = -1;
  int childlevelId = -1;
  int rotateComplete = 0;
  int normalComplete = 0;
  int shapeId = 0;     // the edge pattern that its pieces were cut from
  int puzzleType = 0;  // pieces per side
  int playMode = kPlayModeNormal;

  bool operator==(const _PuzzleGameState&) const = default;
};

// What the gameplay keeps about each piece's sprite.
struct _PuzzlePieceData {
  int trayIndex = -1;
  int column = -1;
  int row = -1;
  bool locked = false;
  bool isEdge = false;
  bool inGroup = false;
  bool onBoard = false;
  bool dirty = false;  // changed since it was last saved
  int groupId = kNoGroup;
  int rotation = 0;
  _PuzzlePiece piece;
  engine::Vec2 imageOffset;
};
