/*
 * Turns a picture file into finished piece images. cutPicture decodes the file to RGBA, groups the
 * map's places by their four sides and lets one Cutter, which holds the enlarged picture, work
 * through the groups. Places with equal sides share a silhouette and, if the picture is fully
 * opaque, a bevel too, so only the crop differs between them. Each piece goes to the receiver as
 * soon as it is made.
 */
#include "generation/PieceCutter.h"

#include <algorithm>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <optional>
#include <vector>

#include "generation/Bevel.h"
#include "generation/CutGeometry.h"

namespace {

constexpr int kEnlargement = 2;

// The pieces that share one outline, by column and row from the top.
struct Shape {
  _PuzzlePiece sides;
  std::vector<cv::Point> places;
};

std::vector<Shape> groupByShape(const PieceMap& map, int side) {
  std::vector<Shape> shapes;
  for (int column = 0; column < side; ++column) {
    for (int row = 0; row < side; ++row) {
      // The map counts rows from the bottom, the image from the top: with side 4, image row 0
      // reads map row 3.
      const _PuzzlePiece& sides = map.at(column).at(side - 1 - row);
      auto shape = std::ranges::find(shapes, sides, &Shape::sides);
      // Inserting may move the vector's storage, so the iterator is replaced by the one that
      // insert returns.
      if (shape == shapes.end()) shape = shapes.insert(shape, {sides});
      shape->places.emplace_back(column, row);
    }
  }
  return shapes;
}

// Empty when the file is no picture.
cv::Mat readRgba(const std::string& path) try {
  cv::Mat picture = cv::imread(path, cv::IMREAD_UNCHANGED);
  if (picture.empty()) return {};
  // 257 maps the 16-bit range onto the 8-bit one exactly: 65535 / 257 = 255.
  if (picture.depth() != CV_8U) picture.convertTo(picture, CV_8U, 1.0 / 257);
  cv::Mat rgba;
  cv::cvtColor(picture, rgba, picture.channels() == 1 ? cv::COLOR_GRAY2RGBA : cv::COLOR_BGR2RGBA);
  return rgba;
} catch (const cv::Exception&) {
  return {};
}

// Every pixel that the outline so much as touches belongs to the piece, so neighbours overlap rather than leave a gap.
cv::Mat silhouette(const PieceOutline::Points& outline, cv::Size size) {
  std::vector<cv::Point> polygon;
  for (const engine::Vec2& point : outline) polygon.emplace_back(cvRound(point.x), cvRound(point.y));
  cv::Mat mask = cv::Mat::zeros(size, CV_8UC1);
  cv::fillPoly(mask, polygon, 255, cv::LINE_AA);
  // Antialiasing leaves partial values along the rim, and the comparison lifts them all to 255.
  return mask != 0;
}

class Cutter {
 public:
  // The geometry is given the enlarged size because crops are taken from enlarged_: a picture of
  // 300 x 200 is measured as 600 x 400.
  Cutter(cv::Mat picture, int side)
      : opaque_(cv::countNonZero(opaquePixels(picture)) == picture.size().area()),
        geometry_(picture.cols * kEnlargement, picture.rows * kEnlargement, side),
        bevelParameters_(GetBevelParameters(side)) {
    cv::resize(picture, enlarged_, picture.size() * kEnlargement, 0, 0, cv::INTER_LINEAR);
  }

  void cut(const Shape& shape, const PieceReceiver& take) const {
    // The first place stands for the whole group, so equal sides must give crops of equal width
    // and height. It exists because groupByShape adds a place to each shape it makes.
    const PieceCrop measures = geometry_.crop(shape.places[0].x, shape.places[0].y, shape.sides);
    const cv::Mat inside = silhouette(geometry_.outline(measures, shape.sides), {measures.width, measures.height});
    std::optional<Bevel> bevel;
    for (const cv::Point& place : shape.places) {
      const cv::Mat crop = cropAt(place, shape.sides);
      // What is not opaque is cut away, which gives each piece of such a picture a silhouette of its own.
      if (!opaque_) bevel.emplace(inside & opaquePixels(crop), bevelParameters_);
      // With an opaque picture this runs for the first place only, and the later ones reuse the
      // bevel.
      if (!bevel) bevel.emplace(inside, bevelParameters_);
      take(place.x, place.y, bevel->apply(crop));
    }
  }

 private:
  cv::Mat cropAt(cv::Point place, const _PuzzlePiece& sides) const {
    const PieceCrop crop = geometry_.crop(place.x, place.y, sides);
    // A view into enlarged_, not a copy: writing to it would show in the neighbouring crops that
    // overlap it.
    return enlarged_({crop.x, crop.y, crop.width, crop.height});
  }

  bool opaque_;
  CutGeometry geometry_;
  BevelParameters bevelParameters_;
  cv::Mat enlarged_;
};

}  // namespace

bool cutPicture(const std::string& path, const PieceMap& map, int side, const PieceReceiver& take) {
  cv::Mat picture = readRgba(path);
  // An unreadable file arrives here as an empty picture with 0 columns, so this test turns it away
  // as well.
  if (picture.cols < side || picture.rows < side) return false;
  const Cutter cutter(std::move(picture), side);
  for (const Shape& shape : groupByShape(map, side)) cutter.cut(shape, take);
  return true;
}
