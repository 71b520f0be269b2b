#include "generation/PuzzleGenerator.h"

#include <agg_vcgen_bspline.h>

#include <string>
#include <string_view>
#include <utility>

#include "generation/GeneratePuzzleHelper.h"

namespace {

// Where a knob's shoulders stand, in thirds of the edge.
constexpr double kNearShoulder = 1.1;
constexpr double kFarShoulder = 1.9;

// The pieces take the pattern's pairs of characters in turn, column by column and from the bottom up. A pair decides
// the piece's top and right edges; the other two were decided by its neighbours.
void fillFromPattern(PieceMap& map, int side, std::string_view pattern) {
  for (int column = 0; column < side; ++column) {
    for (int row = 0; row < side; ++row) {
      const auto pair = pattern.substr(2 * (row + side * column) % pattern.size(), 2);
      _PuzzlePiece piece;
      if (column > 0) piece.left = map[column - 1][row].right;
      if (row > 0) piece.bottom = map[column][row - 1].top;
      if (row < side - 1) piece.top = pair[0] == '0' ? kKnobBottom : kKnobTop;
      if (column < side - 1) piece.right = pair[1] == '0' ? kKnobLeft : kKnobRight;
      map[column][row] = piece;
    }
  }
}

}  // namespace

void PuzzleGenerator::GeneratePuzzleWithCustom(PieceMap& map, int side, int patternIndex) const {
  const GeneratePuzzleHelper& patterns = *GeneratePuzzleHelper::getInstance();
  const std::string pattern =
      patternIndex == kCurrentPattern ? patterns.GetCurrentPuzzleComb() : patterns.GetPuzzleCombination(patternIndex);
  fillFromPattern(map, side, pattern.empty() ? patterns.GetPuzzleCombination(0) : pattern);
}

void PuzzleGenerator::GeneratePuzzleWithAlgo1(PieceMap& map, int side) const {
  map.clear();
  fillFromPattern(map, side, "00");
}

void PuzzleGenerator::GeneratePuzzleWithAlgo2(PieceMap& map, int side) const {
  map.clear();
  fillFromPattern(map, side, "0001101100");
}

// The spline overshoots the square bump it is led through, which gives the knob a head wider than its neck.
PuzzleGenerator::Curve PuzzleGenerator::knobAlongX(int x1, int y1, int x2, int y2, int height) const {
  const double third = static_cast<float>(x2 - x1) / 3.0f;
  const double near = x1 + kNearShoulder * third;
  const double far = x1 + kFarShoulder * third;

  agg::vcgen_bspline spline;
  spline.interpolation_step(interpolationStep_);
  spline.add_vertex(x1, y1, agg::path_cmd_move_to);
  spline.add_vertex(near, y1, agg::path_cmd_line_to);
  spline.add_vertex(near, y1 + height, agg::path_cmd_line_to);
  spline.add_vertex(far, y1 + height, agg::path_cmd_line_to);
  spline.add_vertex(far, y1, agg::path_cmd_line_to);
  spline.add_vertex(x2, y2, agg::path_cmd_line_to);
  spline.rewind(0);

  Curve curve;
  for (double x = 0, y = 0; agg::is_vertex(spline.vertex(&x, &y));) {
    curve.push_back({static_cast<float>(x), static_cast<float>(y)});
  }
  return curve;
}

PuzzleGenerator::Curve PuzzleGenerator::knobAlongY(int x1, int y1, int x2, int y2, int height) const {
  Curve curve = knobAlongX(y1, x1, y2, x2, height);
  for (engine::Vec2& point : curve) std::swap(point.x, point.y);
  return curve;
}
