/*
 * Loads, measures, converts and saves pictures, with OpenCV doing the decoding, encoding and
 * resampling. In memory the pixels are RGBA, while OpenCV's codecs use BGR order, so load and
 * savePng convert between the two. measure reads PNG and JPEG headers itself and falls back to
 * load for what it can't make sense of.
 */
#include "engine/graphics/Image.h"

#include <algorithm>
#include <fstream>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

// Shares the image's pixels.
cv::Mat view(const Image& image) {
  // OpenCV writes into this memory only when size and type match the result; otherwise it
  // allocates its own and the image stays as it was. That is why callers first make an image of
  // the final size with clear.
  return {image.height, image.width, CV_8UC4, const_cast<Color*>(image.pixels.data())};
}

cv::Mat decode(std::string& bytes) {
  try {
    return cv::imdecode(cv::Mat(1, static_cast<int>(bytes.size()), CV_8U, bytes.data()), cv::IMREAD_UNCHANGED);
  } catch (const cv::Exception&) {
    // Makes an exception look like data that imdecode doesn't recognise, for which it answers an
    // empty matrix.
    return {};
  }
}

int conversionToRgba(int channels) {
  if (channels == 1) return cv::COLOR_GRAY2RGBA;
  // load has already turned away two channels, so what is not three here is four.
  return channels == 3 ? cv::COLOR_BGR2RGBA : cv::COLOR_BGRA2RGBA;
}

// Past the end, get answers -1, which the mask turns into 0xFF. The value alone doesn't show this,
// so the stream's state has to be checked.
unsigned readBigEndian(std::istream& in, int bytes) {
  unsigned value = 0;
  while (bytes-- > 0) value = value << 8 | (in.get() & 0xFF);
  return value;
}

Size readPngSize(std::istream& in) {
  // The width follows eight bytes of signature, four of chunk length and four of chunk type.
  constexpr int kWidthOffset = 16;
  in.seekg(kWidthOffset);
  return {static_cast<float>(readBigEndian(in, 4)), static_cast<float>(readBigEndian(in, 4))};
}

Size readJpegSize(std::istream& in) {
  constexpr unsigned kBaselineFrame = 0xFFC0;
  constexpr unsigned kProgressiveFrame = 0xFFC2;
  while (in) {
    const unsigned marker = readBigEndian(in, 2);
    const unsigned length = readBigEndian(in, 2);
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      // One byte of sample precision is skipped; after it the height comes before the width.
      const auto height = static_cast<float>(readBigEndian(in.ignore(), 2));
      return {static_cast<float>(readBigEndian(in, 2)), height};
    }
    // The length counts its own two bytes, so a segment of length 16 has 14 left to skip. The max
    // keeps a length below 2 from wrapping round to a huge unsigned number.
    in.ignore(std::max(length, 2u) - 2);
  }
  return {};
}

Size readSize(std::istream& in) {
  constexpr unsigned kPngStart = 0x8950;
  constexpr unsigned kJpegStart = 0xFFD8;
  const unsigned start = readBigEndian(in, 2);
  if (start == kPngStart) return readPngSize(in);
  return start == kJpegStart ? readJpegSize(in) : Size{};
}

}  // namespace

Image Image::clear(int width, int height) {
  return {width, height, std::vector<Color>(static_cast<std::size_t>(width) * height, Color{0, 0, 0, 0})};
}

std::optional<Image> Image::load(const std::string& file) {
  std::optional<std::string> bytes = files::read(file);
  cv::Mat decoded = bytes ? decode(*bytes) : cv::Mat();
  if (decoded.empty() || decoded.channels() == 2) {
    log("The image '%s' %s", file.c_str(), bytes ? "can't be decoded" : "is missing");
    return std::nullopt;
  }
  // Scales 16-bit samples, so that 65535 becomes 255. cvtColor keeps the depth, so without this
  // step its result would not fit the image's eight-bit view.
  if (decoded.depth() != CV_8U) decoded.convertTo(decoded, CV_8U, 255.0 / 65535);
  Image image = clear(decoded.cols, decoded.rows);
  cv::cvtColor(decoded, view(image), conversionToRgba(decoded.channels()));
  return image;
}

std::optional<Size> Image::measure(const std::string& file) {
  constexpr float kLargestPlausibleSide = 65535;
  std::ifstream in(files::resolve(file), std::ios::binary);
  const Size size = readSize(in);
  const auto [shorter, longer] = std::minmax(size.width, size.height);
  // An unknown format gives a size of zero and a truncated header a failed stream; both go on to a
  // full decode.
  if (in && shorter > 0 && longer <= kLargestPlausibleSide) return size;

  const std::optional<Image> image = load(file);
  if (!image) return std::nullopt;
  return Size{static_cast<float>(image->width), static_cast<float>(image->height)};
}

bool Image::savePng(const std::string& path) const {
  if (pixels.empty()) return false;
  cv::Mat bgra;
  cv::cvtColor(view(*this), bgra, cv::COLOR_RGBA2BGRA);
  std::vector<uchar> bytes;
  return cv::imencode(".png", bgra, bytes) &&
         files::write(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

void Image::premultiply() {
  for (Color& pixel : pixels) {
    if (pixel.a != 255) pixel = pixel.premultiplied();
  }
}

void Image::unpremultiply() {
  for (Color& pixel : pixels) {
    // Without alpha there is no colour to recover, and dividing by it would fail. Otherwise half
    // the alpha is added to round: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    if (pixel.a == 0 || pixel.a == 255) continue;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
    }
  }
}

void Image::flipVertically() {
  if (!pixels.empty()) cv::flip(view(*this), view(*this), 0);
}

bool Image::isOpaque() const {
  return std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == 255; });
}

Image Image::reducedTo(int newWidth, int newHeight) const {
  Image reduced = clear(newWidth, newHeight);
  cv::resize(view(*this), view(reduced), {newWidth, newHeight}, 0, 0, cv::INTER_AREA);
  return reduced;
}

Image Image::withBorder() const {
  Image larger = clear(width + 2, height + 2);
  cv::copyMakeBorder(view(*this), view(larger), 1, 1, 1, 1, cv::BORDER_REPLICATE);
  return larger;
}

}  // namespace engine
