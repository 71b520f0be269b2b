/*
 * Keeps the state of a line that its owner sets piece by piece and that the frame timer started in
 * init() draws. Laid segments pile up in a list beside the live line between pivot and tip, which
 * is drawn after them.
 */
#pragma once

#include "core/views/BaseView.h"
#include "engine/scene/Shape.h"

// A line from a pivot to a tip, redrawn every frame: dotted, or solid and with the segments laid so far.
class LineContainer : public engine::Shape {
 public:
  enum lineTypes { kSegments = 0, kDotted = 1, kNoLine = 2 };

  static engine::Ref<LineContainer> create() { return createNode<LineContainer>(); }
  bool init();

  void update();

  // Runs from the tip as it is now and leaves the tip there, so a chain needs setTip between two
  // calls.
  void AddLine(engine::Vec2 point) { lstSegments.push_back({tip, point}); }
  void RemoveLine();
  void reset() { lstSegments.clear(); }
  void SetLineColorWidth(float width, engine::Color color);

  engine::Vec2 getPivot() const { return pivot; }
  void setPivot(engine::Vec2 point) { pivot = point; }
  engine::Vec2 getTip() const { return tip; }
  void setTip(engine::Vec2 point) { tip = point; }
  float getLineLength() const { return fLineLength; }
  // Not worked out from pivot and tip; it sets how many dots a dotted line gets.
  void setLineLength(float length) { fLineLength = length; }
  lineTypes getLineType() const { return nLineType; }
  void setLineType(lineTypes type) { nLineType = type; }

 private:
  struct _LineEndPoints {
    engine::Vec2 start;
    engine::Vec2 end;
  };

  void addDots();
  void addSegments();

  engine::Vec2 pivot;
  engine::Vec2 tip;
  float fLineLength = 0;
  lineTypes nLineType = kNoLine;
  std::vector<_LineEndPoints> lstSegments;
  engine::Color lineColor;
};
