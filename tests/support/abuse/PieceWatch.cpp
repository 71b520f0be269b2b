/*
 * Compares four views of the puzzle after a step: the scene, the tray's row, the pieces' own
 * records and the stored game. check() begins a new game or refreshes the stored copy where
 * needed, then sights the pieces afresh and compares each with its previous sighting and its
 * stored cell. Sightings are indexed by home cell, so the same index means the same piece from
 * look to look. The first broken rule throws a Fault.
 */
#include "support/abuse/PieceWatch.h"

#include <algorithm>

#include "database/LocalDBManager.h"
#include "engine/system/Format.h"

using namespace engine;

namespace abuse {
namespace {

constexpr int kZDragged = 10;
constexpr int kLongestCelebration = 4 * 60;  // in frames

// The walk ends at a piece and does not look for others beneath it.
void collectPieces(const Node& node, std::vector<const Piece*>& pieces) {
  if (node.tag() == Piece::kTag) return pieces.push_back(static_cast<const Piece*>(&node));
  for (const Ref<Node>& child : node.children()) collectPieces(*child, pieces);
}

Fault faultOf(Cell home, const char* what) { return Fault(format("piece %d, %d %s", home.column, home.row, what)); }

}  // namespace

void PieceWatch::check(Step step, bool databaseChanged, bool fingerDown) {
  if (player_.screen() != kViewGame) return game_.reset();
  // Games are told apart by the number of start events heard: a second start on the same screen
  // raises it from 1 to 2 and begins a new game.
  if (!game_ || game_->number != std::ssize(started_)) {
    beginGame();
  } else if (databaseChanged) {
    readStoredGame();
  } else if (step == Step::kFrame && !game_->isFinished() && !std::ranges::any_of(sightings_, &Sighting::held)) {
    // A finished game does not get here, because its frames have to be counted below.
    return;  // looking at every idle frame would take most of a run's time
  }

  std::vector<Sighting> now = findPieces();
  for (std::size_t index = 0; index < now.size(); ++index) compare(sightings_[index], now[index], step);
  sightings_ = std::move(now);
  checkRow();
  if (!fingerDown && std::ranges::any_of(sightings_, &Sighting::held)) throw Fault("a piece is held by no finger");

  game_->locked = std::ranges::count(sightings_, kLocked, &Sighting::place);
  // The count from the scene is the independent one: with side 6 the board must call itself
  // complete at 36 locked pieces and not before.
  if (game_->isFinished() != table_.board().isComplete()) throw Fault("the board miscounts its locked pieces");
  // Counts frame steps only, so touches don't shorten the time allowed: 240 frames pass and the
  // 241st throws.
  framesFinished_ += game_->isFinished() && step == Step::kFrame;
  if (framesFinished_ > kLongestCelebration) throw Fault("a finished puzzle does not end");
}

void PieceWatch::beginGame() {
  const EventSublevelChanged& start = started_.back();
  game_ = {static_cast<int>(started_.size()), start.bDailyPuzzle, start.nChildlevelId, start.nPieceCount,
           start.nPlayMode == kPlayModeRotation};
  // nPieceCount is the length of a side, so 6 gives 36 sightings. They start at kNowhere, which
  // keeps compare() from tallying the first look as moves.
  sightings_.assign(game_->side * game_->side, {});
  framesFinished_ = 0;
  readStoredGame();
  ++tally_[start.bExistingGame ? "games continued" : "games started"];
  ++tally_[format("games of %3zu pieces", sightings_.size())];
}

// The record is built anew with just the keys of the game, so no cell of an earlier reading
// lingers in it.
void PieceWatch::readStoredGame() {
  const EventSublevelChanged& start = started_.back();
  stored_ = {.puzzleId = start.nPuzzleId, .pieceCount = start.nPieceCount, .isDailyPuzzle = start.bDailyPuzzle};
  LocalDBManager::getInstance()->getGameData(stored_);
}

std::vector<PieceWatch::Sighting> PieceWatch::findPieces() const {
  std::vector<const Piece*> pieces;
  collectPieces(table_.view(), pieces);
  if (pieces.size() != sightings_.size()) throw Fault(format("the scene holds %zu pieces", pieces.size()));

  std::vector<Sighting> found(pieces.size());
  for (const Piece* piece : pieces) {
    Sighting& sighting = found.at(piece->home().indexIn(game_->side));
    // The number of pieces is right by now, so if no cell comes up twice, none can be empty
    // either.
    if (sighting.piece) throw faultOf(piece->home(), "is there twice");
    sighting = sight(*piece);
  }
  return found;
}

// Where it hangs in the scene decides its place. The tray's row and the piece's own record must say the same.
PieceWatch::Sighting PieceWatch::sight(const Piece& piece) const {
  const _PuzzlePieceData& record = piece.record;
  const auto& row = table_.tray().row();
  // The index is checked against the row before it is used, since the record itself is under test.
  const bool inRow = record.trayIndex >= 0 && record.trayIndex < std::ssize(row) && row[record.trayIndex] == &piece;
  const Node* square = &table_.board().square();

  Sighting sighting{&piece};
  if (piece.parent() == &table_.view()) {
    sighting.place = kTray;
    // A piece that hangs in the view but not in the row can only be under a finger, which the
    // board must confirm.
    sighting.held = !inRow;
    if (!inRow && !table_.board().isHoldingPiece()) throw faultOf(piece.home(), "is neither in the row nor held");
  } else if (piece.parent() == square) {
    sighting.place = record.locked ? kLocked : kLoose;
    sighting.held = piece.z() == kZDragged;
  } else if (piece.parent()->parent() == square) {
    // A group is a node between the piece and the square, hence the parent's parent.
    sighting.place = kGrouped;
    // A group that has just absorbed another stays raised.
    sighting.held = piece.parent()->z() == kZDragged && table_.board().isHoldingPiece();
  }

  const Place place = sighting.place;
  // The three flags must fit the place exactly: a loose piece is on the board, in no group and not
  // locked.
  if (place == kNowhere || (inRow && place != kTray) || record.onBoard != (place != kTray) ||
      record.inGroup != (place == kGrouped) || record.locked != (place == kLocked)) {
    throw faultOf(piece.home(), "is in two places, or in none");
  }
  if (place == kLocked && ((piece.position() - table_.board().homeOf(piece.home())).length() > 2 || record.rotation)) {
    throw faultOf(piece.home(), "is locked, but not at home");
  }
  if (place != kTray && !piece.isVisible()) throw faultOf(piece.home(), "is hidden");
  return sighting;
}

void PieceWatch::checkRow() const {
  const auto& row = table_.tray().row();
  const auto liesInTray = [](const Sighting& sighting) { return sighting.place == kTray && !sighting.held; };
  // sight() has matched each resting tray piece with its entry in the row, so equal counts rule
  // out surplus entries.
  if (std::ssize(row) != std::ranges::count_if(sightings_, liesInTray)) throw Fault("the row lists a piece too many");
  if (table_.tray().isHoldingPiece()) return;

  const Rect tray = table_.tray().bounds();
  for (std::size_t slot = 0; slot < row.size(); ++slot) {
    const Vec2 centre = row[slot]->position();
    if (std::abs(centre.y - tray.centre().y) > 1) throw faultOf(row[slot]->home(), "hangs outside the tray");
    // With a tray 100 high, neighbours must be at least 50 apart. The difference is signed, so
    // pieces out of order from left to right fail too.
    if (slot > 0 && centre.x - row[slot - 1]->position().x < tray.height / 2) {
      throw faultOf(row[slot]->home(), "shares its slot in the tray");
    }
  }
}

bool PieceWatch::isAsStored(const Sighting& sighting) const {
  const Piece& piece = *sighting.piece;
  const _PieceData& cell = stored_.pieces.at(piece.home().column).at(piece.home().row);
  // Locked is asked before the group, so a locked cell counts as kLocked whatever its groupId.
  const Place place = !cell.onBoard ? kTray : cell.locked ? kLocked : cell.groupId == kNoGroup ? kLoose : kGrouped;
  if (place != sighting.place) return false;
  if (place == kTray || place == kLocked) return true;

  // A grouped piece is placed relative to its group: at (20, 0) in a group at (100, 40) it lies at
  // (120, 40). The stored position is likewise a sum of two parts.
  const Vec2 position = piece.position() + (place == kGrouped ? piece.parent()->position() : Vec2{});
  return (position - cell.position - cell.groupPosition).length() < 0.1f && cell.rotation == piece.record.rotation;
}

void PieceWatch::compare(const Sighting& before, Sighting& now, Step step) {
  const Cell home = now.piece->home();
  if (before.place == kLocked && now.place != kLocked) throw faultOf(home, "came loose");
  if (before.place != kNowhere && before.place != now.place) {
    // Indexed by Place, so the order must follow the enum. The first name is never used, since
    // sight() throws on kNowhere.
    constexpr const char* kNames[] = {"", "pieces put back", "pieces taken out", "pieces joined", "pieces locked"};
    ++tally_[kNames[now.place]];
  }

  if (isAsStored(now)) return;
  const bool cancelled = before.held && !now.held && step != Step::kTouchMove && step != Step::kTouchUp;
  // The excuse passes from look to look until the piece matches its stored cell, when the return
  // above leaves it unset. Locking ends it as well.
  now.excused = now.place != kLocked && (before.excused || cancelled);
  // A held piece may differ from the database, as its place is still open.
  if (!now.held && !now.excused) throw faultOf(home, "is not stored as it lies");
}

}  // namespace abuse
