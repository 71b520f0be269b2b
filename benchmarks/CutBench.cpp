#include <malloc.h>

#include <climits>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "Bench.h"
#include "database/Enums.h"
#include "engine/system/Format.h"
#include "generation/PieceCutter.h"
#include "generation/PuzzleGenerator.h"
#include "support/Folders.h"

namespace {

constexpr int kRepetitions = 7;
constexpr int kPictureSide = 1200;
constexpr double kMegabyte = 1024 * 1024;

// A picture like the game's: smooth shapes with a little grain.
class Picture {
 public:
  Picture() {
    cv::setNumThreads(1);
    cv::Mat shapes(24, 24, CV_8UC4), grain(kPictureSide, kPictureSide, CV_8UC4);
    cv::randu(shapes, cv::Scalar(0, 0, 0, 255), cv::Scalar::all(256));
    cv::randu(grain, cv::Scalar::all(0), cv::Scalar::all(3));
    cv::resize(shapes, shapes, grain.size());
    cv::imwrite(file_, shapes + grain);
  }

  void decodeAndEnlarge() const {
    cv::Mat enlarged;
    cv::resize(cv::imread(file_, cv::IMREAD_UNCHANGED), enlarged, {}, 2, 2, cv::INTER_LINEAR);
  }

  std::vector<engine::Image> cut(int side) const {
    PieceMap map;
    PuzzleGenerator::getInstance()->GeneratePuzzleWithCustom(map, side, kPattern);
    std::vector<engine::Image> pieces;
    cutPicture(file_, map, side, [&](int, int, engine::Image piece) { pieces.push_back(std::move(piece)); });
    return pieces;
  }

 private:
  static constexpr int kPattern = 4711;  // the first few patterns repeat themselves, which would flatter the cutter

  support::TemporaryFolder folder_;
  std::string file_ = folder_.path() + "picture.png";
};

// Left to itself, the allocator hands one side's memory back to the system between repetitions and keeps the other's,
// and the page faults then outweigh the work being compared.
void keepFreedMemory() {
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
}

const bench::Measurement kSpeed("cut", [] {
  keepFreedMemory();
  const Picture picture;
  bench::Rows rows;
  for (const int side : kGridSizes) {
    rows.push_back({engine::format("cut into %d pieces / decode and enlarge", side * side),
                    bench::medianMilliseconds(kRepetitions, [&] { picture.cut(side); }),
                    bench::medianMilliseconds(kRepetitions, [&] { picture.decodeAndEnlarge(); }), 6.0});
  }
  return rows;
});

const bench::Measurement kMemory("cut-memory", [] {
  const Picture picture;
  bench::resetPeakMemory();
  const double before = bench::residentMegabytes();
  double textures = 0;
  for (const engine::Image& piece : picture.cut(20))
    textures += piece.pixels.size() * sizeof(engine::Color) / kMegabyte;
  const double enlarged = 4 * kPictureSide * kPictureSide * sizeof(engine::Color) / kMegabyte;
  return bench::Rows{{"peak of a cut / twice its textures and the picture", bench::peakMegabytes() - before,
                      2 * textures + enlarged, 1.0, "MB"}};
});

}  // namespace
