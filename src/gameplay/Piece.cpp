/*
 * Keeps a puzzle piece's record and its image in step, and gathers joined pieces under a group
 * node. Only the image is rotated, while the piece's own node stays upright.
 */
#include "gameplay/Piece.h"

using namespace engine;

namespace {

constexpr int kFlashAction = 1;
constexpr Color kFlashTint{230, 230, 230};

}  // namespace

Piece::Piece(const _PuzzlePieceData& data, Size cell, Ref<Texture> texture)
    : record(data), image_(add(Sprite::create(std::move(texture)), {.z = 1, .tag = kTagImage})) {
  setTag(kTag);
  setAnchor(anchor::kCentre);
  setSize(cell);
  image_->setRotation(record.rotation);
}

void Piece::turnClockwise() {
  // The remainder keeps the angle below a full turn: a fourth quarter turn gives 0 again.
  record.rotation = (record.rotation + kQuarterTurn) % (4 * kQuarterTurn);
  record.dirty = true;
  image_->setRotation(record.rotation);
}

void Piece::swingUpright() {
  // The image takes half a second to swing, but the record is upright at once, so a save in
  // between stores 0.
  if (record.rotation != 0) image_->run(act::rotateTo(0.5f, 0));
  record.rotation = 0;
}

void Piece::flash() {
  image_->run(act::sequence({act::tintTo(0.1f, kFlashTint), act::tintTo(0.1f, kWhite)}), kFlashAction);
}

// A piece that is not on the board is saved with a zero position.
_PieceData Piece::toSavedCell() const {
  return {.column = record.column,
          .row = record.row,
          .position = record.onBoard ? position() : Vec2{},
          .rotation = record.rotation,
          .onBoard = record.onBoard};
}

std::vector<Piece*> PieceGroup::pieces() const {
  std::vector<Piece*> pieces;
  // The cast relies on a group having only pieces as children.
  for (const Ref<Node>& child : children()) pieces.push_back(static_cast<Piece*>(child.get()));
  return pieces;
}

// The offset is relative to the group, not to the board.
void PieceGroup::take(Piece& piece, Vec2 offset) {
  adopt(piece, {.at = offset, .z = 0});
  piece.record.inGroup = true;
  piece.record.groupId = index_;
}
