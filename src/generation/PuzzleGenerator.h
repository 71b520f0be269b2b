#pragma once

#include <vector>

#include "core/services/PuzzlePiece.h"
#include "core/services/Singleton.h"
#include "engine/Geometry.h"

// In place of a pattern's index: the pattern that the next new game will get.
inline constexpr int kCurrentPattern = -1;

// Decides which way every knob of a puzzle points, and traces the curve of a knob.
class PuzzleGenerator : Singleton<PuzzleGenerator> {
 public:
  static PuzzleGenerator* getInstance() { return instance(); }

  // Writes the side x side pieces of a pattern and leaves the map's other entries alone. An index outside the table
  // stands for pattern 0.
  void GeneratePuzzleWithCustom(PieceMap& map, int side, int patternIndex) const;

  // Cuts that need no pattern, each replacing the whole map: all knobs alike, and a cycle of five shapes.
  void GeneratePuzzleWithAlgo1(PieceMap& map, int side) const;
  void GeneratePuzzleWithAlgo2(PieceMap& map, int side) const;

  // Each appends the 201 points of an edge from (x1, y1) to (x2, y2), whose knob stands about a quarter of `cell` high.
  // Up is toward larger y and right toward larger x. Point is engine::Vec2 or cv::Point2f.
  template <class Point>
  void AddHorizontalUpBSplinePoints(int x1, int y1, int x2, int y2, int cell, std::vector<Point>& points) const {
    append(knobAlongX(x1, y1, x2, y2, knobHeight(cell)), points);
  }
  template <class Point>
  void AddHorizontalDownBSplinePoints(int x1, int y1, int x2, int y2, int cell, std::vector<Point>& points) const {
    append(knobAlongX(x1, y1, x2, y2, -knobHeight(cell)), points);
  }
  template <class Point>
  void AddHorizontalLeftBSplinePoints(int x1, int y1, int x2, int y2, int cell, std::vector<Point>& points) const {
    append(knobAlongY(x1, y1, x2, y2, -knobHeight(cell)), points);
  }
  template <class Point>
  void AddHorizontalRightBSplinePoints(int x1, int y1, int x2, int y2, int cell, std::vector<Point>& points) const {
    append(knobAlongY(x1, y1, x2, y2, knobHeight(cell)), points);
  }

 private:
  friend Singleton;
  PuzzleGenerator() = default;

  using Curve = std::vector<engine::Vec2>;

  static int knobHeight(int cell) { return cell / 4; }
  Curve knobAlongX(int x1, int y1, int x2, int y2, int height) const;
  Curve knobAlongY(int x1, int y1, int x2, int y2, int height) const;

  template <class Point>
  static void append(const Curve& curve, std::vector<Point>& points) {
    for (const engine::Vec2& point : curve) points.push_back({point.x, point.y});
  }

  double interpolationStep_ = 0.025;
};
