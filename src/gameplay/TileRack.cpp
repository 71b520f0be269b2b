/*
 * Builds the board's scene, starts and clears games, and moves pieces between tray and board.
 * InitializeTileRack must run before LoadTileRack, which needs the tray and the square. Loading
 * first clears the previous game, then lays out the cells and puts saved pieces back.
 * addPuzzlePiece and putIntoTray keep lstPieces and the record's onBoard flag in step, and
 * pieceOnBoard relies on that flag.
 */
#include "gameplay/TileRack.h"

#include "core/services/Resolution.h"
#include "engine/scene/Shape.h"
#include "gameplay/GameGrid.h"

using namespace engine;

namespace {

constexpr PerResolution<float> kBoardSide{.mid = 576, .sd = 1000, .hd = 1200, .ssd = 1000};
constexpr Color kTableColor{242, 241, 245};
constexpr char kFirstBackground[] = "PuzzleBg2.png";
constexpr float kGuideWidth = 4;

}  // namespace

float TileRack::GetBoardWidthHeight() { return kBoardSide.current(); }

bool TileRack::init() {
  bAddBackground = false;
  layerColor = kTableColor;
  setTouchMode(TouchMode::kSwallow);
  setClipsChildren(true);
  return BaseView::init();
}

void TileRack::InitializeTileRack(float width, float height, GameGrid* tray) {
  const Size square{GetBoardWidthHeight(), GetBoardWidthHeight()};
  setSize({width, height});
  ptrTray = tray;
  ptrTray->SetGameBoardWidthHeight(square.width);

  // The container has the colour of the layer beneath, so it need not be painted.
  ptrContainer = add(Sprite::spacer(square * 2), {.at = size().centre()});
  ptrSquare = ptrContainer->add(Sprite::solid(square, kGrey), {.at = ptrContainer->size().centre()});
  ChangePuzzleBg(kFirstBackground);
  ptrPicture = add(Sprite::solid(square, kWhite), {.at = size().centre()});
  ptrPicture->setVisible(false);
}

Ref<Sprite> TileRack::GetScaledSpriteFromSprite(const std::string& file) {
  Ref<Sprite> sprite = Sprite::create(file);
  if (!sprite->texture()) return nullptr;
  // One factor serves both directions: on a board of 1000, an image 500 wide and 400 high becomes
  // 1000 by 800.
  sprite->setSize(sprite->size() * (GetBoardWidthHeight() / sprite->width()));
  return sprite;
}

bool TileRack::LoadTileRack(const _GameData& loaded, bool existingGame) {
  ResetLocalData();
  game = loaded;
  nSide = game.pieceCount;
  const float cellSide = ptrTray->GetPieceSize().width;
  snap = SnapRule::forCell(cellSide * ptrTray->GetPuzzlePieceScaleFactor());
  for (const Cell cell : allCells(nSide)) lstBlocks.push_back(_PuzzleBlock::of(cell, nSide, cellSide));

  addGuideCross();
  // Comes after addGuideCross, because at kMagnifyNone it also hides the new cross.
  SetPuzzleScaleMode(kMagnifyNone);
  if (existingGame) LoadExistingPuzzlePieces();
  return true;
}

void TileRack::addGuideCross() {
  const float side = ptrSquare->width();
  // Centres the bars: with a side of 1000 and a width of 4 they start at 498 and end at 502.
  const float nearEdge = (side - kGuideWidth) / 2;
  const Ref<Shape> cross = Shape::create();
  cross->addRect({0, nearEdge, side, kGuideWidth}, kWhite);
  cross->addRect({nearEdge, 0, kGuideWidth, side}, kWhite);
  ptrGuideCross = ptrSquare->add(cross);
}

bool TileRack::CleanTileRack() {
  ResetLocalData();
  return true;
}

void TileRack::ResetLocalData() {
  // Drags and timers end first, since a drag holds plain pointers to pieces and groups, and a
  // pending auto-play step would act on the emptied lists.
  cancelDrags();
  cancelAllTimers();
  lstBlocks.clear();
  lstPieces.clear();
  lstGroups.clear();
  ptrSquare->removeAllChildren();
  ptrPicture->removeAllChildren();
  ptrGuideCross = nullptr;
  game.reset();
  nSide = nLockedCount = 0;
  bBoardBehind = false;
}

void TileRack::addPuzzlePiece(Piece* piece, bool save) {
  // takeFromTray passes on what the tray returned, null included.
  if (!piece) return;
  lstPieces.push_back(piece);
  ptrSquare->adopt(*piece, {.at = ptrSquare->toLocal(piece->position()), .z = kZLoose});
  piece->setScale(1);
  piece->setVisible(true);
  piece->record.onBoard = piece->record.dirty = true;
  if (save) SavePuzzlePieceUpdateToDB(*piece);
}

Piece* TileRack::takeFromTray(Cell home) {
  Piece* piece = ptrTray->GetPuzzlePieceFromTray(home.column, home.row);
  ChangePuzzlePieceOwner(piece);
  return piece;
}

void TileRack::putIntoTray(Piece& piece, int slot) {
  std::erase(lstPieces, &piece);
  piece.record.onBoard = false;
  piece.record.dirty = true;
  ptrTray->InsertPieceAtPos(slot, &piece);
}

Piece* TileRack::pieceOnBoard(Cell home) const {
  Piece* piece = ptrTray->piece(home);
  return piece && piece->record.onBoard ? piece : nullptr;
}

PieceGroup* TileRack::groupOf(const Piece& piece) const {
  return piece.record.inGroup ? lstGroups[piece.record.groupId] : nullptr;
}

Vec2 TileRack::positionOf(const Piece& piece) const {
  // A grouped piece's own position is relative to its group: {10, 0} in a group at {300, 200}
  // gives {310, 200}.
  const PieceGroup* group = groupOf(piece);
  return group ? group->position() + piece.position() : piece.position();
}

PieceGroup& TileRack::addGroup(Vec2 position) {
  // The size before the insertion is the slot that the group will fill, so index and slot agree.
  const auto group = std::make_shared<PieceGroup>(std::ssize(lstGroups));
  return *lstGroups.emplace_back(ptrSquare->add(group, {.at = position, .z = kZLoose}));
}

void TileRack::removeGroup(PieceGroup& group) {
  // The index is read before the group leaves the scene, which is what keeps it alive. Callers
  // have already taken its pieces out.
  lstGroups[group.index()] = nullptr;
  group.removeFromParent();
}
