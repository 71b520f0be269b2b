/*
 * Fills and empties the tray and gives its pieces their two looks. Loading fixes the grid and cell
 * size first, then works out where each picture lies in its cell, makes the pieces in the order of
 * allCells, and finally shuffles the row. lstPieces owns the pieces and keeps that order, so a
 * cell finds its piece by index; lstRow only points to them, in the order seen on screen. The
 * loaded pieces hang on the parent, so InitializeGameGrid() and a parent must be in place before
 * loading.
 */
#include "gameplay/GameGrid.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "core/services/GlobalSettingManager.h"
#include "core/services/Resolution.h"
#include "engine/graphics/Texture.h"
#include "engine/system/Clock.h"

using namespace engine;

namespace {

constexpr float kCutPictureSide = 2400;
constexpr int kQuarterTurn = Piece::kQuarterTurn;
constexpr char kUpdateTimer[] = "update";

using Overlaps = std::array<float, kGridSizes.size()>;
// The entries run parallel to kGridSizes, and GetPuzzlePieceOffset() finds them by index. A new
// grid size therefore needs an entry at the same place in each table.
constexpr Overlaps kOverlapsSD{83, 56.5, 42, 33.35, 28.5, 23.4, 17.35};
constexpr PerResolution<Overlaps> kOverlaps{.mid = {48, 32.6, 24.4, 19.22, 16.4, 13.5, 10},
                                            .sd = kOverlapsSD,
                                            .hd = {100, 68, 50.5, 40.1, 34.1, 28.1, 20.85},
                                            .ssd = kOverlapsSD};

Ref<Texture> textureOf(Cell home) {
  return GlobalSettingManager::getInstance()->GetPuzzleColorTextureMap()[home.column][home.row];
}

// Only a loose piece can lie turned, and only by quarters: any other saved turn could never be undone.
int savedTurn(const _PieceData& saved) {
  if (saved.locked || saved.groupId != kNoGroup) return 0;
  // The second % 4 folds negative turns into range: -1 quarter gives -1 + 4 = 3 quarters, and 5
  // quarters give 1. The integer division first drops any part of a quarter.
  return (saved.rotation / kQuarterTurn % 4 + 4) % 4 * kQuarterTurn;
}

int firstTurn(const _GameData& game, bool existingGame, Cell home) {
  if (game.playMode != kPlayModeRotation) return 0;
  const _PieceData saved = game.pieceAt(home.column, home.row);
  // In a continued game only pieces on the board keep their saved turn; those in the tray get a
  // new random one, as in a new game.
  return existingGame && saved.onBoard ? savedTurn(saved) : lrand48() % 4 * kQuarterTurn;
}

}  // namespace

bool GameGrid::init() {
  bAddBackground = false;
  layerColor = kWhite;
  setTouchMode(TouchMode::kSwallow);
  return BaseView::init();
}

void GameGrid::InitializeGameGrid(float width, float height, TileRack* board) {
  setSize({width, height});
  ptrBoard = board;
}

// The side and the cell size have to be set before the rest, because the positions and the pieces
// are computed from them. The magnification goes back to 1 for each game.
bool GameGrid::LoadGameGrid(const _GameData& game, bool existingGame) {
  srand48(clock::now());
  nSide = game.pieceCount;
  cellSize = {fBoardSide / nSide, fBoardSide / nSide};
  nMagnifyScale = 1;

  const std::vector<Vec2> offsets = GetPuzzlePiecesPositions();
  for (const Cell home : allCells(nSide))
    addPiece(home, offsets[home.indexIn(nSide)], firstTurn(game, existingGame, home));
  shuffleIntoSlots();
  ShowGameGrid(true);
  return true;
}

std::vector<Vec2> GameGrid::GetPuzzlePiecesPositions() const {
  std::vector<Size> sizes;
  for (const Cell home : allCells(nSide)) {
    const Ref<Texture> texture = textureOf(home);
    // A cell without a texture still contributes a size, so that the list stays in step with
    // allCells and the offsets can be picked by index.
    sizes.push_back(texture ? texture->size() * boardPieceScale() : cellSize);
  }
  return imageOffsets(sizes, nSide, fBoardSide, GetPuzzlePieceOffset(nSide));
}

void GameGrid::addPiece(Cell home, Vec2 imageOffset, int rotation) {
  // The piece map counts its rows from the bottom.
  const _PuzzlePiece shape =
      GlobalSettingManager::getInstance()->GetCurrentPuzzleMap()[home.column][nSide - 1 - home.row];
  const _PuzzlePieceData record{.column = home.column,
                                .row = home.row,
                                .isEdge = home.isEdge(nSide),
                                .rotation = rotation,
                                .piece = shape,
                                .imageOffset = imageOffset};
  lstPieces.push_back(std::make_shared<Piece>(record, cellSize, textureOf(home)));
  lstRow.push_back(parent()->add(lstPieces.back(), {.z = Piece::kZInTray}));
  SetPuzzlePieceScaleForTray(lstRow.back());
}

void GameGrid::shuffleIntoSlots() {
  std::ranges::shuffle(lstRow, std::minstd_rand(clock::nowMilliseconds() % std::minstd_rand::modulus));
  const float rowWidth = slotSide() + slotSpacing() * (count() - 1);
  // A row wider than the tray starts left of it. With a tray of 1000 x 100, slots are 90 wide and
  // 99 apart, so 20 pieces take 1971 and the first x is -485.5.
  const Vec2 first{(width() - rowWidth) / 2, bounds().centre().y};
  for (int index = 0; index < count(); ++index) lstRow[index]->setPosition(first + Vec2{index * slotSpacing(), 0});
  renumber();
}

// The drag is cancelled while the held piece still exists. The row goes before lstPieces, whose
// references keep its pointers valid. With a side of 0, piece() finds no cell inside the grid and
// answers null.
bool GameGrid::CleanGameGrid(bool) {
  cancelDrag();
  glide.stop();
  for (const Ref<Piece>& piece : lstPieces) piece->removeFromParent();
  lstRow.clear();
  lstPieces.clear();
  nSide = 0;
  return true;
}

Piece* GameGrid::piece(Cell home) const { return home.liesIn(nSide) ? lstPieces[home.indexIn(nSide)].get() : nullptr; }

void GameGrid::ShowGameGrid(bool visible) {
  if (!visible) cancelDrag();
  setVisible(visible);
  // The pieces are children of the game screen, not of the tray, so hiding the tray alone would
  // leave them showing. Pieces on the board are not in the row and stay as they are.
  for (Piece* piece : lstRow) piece->setVisible(visible);
}

void GameGrid::StartStopScheduleUpdates(bool start) {
  if (start) {
    everyFrame(kUpdateTimer, std::bind_front(&GameGrid::update, this));
  } else {
    cancelTimer(kUpdateTimer);
  }
}

// A state outside the known range counts as no magnification.
void GameGrid::SetPuzzleScaleMode(_MagnifyPuzzleState state) {
  nMagnifyScale = state >= kMagnifyNone && state <= kMagnifyTriple ? state + 1 : 1;
}

float GameGrid::GetPuzzlePieceOffset(int side) {
  const auto grid = std::ranges::find(kGridSizes, side);
  return grid == kGridSizes.end() ? 0 : kOverlaps.current()[grid - kGridSizes.begin()];
}

float GameGrid::boardPieceScale() const { return fBoardSide / kCutPictureSide; }

// The magnification sits on the piece and the fit to the board on its image, so the two can change
// separately. On a board 600 wide the image is scaled by 600 / 2400 = 0.25, whatever the
// magnification.
void GameGrid::SetPuzzlePieceScaleForBoard(Piece* piece) const {
  if (!piece) return;
  piece->setScale(nMagnifyScale);
  piece->image()->setScale(boardPieceScale());
  piece->image()->setPosition(piece->record.imageOffset);
}

// The picture is first fitted into one cell, and the whole piece is then shrunk to the slot: with
// cells of 120 and slots of 90 the piece's scale is 0.75.
void GameGrid::SetPuzzlePieceScaleForTray(Piece* piece) const {
  if (!piece) return;
  piece->setScale(slotSide() / cellSize.width);
  piece->image()->scaleToFill(cellSize);
  piece->image()->setPosition(cellSize.centre());
}
