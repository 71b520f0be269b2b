#pragma once

#include <opencv2/core/mat.hpp>

#include "engine/graphics/Image.h"
#include "generation/CutGeometry.h"

// Cuts pieces of one silhouette and shades their edges as if lit from the upper right. Working out the light is most
// of a cut's time, so one Bevel serves every piece of the same shape.
class Bevel {
 public:
  // `silhouette` has one channel and is 255 on the piece and 0 beside it.
  Bevel(const cv::Mat& silhouette, BevelParameters parameters);

  // The finished piece for an RGBA crop of the silhouette's size.
  engine::Image apply(const cv::Mat& crop);

 private:
  cv::Rect piece_;  // where the piece lies on the padded canvas
  cv::Mat gain_;    // for each byte of the crop, in 128ths: 0 cuts it away and 128 keeps it as it is
  cv::Mat canvas_;
};

// For 8-bit images of four channels. Both touch only the opaque pixels.
void SetImageColor(cv::Mat& image, int grey);
void CopyImageToDest(const cv::Mat& source, cv::Mat& destination, int offset);

// 255 where the four-channel image is fully opaque, 0 elsewhere.
cv::Mat opaquePixels(const cv::Mat& image);
