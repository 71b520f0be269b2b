#include "generation/Bevel.h"

#include <opencv2/imgproc.hpp>

namespace {

constexpr int kUnchanged = 128;
constexpr int kAlphaChannel = 3;
constexpr double kWeakEdge = 50;
constexpr double kStrongEdge = 150;

// The distances around a single pixel, out to `reach`.
cv::Mat funnel(int reach) {
  cv::Mat allButCentre = cv::Mat::ones(2 * reach + 1, 2 * reach + 1, CV_8UC1);
  allButCentre.at<std::uint8_t>(reach, reach) = 0;
  cv::Mat distances;
  cv::distanceTransform(allButCentre, distances, cv::DIST_L2, cv::DIST_MASK_5);
  return distances;
}

// Each pixel's distance from the outline, capped at `reach`. Most of a large piece lies beyond that, so pressing a
// funnel into a flat field along the outline gives a distance transform's values in a fraction of its time.
cv::Mat distancesFromOutline(const cv::Mat& mask, int reach) {
  cv::Mat edges;
  cv::Canny(mask, edges, kWeakEdge, kStrongEdge);
  std::vector<cv::Point> outline;
  cv::findNonZero(edges, outline);

  const cv::Mat stamp = funnel(reach);
  cv::Mat field(mask.size(), CV_32FC1, cv::Scalar(reach));
  for (const cv::Point& point : outline) {
    const cv::Point corner = point - cv::Point(reach, reach);
    const cv::Rect area = cv::Rect(corner, stamp.size()) & cv::Rect({}, field.size());
    cv::Mat pressed = field(area);
    cv::min(pressed, stamp(area - corner), pressed);
  }
  return field;
}

// The piece rises from its outline to a plateau. The map is above 128 where that slope faces the light, and below
// where it faces away.
cv::Mat bumpMap(const cv::Mat& mask, int bevel) {
  const cv::Matx33f towardLowerLeft(0, 0, -1, 0, 0, 0, 1, 0, 0);
  cv::Mat slope = distancesFromOutline(mask, bevel);
  cv::blur(slope, slope, {bevel, bevel});
  cv::filter2D(slope, slope, CV_32F, towardLowerLeft);

  double steepest = 0;
  cv::minMaxLoc(slope, nullptr, &steepest);
  slope *= steepest > 0 ? kUnchanged / steepest : 0;

  cv::Mat bump;
  slope.convertTo(bump, CV_8U, 1, kUnchanged);
  return bump;
}

}  // namespace

Bevel::Bevel(const cv::Mat& silhouette, BevelParameters parameters)
    : piece_({parameters.pad / 2, parameters.pad / 2}, silhouette.size()) {
  const cv::Size padded = silhouette.size() + cv::Size(parameters.pad, parameters.pad);
  cv::Mat mask = cv::Mat::zeros(padded, CV_8UC1);
  silhouette.copyTo(mask(piece_));

  const cv::Mat colour = bumpMap(mask, parameters.bevel)(piece_) & silhouette;
  const cv::Mat alpha = silhouette & kUnchanged;
  cv::merge(std::vector{colour, colour, colour, alpha}, gain_);
  canvas_ = cv::Mat::zeros(padded, CV_8UC4);
}

// Shrinking the padded canvas back to the crop's size is what softens the outline.
engine::Image Bevel::apply(const cv::Mat& crop) {
  cv::multiply(crop, gain_, canvas_(piece_), 1.0 / kUnchanged);
  engine::Image piece{crop.cols, crop.rows, std::vector<engine::Color>(crop.total())};
  cv::resize(canvas_, cv::Mat(crop.size(), CV_8UC4, piece.pixels.data()), crop.size(), 0, 0, cv::INTER_LINEAR);
  return piece;
}

cv::Mat opaquePixels(const cv::Mat& image) {
  cv::Mat alpha;
  cv::extractChannel(image, alpha, kAlphaChannel);
  return alpha == 255;
}

void SetImageColor(cv::Mat& image, int grey) { image.setTo(cv::Scalar(grey, grey, grey, 255), opaquePixels(image)); }

void CopyImageToDest(const cv::Mat& source, cv::Mat& destination, int offset) {
  const cv::Point shift(offset, offset);
  const cv::Rect target = cv::Rect(shift, source.size()) & cv::Rect({}, destination.size());
  if (target.empty()) return;
  const cv::Mat part = source(target - shift);
  part.copyTo(destination(target), opaquePixels(part));
}
