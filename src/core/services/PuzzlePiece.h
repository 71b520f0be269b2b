#pragma once

#include <map>

// Where the knob on an edge points. It is a direction on the picture, so two neighbours carry the same code on the
// edge they share: a tab for one of them, a socket for the other.
enum PieceSideCode : int {
  kSideFlat = 0,  // on the border of the picture
  kKnobTop = 1,
  kKnobBottom = 2,
  kKnobLeft = 3,
  kKnobRight = 4,
};

// The shape of one piece: a PieceSideCode for each of its edges.
struct _PuzzlePiece {
  int left = kSideFlat;
  int right = kSideFlat;
  int top = kSideFlat;
  int bottom = kSideFlat;

  bool operator==(const _PuzzlePiece&) const = default;
};

// Column, counted from the left, then row, counted from the bottom of the picture.
using PieceMap = std::map<int, std::map<int, _PuzzlePiece>>;

// The picture that the pieces of the game being played were cut from, in the writable folder.
inline constexpr char kPuzzleImageFile[] = "Image4Puzzle.png";
