#pragma once

#include <optional>

#include "core/views/BaseView.h"
#include "core/views/Fling.h"
#include "gameplay/Piece.h"

class TileRack;

// The tray: the band under the board with one row of the pieces that are not on it. The row scrolls sideways, and a
// pull upward lifts a piece out. The tray makes and owns every piece of a game, but stores nothing: the board does.
// Its pieces hang on the game screen, its parent, and all positions here are in that space.
class GameGrid : public BaseView {
 public:
  static constexpr int kNoSlot = -1;

  static engine::Ref<GameGrid> create() { return createNode<GameGrid>(); }
  bool init() override;

  void InitializeGameGrid(float width, float height, TileRack* board);
  void SetGameBoardWidthHeight(float side) { fBoardSide = side; }

  // Makes the game's pieces from the cutter's textures and shuffles them all into the row.
  bool LoadGameGrid(const _GameData& game, bool existingGame);
  bool CleanGameGrid(bool = true);

  void ShowGameGrid(bool visible);
  void StartStopScheduleUpdates(bool start);
  void PauseResumeEventLoop(bool paused) { bPaused = paused; }
  void SetPuzzleScaleMode(_MagnifyPuzzleState state);

  // By how much the pictures of two neighbours overlap on the board.
  static float GetPuzzlePieceOffset(int side);
  engine::Size GetPieceSize() const { return cellSize; }
  float GetPuzzlePieceScaleFactor() const { return 1; }

  // The two looks of a piece that hangs on the game screen: as large as on the board, or shrunk into a slot.
  void SetPuzzlePieceScaleForBoard(Piece* piece) const;
  void SetPuzzlePieceScaleForTray(Piece* piece) const;

  // Open a gap in the row for a piece from the board, by moving the pieces before it to the left or the others to the
  // right. The first gives kNoSlot when x is at no slot.
  void MakeSpaceForPieceInsertion(int x, int& index, bool& leftShift);
  void MakeSpaceForPieceRandomInsertion(int& index, bool& leftShift);
  void CancelSpaceForPieceInsertion(int index, bool leftShift);
  void InsertPieceAtPos(int index, Piece* piece);

  // Takes a piece out of the row, which closes up. Null when it is not there.
  Piece* GetPuzzlePieceFromTray(int column, int row);

  const std::vector<Piece*>& row() const { return lstRow; }
  Piece* piece(Cell home) const;
  bool isHoldingPiece() const { return ptrHeld != nullptr; }
  void cancelDrag();

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;

 private:
  float slotSide() const { return 0.9f * height(); }
  float slotSpacing() const { return 1.1f * slotSide(); }
  int gapStep() const { return static_cast<int>(slotSpacing()); }
  int count() const { return static_cast<int>(lstRow.size()); }
  float boardPieceScale() const;

  // GameGrid.cpp: filling.
  std::vector<engine::Vec2> GetPuzzlePiecesPositions() const;
  void addPiece(Cell home, engine::Vec2 imageOffset, int rotation);
  void shuffleIntoSlots();

  // GameGridRow.cpp: gaps.
  int slotAt(float x) const;
  void openGap(int index, bool& leftShift);
  void CreateSpritePosition(int index, bool leftShift);
  void ResetSpritePositions(int index, bool fromLeftHalf);
  void removeFromRow(Piece& piece, int countForHalves);
  void shift(int first, int end, float by);
  void renumber();

  // GameGridTouch.cpp: lifting and scrolling.
  void liftPieceAt(engine::Vec2 point);
  void dragHeldPiece(const engine::Touch& touch, float rise);
  void dropHeldPiece();
  void returnHeldPiece();
  bool MovePuzzlePieces(float dx);
  void startInertiaScroll(engine::Vec2 velocity);
  void startBounceBack();
  void update(float seconds);

  TileRack* ptrBoard = nullptr;
  float fBoardSide = 0;
  int nSide = 0;
  int nMagnifyScale = 1;
  engine::Size cellSize;
  bool bPaused = false;

  std::vector<engine::Ref<Piece>> lstPieces;  // in the order of allCells
  std::vector<Piece*> lstRow;                 // from left to right

  std::optional<int> finger;
  engine::Vec2 lastPoint;
  float fStartY = 0;
  bool bPickGesture = false;  // this touch has pulled upward, so it no longer scrolls
  Piece* ptrHeld = nullptr;
  engine::Vec2 heldSlot;

  RecentMoves recentMoves{0.5f};
  Glide glide;
  float fBounceDirection = 0;  // where the row springs back to when the running glide hits an end; 0 for nowhere
};
