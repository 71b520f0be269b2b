#pragma once

#include "database/GameRecords.h"
#include "engine/scene/Sprite.h"
#include "gameplay/BoardGeometry.h"

// The board's magnification: once, twice or three times its size.
enum _MagnifyPuzzleState : int { kMagnifyNone = 0, kMagnifyDouble = 1, kMagnifyTriple = 2 };

// A piece on the screen: an unseen square the size of its cell, by which it is picked and placed, and its picture,
// whose knobs reach beyond that square. It hangs on the game screen while it is in the tray, and otherwise on the board
// square or in a PieceGroup there.
class Piece : public engine::Node {
 public:
  static constexpr int kTag = 20;
  static constexpr int kTagImage = 22;
  static constexpr int kZInTray = 2;
  static constexpr int kQuarterTurn = 90;

  Piece(const _PuzzlePieceData& data, engine::Size cell, engine::Ref<engine::Texture> texture);

  Cell home() const { return {record.column, record.row}; }
  engine::Sprite* image() const { return image_; }

  void turnClockwise();  // by a quarter
  void swingUpright();
  void flash();  // replaces a flash that is still running

  // Its saved form, lying loose where it is or in the tray.
  _PieceData toSavedCell() const;

  _PuzzlePieceData record;

 private:
  engine::Sprite* image_;
};

// Joined pieces, which are its children and move as one.
class PieceGroup : public engine::Node {
 public:
  explicit PieceGroup(int index) : index_(index) {}

  int index() const { return index_; }
  std::vector<Piece*> pieces() const;

  // `offset` is from the group's own position.
  void take(Piece& piece, engine::Vec2 offset);

 private:
  int index_;
};
