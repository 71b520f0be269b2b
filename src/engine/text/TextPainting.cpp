/*
 * Paints a block by way of one-channel coverage masks. The lines are stamped on a canvas at the
 * rendering size and thickened there if bold; a second, wider copy of the result makes the
 * outline. Both are reduced to the image's size and only then coloured, with the fill laid over
 * the outline.
 */
#include <algorithm>
#include <bit>
#include <opencv2/imgproc.hpp>

#include "engine/graphics/Image.h"
#include "engine/text/Font.h"
#include "engine/text/TextBlock.h"

// Letters are rendered at a power of two, at least twice as large as they are shown, and then reduced. That places them
// between pixels, gives smooth outlines of any width, and keeps few sizes of a font open.
namespace engine {
namespace {

constexpr float kSmallestEm = 16;
constexpr float kLargestEm = 512;
constexpr float kBoldGrowth = 1.0f / 64;  // of an em, on every side
constexpr float kMargin = 1.0f / 8;       // of an em

// A shown em of 20 doubles to 40 and is rendered at 64; one of 5 is raised to 16. Both limits are
// powers of two, so rounding up stays within them.
int renderingSize(float shownEm) {
  return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::clamp(2 * shownEm, kSmallestEm, kLargestEm))));
}

void stamp(cv::Mat& canvas, Font::Coverage line, cv::Point at) {
  const cv::Rect inside = cv::Rect(at, cv::Size(line.width, line.height)) & cv::Rect({}, canvas.size());
  if (inside.empty()) return;
  cv::Mat target = canvas(inside);
  // The matrix borrows the line's values without copying, so the line must outlive it. Subtracting
  // the position gives the line's own coordinates: at x = -3 its first three columns are skipped.
  // Taking the maximum keeps letters already stamped where line boxes overlap.
  cv::max(target, cv::Mat(line.height, line.width, CV_8U, line.values.data())(inside - at), target);
}

// Dilation gives each pixel the highest coverage within the disc. The extra 0.45 fills out small
// discs: a radius of 2 gives a 5 by 5 square without its four corners.
cv::Mat grown(const cv::Mat& letters, float radius) {
  const int reach = cvCeil(radius);
  cv::Mat_<uchar> disc(2 * reach + 1, 2 * reach + 1);
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) disc(y + reach, x + reach) = std::hypot(x, y) <= radius + 0.45f;
  }
  cv::Mat result;
  cv::dilate(letters, result, disc);
  return result;
}

cv::Mat reduced(const cv::Mat& coverage, const Image& image) {
  cv::Mat result;
  cv::resize(coverage, result, {image.width, image.height}, 0, 0, cv::INTER_AREA);
  return result;
}

Color withCoverage(Color color, uchar coverage) { return color * Color{.a = coverage}; }

cv::Mat renderLetters(const TextBlock& block, cv::Size canvasSize, int em) {
  const TextStyle& style = block.style;
  const float scale = em / style.size;
  const float inset = (block.margin() + style.outline) * scale;
  const float width = (block.size.width - 2 * style.outline) * scale;
  Font& font = Font::named(style.font);

  cv::Mat canvas = cv::Mat::zeros(canvasSize, CV_8U);
  float top = inset;
  for (const std::string& text : block.lines) {
    Font::Coverage line = font.render(text, em);
    // The inset already holds the left outline, so the width leaves outlines out. With 100 pixels
    // of width, a centred line of 60 starts 20 past the inset.
    const cv::Point at(cvRound(inset + (width - line.width) * leftShare(style.align)), cvRound(top));
    stamp(canvas, std::move(line), at);
    top += font.lineHeight() * em;
  }
  return style.bold ? grown(canvas, em * kBoldGrowth) : canvas;
}

}  // namespace

float TextBlock::margin() const { return style.size * kMargin; }

void TextBlock::paint(Image& image, float density) const {
  const int em = renderingSize(style.size * density);
  // At size 20 and density 1.5 the shown em is 30 and the rendered one 64, so an image 100 wide
  // needs a canvas of 214.
  const float enlargement = em / (style.size * density);
  const cv::Mat letters =
      renderLetters(*this, {cvCeil(image.width * enlargement), cvCeil(image.height * enlargement)}, em);
  const cv::Mat fill = reduced(letters, image);
  const cv::Mat outline =
      style.outline > 0 ? reduced(grown(letters, style.outline * em / style.size), image) : cv::Mat();

  // One index serves pixels and masks alike, which needs the masks continuous and exactly the
  // image's size, as reduced makes them.
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    image.pixels[i] = withCoverage(style.color, fill.data[i]);
    if (outline.data) image.pixels[i] = image.pixels[i].over(withCoverage(style.outlineColor, outline.data[i]));
  }
}

}  // namespace engine
