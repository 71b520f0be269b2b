#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/views/BaseView.h"
#include "gameplay/Piece.h"

class GameGrid;

// The board: the square on which the picture is put together. It holds every piece that is out of the tray, loose,
// joined in a group or locked in its home cell, and it stores every change at once.
//
// The square lies in the middle of a container twice its size, which is what panning moves and magnifying scales.
// Positions are in the square's space unless they say otherwise.
class TileRack : public BaseView {
 public:
  // TileRack.cpp: the scene, and a game's coming and going.
  static engine::Ref<TileRack> create() { return createNode<TileRack>(); }
  static float GetBoardWidthHeight();
  bool init() override;
  void InitializeTileRack(float width, float height, GameGrid* tray);
  bool LoadTileRack(const _GameData& game, bool existingGame);  // after the tray has made the pieces
  bool CleanTileRack();
  void PauseResumeEventLoop(bool paused) { bPaused = paused; }

  // Takes a piece that hangs on the game screen onto the board, where it is.
  void addPuzzlePiece(Piece* piece, bool save);
  void ChangePuzzlePieceOwner(Piece* piece) { addPuzzlePiece(piece, false); }

  bool isComplete() const { return nLockedCount > 0 && !CanRevealMorePuzzlePieces(); }
  const engine::Node& square() const { return *ptrSquare; }
  engine::Vec2 homeOf(Cell cell) const { return blockAt(cell).centre; }
  const SnapRule& snapRule() const { return snap; }

  // TileRackTouch.cpp: dragging and panning.
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;
  bool isHoldingPiece() const { return drag.piece != nullptr; }

  // For a piece that the tray holds over the board: true when it has locked or joined, and so is the board's now.
  bool IsTrayPieceAttachingOnBoard(Piece* piece, engine::Vec2 worldPoint);

  // TileRackTools.cpp. Those that move pieces first end any drag, as a cancelled touch does.
  bool CanRevealMorePuzzlePieces() const { return nLockedCount < nSide * nSide; }
  // The hint: the piece is stored as locked together with what `payment` stores, and is locked on the board only then.
  // False when nothing was stored.
  bool RevealPuzzlePiece(const std::function<bool()>& payment = [] { return true; });
  void MoveOutPuzzlePieces(bool edgesOnly);
  void MoveInPuzzlePieces();
  void SetPuzzleScaleMode(_MagnifyPuzzleState state);
  void ShowPuzzleImage(bool show);
  void ChangePuzzleBg(const std::string& file);
  void SetBoardLock(bool locked) { bBoardLocked = locked; }  // stops the panning, not the pieces
  void AutoPlay();                                           // places a piece every 0.2 s

 private:
  enum ZOrder { kZLocked = 1, kZLoose = 3, kZDragged = 10 };

  struct TraySlot {
    int index;
    bool leftShift;
  };

  struct Drag {
    std::optional<int> finger;
    Piece* piece = nullptr;        // none: the finger pans
    PieceGroup* group = nullptr;   // the piece's, if it has one
    engine::Vec2 grabOffset;       // from the finger to the group
    std::optional<TraySlot> slot;  // the gap that the tray holds open for the piece
    engine::Vec2 start;
    engine::Vec2 latest;
    engine::Vec2 lastInView;
  };

  _PuzzleBlock& blockAt(Cell cell) { return lstBlocks[cell.indexIn(nSide)]; }
  const _PuzzleBlock& blockAt(Cell cell) const { return lstBlocks[cell.indexIn(nSide)]; }
  Piece* pieceOnBoard(Cell home) const;
  PieceGroup* groupOf(const Piece& piece) const;
  engine::Vec2 positionOf(const Piece& piece) const;  // also of one in a group
  Piece* takeFromTray(Cell home);
  void putIntoTray(Piece& piece, int slot);
  PieceGroup& addGroup(engine::Vec2 position);
  void removeGroup(PieceGroup& group);
  void addGuideCross();
  void ResetLocalData();
  static engine::Ref<engine::Sprite> GetScaledSpriteFromSprite(const std::string& file);

  // TileRackSaving.cpp: storing moves and restoring a saved game.
  int percentDone(int moreLocked = 0) const;
  bool storeMove(const std::function<bool()>& move);
  bool SavePuzzlePieceUpdateToDB(Piece& piece);
  bool writePiece(const Piece& piece) const;
  bool SaveWholeBoardToDB() const;
  bool SavePuzzleGroupUpdateToDB(const PieceGroup& group);
  bool SavePuzzleBatchUpdateToDB(const std::vector<_PieceData>& cells);
  // Stores these cells as locked before they are, with the percent that they will make.
  bool SaveLockedCellsToDB(const std::vector<Cell>& homes);
  void LoadExistingPuzzlePieces();
  void PlacePuzzlePieceOnBoardLocked(Cell home);
  void PlacePuzzlePieceOnBoard(Cell home, const _PieceData& saved);
  void PlacePuzzleGroupOnBoard(const std::vector<_PieceData>& saved);

  // TileRackJoining.cpp: locking and joining. A piece to be tested is at `at`, and may still hang on the game screen.
  void seatAtHome(Piece& piece);
  // Without `store` the lock is already stored.
  void lockPiece(Piece& piece, bool store = true);
  void lockGroup(PieceGroup& group, bool onWholeUnits = false, bool store = true);
  void IncPiecesPlacedAndCheckFinish();
  void OnCurrentPuzzleCompleted();
  void PerformSfxForPiecesLocked();
  void PerformSfxForGropuPieces(const PieceGroup& group);
  bool lockOrJoin(Piece& piece, engine::Vec2 at);
  bool CheckNeighboursForFilledBlocks(const Piece& piece, engine::Vec2 at) const;
  bool CheckNeighboursForFloatingPieces(Piece& piece, engine::Vec2 at);
  void CreateGroupAndAddPieces(Piece& moving, Piece& neighbour);
  void AddPieceToExistingGroup(PieceGroup& group, Piece& piece);
  bool CheckGroupForEdgesProximity(PieceGroup& group);
  bool CheckGroupNeighboursForEdgesProximity(PieceGroup& group);
  bool CheckGroupPieceNeighboursForFilledBlocks(const Piece& piece) const;
  bool CheckGroupNeighboursForOtherGroups(PieceGroup& group);
  bool CheckGroupPieceNeighboursForOtherGroupAndCombine(PieceGroup& group, const Piece& piece);
  void AddGroupToExistingGroup(PieceGroup& surviving, PieceGroup& absorbed, engine::Vec2 shift);

  // TileRackTouch.cpp.
  void pickAt(engine::Vec2 worldPoint);
  void panTo(engine::Vec2 inView);
  void dragPiece(const engine::Touch& touch);
  void dragGroup(const engine::Touch& touch);
  void holdOverTray(engine::Vec2 worldPoint);
  void holdOverBoard();
  void releasePiece();
  void CompleteCurrentTouchEvent(const engine::Touch& touch);
  void cancelDrags();
  void ResetFlags() { drag = {}; }

  // TileRackTools.cpp.
  void OnAutoPlay(int cellIndex);
  void AutoPlayDoStep(Cell home, bool store = true);
  void AutoPlayDoStepForGroup(PieceGroup& group, bool store = true) { lockGroup(group, false, store); }
  // The cells that locking the piece of `home` locks: its own, or its group's.
  std::vector<Cell> cellsLockedWith(Cell home) const;
  bool areStoredAsLocked(const std::vector<Cell>& cells) const;

  GameGrid* ptrTray = nullptr;
  engine::Sprite* ptrContainer = nullptr;
  engine::Sprite* ptrSquare = nullptr;
  engine::Sprite* ptrPicture = nullptr;
  engine::Node* ptrGuideCross = nullptr;
  engine::Vec2 panMin, panMax;  // for the container's position
  bool bPaused = false;
  bool bBoardLocked = false;

  _GameData game;
  int nSide = 0;
  int nLockedCount = 0;
  bool bBoardBehind = false;  // a move could not be stored
  SnapRule snap;
  std::vector<_PuzzleBlock> lstBlocks;  // in the order of allCells
  std::vector<Piece*> lstPieces;        // in the order they came to the board
  std::vector<PieceGroup*> lstGroups;   // by index; one that has ended leaves a null, so saved indexes stay good
  Drag drag;
};
