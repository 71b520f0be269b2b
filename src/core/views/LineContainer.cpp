/*
 * Draws the line anew on each frame: the shapes are cleared and rebuilt from the stored points, so
 * a setter's change shows at the next update. The type picks dots, solid segments or nothing.
 */
#include "core/views/LineContainer.h"

namespace {
constexpr int kDotLength = 10;
constexpr int kDotGap = 10;
constexpr float kDotRadius = 5;
}  // namespace

bool LineContainer::init() {
  everyFrame("update", [this](float) { update(); });
  return true;
}

void LineContainer::update() {
  clear();
  if (nLineType == kDotted) addDots();
  if (nLineType == kSegments) addSegments();
}

void LineContainer::addDots() {
  addDot(pivot, kDotRadius, engine::kWhite);
  // The count comes from the set length, but the dots spread evenly from pivot to tip: a length of
  // 95 gives 4 steps of a quarter each. Below 20 there are no steps, so the loop never divides by
  // zero and one dot stays at the pivot.
  const int steps = static_cast<int>(fLineLength / (kDotLength + kDotGap));
  for (int i = 1; i <= steps; ++i) addDot(pivot + (tip - pivot) * i / steps, kDotRadius, engine::kWhite);
}

void LineContainer::addSegments() {
  for (const auto& [start, end] : lstSegments) addLine(start, end, lineColor);
  addLine(tip, pivot, lineColor);
}

void LineContainer::RemoveLine() {
  if (!lstSegments.empty()) lstSegments.pop_back();
}

void LineContainer::SetLineColorWidth(float width, engine::Color color) {
  setLineWidth(width);
  lineColor = color;
}
