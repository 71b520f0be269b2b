/*
 * Carries out the player's tools: the hint, auto-play, moving pieces out of and into the tray,
 * magnifying, and showing the picture or a new background. The hint stores its locks before it
 * changes the board, while auto-play locks first and stores afterwards; both go through
 * AutoPlayDoStep. Moves out and in change the pieces first and then store them as one batch. Tools
 * that move pieces call cancelDrags before touching them.
 */
#include <algorithm>
#include <cstdlib>

#include "core/events/Events.h"
#include "core/services/PuzzlePiece.h"
#include "database/LocalDBManager.h"
#include "engine/graphics/Texture.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "gameplay/GameGrid.h"
#include "gameplay/MoveoutHelper.h"
#include "gameplay/TileRack.h"

using namespace engine;

namespace {

// The limits are for the container's position, in fractions of its size.
struct Magnification {
  float scale;
  Vec2 panMin;
  float panMax;
};
// Indexed by _MagnifyPuzzleState, so the order must match the enum. With a container of 2000 at
// single size, x runs from 200 to 1000 and y from 300 to 1000.
constexpr std::array<Magnification, 3> kMagnifications{{
    {1, {0.1f, 0.15f}, 0.5f},
    {2, {-0.3f, -0.3f}, 0.85f},
    {3, {-0.5f, -0.5f}, 1.25f},
}};

constexpr int kTagPicture = 23;
constexpr float kAutoPlayPace = 0.2f;

}  // namespace

bool TileRack::RevealPuzzlePiece(const std::function<bool()>& payment) {
  std::vector<Cell> open;
  for (const _PuzzleBlock& block : lstBlocks) {
    if (!block.filled) open.push_back(block.cell);
  }
  srand48(clock::now());
  bool stored = false;
  if (!open.empty()) {
    // With five open cells the remainder is 0 to 4, so it is a valid index; the list must not be
    // empty.
    const Cell home = open[lrand48() % open.size()];
    // Ended here and not left to AutoPlayDoStep, where a drag's end would fall between storing the
    // cells and locking them.
    cancelDrags();
    const std::vector<Cell> cells = cellsLockedWith(home);
    // Payment comes first, and if it returns false no cell is written.
    stored = LocalDBManager::getInstance()->storeTogether([&] { return payment() && SaveLockedCellsToDB(cells); }) ||
             areStoredAsLocked(cells);
    if (stored) AutoPlayDoStep(home, false);
  }
  fireEvent(EventResetGameIAPFlags());
  return stored;
}

// A failed action may be on the disk all the same (see LocalDBHelper.h), and then the board follows the file.
bool TileRack::areStoredAsLocked(const std::vector<Cell>& cells) const {
  // A copy, so that reading the file leaves the board's own game data alone.
  _GameData stored = game;
  return LocalDBManager::getInstance()->getGameData(stored) &&
         std::ranges::all_of(cells, [&](Cell cell) { return stored.pieceAt(cell.column, cell.row).locked; });
}

std::vector<Cell> TileRack::cellsLockedWith(Cell home) const {
  const Piece* piece = pieceOnBoard(home);
  const PieceGroup* group = piece ? groupOf(*piece) : nullptr;
  // A loose piece, or one still in the tray, locks alone; a grouped one brings its whole group,
  // which also counts in the stored percent.
  if (!group) return {home};
  std::vector<Cell> cells;
  for (const Piece* member : group->pieces()) cells.push_back(member->home());
  return cells;
}

void TileRack::AutoPlayDoStep(Cell home, bool store) {
  cancelDrags();
  Piece* piece = pieceOnBoard(home) ? pieceOnBoard(home) : takeFromTray(home);
  if (!piece) return;
  if (PieceGroup* group = groupOf(*piece)) return AutoPlayDoStepForGroup(*group, store);
  // Locks without the nearness and rotation tests of lockOrJoin, so the piece may still be turned
  // and is swung upright afterwards.
  lockPiece(*piece, store);
  piece->swingUpright();
}

void TileRack::AutoPlay() {
  after(kAutoPlayPace, "auto-play", [this] { OnAutoPlay(0); });
}

void TileRack::OnAutoPlay(int cellIndex) {
  if (cellIndex >= std::ssize(lstBlocks)) return;
  if (!lstBlocks[cellIndex].filled) AutoPlayDoStep(lstBlocks[cellIndex].cell);
  // Each step schedules the next, also after a filled cell. On a board of 16 cells, index 16 ends
  // the chain.
  after(kAutoPlayPace, "auto-play", [this, cellIndex] { OnAutoPlay(cellIndex + 1); });
}

void TileRack::MoveOutPuzzlePieces(bool edgesOnly) {
  const MoveoutHelper::Locations& xs = MoveoutHelper::getInstance()->GetXLocsMaps();
  const MoveoutHelper::Locations& ys = MoveoutHelper::getInstance()->GetYLocsMaps();
  if (xs.empty() || ys.empty()) return;
  cancelDrags();

  std::vector<_PieceData> moved;
  for (const _PuzzleBlock& block : lstBlocks) {
    Piece* piece = edgesOnly && !block.isEdge ? nullptr : takeFromTray(block.cell);
    if (!piece) continue;
    const auto [column, row] = block.cell;
    // Set after takeFromTray, which places the piece where it was on the screen. The maps go by
    // column, then row: cell {2, 3} reads at(2).at(3).
    piece->setPosition(Vec2(xs.at(column).at(row), ys.at(column).at(row)));
    moved.push_back(piece->toSavedCell());
  }
  if (!moved.empty()) SavePuzzleBatchUpdateToDB(moved);
}

void TileRack::MoveInPuzzlePieces() {
  cancelDrags();
  std::vector<_PieceData> moved;
  for (const _PuzzleBlock& block : lstBlocks) {
    Piece* piece = pieceOnBoard(block.cell);
    // Locked and grouped pieces stay on the board.
    if (!piece || piece->record.locked || piece->record.inGroup) continue;
    TraySlot slot{};
    ptrTray->MakeSpaceForPieceRandomInsertion(slot.index, slot.leftShift);
    putIntoTray(*piece, slot.index);
    // Taken after putIntoTray, so that the saved cell says the piece is in the tray.
    moved.push_back(piece->toSavedCell());
  }
  if (!moved.empty()) SavePuzzleBatchUpdateToDB(moved);
}

void TileRack::SetPuzzleScaleMode(_MagnifyPuzzleState state) {
  // Position and scale are reset even for a state outside the range, which then leaves the pan
  // limits as they were.
  ptrContainer->setPosition(size().centre());
  ptrContainer->setScale(1);
  if (state < kMagnifyNone || state > kMagnifyTriple) return;

  const Magnification& magnification = kMagnifications[state];
  ptrContainer->setScale(magnification.scale);
  panMin = magnification.panMin * ptrContainer->width();
  panMax = ptrContainer->size().at(magnification.panMax, magnification.panMax);
  if (ptrGuideCross) ptrGuideCross->setVisible(state != kMagnifyNone);
}

// Most games never ask for the picture, so it is decoded when one does. Every game's has the same file name, which is
// why it is kept out of the texture cache.
void TileRack::ShowPuzzleImage(bool show) {
  if (show) cancelDrags();
  // ResetLocalData removes this child, so the picture is loaded once per game, at its first
  // showing.
  if (show && !ptrPicture->child(kTagPicture)) {
    const std::string file = files::writableFolder() + kPuzzleImageFile;
    textures::forget(file);
    ptrPicture->add(Sprite::create(file), {.at = ptrPicture->size().centre(), .z = 1, .tag = kTagPicture})
        ->scaleToFill(ptrPicture->size());
    textures::forget(file);
  }
  ptrPicture->setVisible(show);
  ptrContainer->setVisible(!show);
}

void TileRack::ChangePuzzleBg(const std::string& file) {
  const Ref<Sprite> background = GetScaledSpriteFromSprite(file);
  if (!background) return;
  const Size square = ptrSquare->size();
  ptrSquare->setTexture(background->texture());
  // Puts back the board's size in case the new texture has changed it.
  ptrSquare->setSize(square);
  ptrSquare->setColor(kWhite);
}
