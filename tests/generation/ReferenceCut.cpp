/*
 * Computes the expected pieces of a picture with plain image operations. The picture is read and
 * doubled, then each piece is cropped with room for its knobs, masked by its traced outline, and
 * shaded with a relief derived from that shape. The constants for a grid are looked up by its side
 * length, and a length without an entry throws. Alpha carries the shape from cutting to shading,
 * so the picture needs an alpha channel.
 */
#include "generation/ReferenceCut.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "generation/PuzzleGenerator.h"

namespace {

struct Grid {
  // Divided by the side length this gives a knob's reach as a share of the cell: 1.2 / 4 = 0.3,
  // and 6.4 / 20 = 0.32.
  float tabFactor;
  int pad;
  int bevel;
};

const std::map<int, Grid> kGrids{{4, {1.2f, 5, 20}},  {6, {1.85f, 3, 15}}, {8, {2.45f, 2, 12}}, {10, {3.05f, 2, 10}},
                                 {12, {3.75f, 2, 8}}, {15, {4.55f, 2, 6}}, {20, {6.4f, 2, 4}}};

// Appends one side from a to b. Horizontal curves are given the cell's height and upright ones its
// width, the same measures from which cutOut takes its margins. The side's end is repeated as the
// next one's start, which does the polygon no harm.
void traceSide(int code, cv::Point a, cv::Point b, cv::Size2f cell, std::vector<cv::Point2f>& points) {
  const PuzzleGenerator& curves = *PuzzleGenerator::getInstance();
  if (code == 0) points.insert(points.end(), {a, b});
  if (code == 1) curves.AddHorizontalDownBSplinePoints(a.x, a.y, b.x, b.y, int(cell.height), points);
  if (code == 2) curves.AddHorizontalUpBSplinePoints(a.x, a.y, b.x, b.y, int(cell.height), points);
  if (code == 3) curves.AddHorizontalLeftBSplinePoints(a.x, a.y, b.x, b.y, int(cell.width), points);
  if (code == 4) curves.AddHorizontalRightBSplinePoints(a.x, a.y, b.x, b.y, int(cell.width), points);
}

cv::Mat cutOut(const cv::Mat& enlarged, int side, int column, int row, const _PuzzlePiece& piece) {
  const cv::Size2f cell(float(enlarged.cols) / side, float(enlarged.rows) / side);
  const float b = cell.width / side * kGrids.at(side).tabFactor;
  const float c = cell.height / side * kGrids.at(side).tabFactor;
  const float s = side == 15 ? 0.17f : 0.1f;

  float x = column * cell.width, y = row * cell.height, w = cell.width, h = cell.height, offX = 0, offY = 0;
  // A tab needs the full margin, a hollow only the share s for the curve's swing across the line.
  // With cells of 240 in a grid of 4, b is 240 / 4 * 1.2 = 72 and s * b is 7.2. Flat sides add
  // nothing, which keeps the crop inside the picture.
  if (piece.left == 3) x -= b, w += b, offX += b;
  if (piece.left == 4) x -= s * b, w += s * b, offX += s * b;
  if (piece.right == 4) w += b;
  if (piece.right == 3) w += s * b;
  if (piece.top == 1) y -= c, h += c, offY += c;
  if (piece.top == 2) y -= s * c, h += s * c, offY += s * c;
  if (piece.bottom == 2) h += c;
  if (piece.bottom == 1) h += s * c;
  const cv::Mat crop = enlarged(cv::Rect(int(x), int(y), int(w), int(h)));

  const int left = int(offX), top = int(offY), right = int(offX + cell.width), bottom = int(offY + cell.height);
  std::vector<cv::Point2f> outline;
  // The sides follow one another down, right, up and back left. Another order would make the
  // outline cross itself.
  traceSide(piece.left, {left, top}, {left, bottom}, cell, outline);
  traceSide(piece.bottom, {left, bottom}, {right, bottom}, cell, outline);
  traceSide(piece.right, {right, bottom}, {right, top}, cell, outline);
  traceSide(piece.top, {right, top}, {left, top}, cell, outline);

  cv::Mat polygon;
  cv::Mat(outline).convertTo(polygon, CV_32S);
  cv::Mat mask = cv::Mat::zeros(crop.size(), crop.type());
  cv::fillPoly(mask, std::vector{polygon}, cv::Scalar::all(255), cv::LINE_AA);

  cv::Mat cut = cv::Mat::zeros(crop.size(), crop.type());
  // Any mask value above zero copies the pixel whole, so the smoothed rim of the polygon widens
  // the piece and does not blend it.
  crop.copyTo(cut, mask);
  cv::cvtColor(cut, cut, cv::COLOR_BGR2RGBA);
  return cut;
}

cv::Mat bumpMap(const cv::Mat& mask, int bevel) {
  cv::Mat edges, field, bump;
  cv::Canny(mask, edges, 50, 150, 3, false);
  cv::distanceTransform(255 - edges, field, cv::DIST_L2, 5, CV_32F);
  // Beyond the bevel's width the distance stays constant, so the inside of a piece has no slope.
  cv::threshold(field, field, bevel, bevel, cv::THRESH_TRUNC);
  cv::blur(field, field, {bevel, bevel}, {-1, -1}, cv::BORDER_REFLECT_101);
  // Takes the lower left neighbour minus the upper right one, so upper and right rims turn lighter
  // and lower and left ones darker.
  cv::filter2D(field, field, CV_32F, cv::Matx33f(0, 0, -1, 0, 0, 0, 1, 0, 0), {-1, -1}, 0, cv::BORDER_REFLECT_101);
  double largest = 0;
  cv::minMaxLoc(field, nullptr, &largest);
  field = 128 * field / largest;
  // Flat ground becomes 128, which shade treats as a factor of 1. Half the largest slope gives 64
  // + 128 = 192, turning a colour of 100 into 150.
  field.convertTo(bump, CV_8U, 1, 128);
  return bump;
}

cv::Mat shade(const cv::Mat& piece, const Grid& grid) {
  cv::Mat colour = cv::Mat::zeros(piece.rows + grid.pad, piece.cols + grid.pad, piece.type());
  cv::Mat mask = colour.clone();
  // The pad leaves an empty rim, so that an edge is found even where the piece touches its crop. A
  // pad of 5 puts 2 pixels before the piece and 3 after it.
  const cv::Rect place({grid.pad / 2, grid.pad / 2}, piece.size());
  cv::Mat opaque;
  cv::inRange(piece, cv::Scalar(0, 0, 0, 255), cv::Scalar::all(255), opaque);
  piece.copyTo(colour(place), opaque);
  mask(place).setTo(cv::Scalar::all(255), opaque);

  const cv::Mat bump = bumpMap(mask, grid.bevel);
  std::vector<cv::Mat> channels;
  cv::split(colour, channels);
  // Alpha is left out, or the relief would make the rims translucent.
  for (int i = 0; i < 3; ++i) channels[i] = channels[i].mul(bump, 1.0 / 128);
  cv::merge(channels, colour);
  cv::resize(colour, colour, piece.size(), 0, 0, cv::INTER_LINEAR);
  return colour;
}

}  // namespace

Pieces referenceCut(const std::string& path, const PieceMap& map, int side) {
  cv::Mat enlarged = cv::imread(path, cv::IMREAD_UNCHANGED);
  cv::resize(enlarged, enlarged, enlarged.size() * 2, 0, 0, cv::INTER_LINEAR);
  Pieces pieces;
  for (int column = 0; column < side; ++column) {
    for (int row = 0; row < side; ++row) {
      const cv::Mat piece = cutOut(enlarged, side, column, row, map.at(column).at(side - 1 - row));
      pieces[{column, row}] = shade(piece, kGrids.at(side));
    }
  }
  return pieces;
}
