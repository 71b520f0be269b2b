/*
 * Cuts pictures from a temporary file with the game's cutter and checks the pieces that come out.
 * The fixture fills a piece map from a pattern, hands it to the cutter and gathers what the
 * callback delivers by column and row from the top. The map stays in the fixture because the
 * reference cut and the reassembly need the same knobs afterwards, so a cut has to come first.
 */
#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "database/Enums.h"
#include "engine/system/Files.h"
#include "generation/CutGeometry.h"
#include "generation/PieceCutter.h"
#include "generation/PuzzleGenerator.h"
#include "generation/ReferenceCut.h"
#include "support/Folders.h"

namespace {

cv::Mat noise(cv::Size size) {
  cv::Mat picture(size, CV_8UC4);
  // The upper bound is exclusive and alpha starts at 255, so the noise is fully opaque.
  cv::randu(picture, cv::Scalar(0, 0, 0, 255), cv::Scalar::all(256));
  return picture;
}

class Cutter : public testing::Test {
 protected:
  Pieces cut(int side, int pattern = 0) {
    PuzzleGenerator::getInstance()->GeneratePuzzleWithCustom(map, side, pattern);
    Pieces pieces;
    const bool succeeded = cutPicture(file, map, side, [&](int column, int row, engine::Image piece) {
      // The matrix only wraps the pixels of the callback's own piece, which is gone once the
      // callback returns, hence the clone.
      pieces[{column, row}] = cv::Mat(piece.height, piece.width, CV_8UC4, piece.pixels.data()).clone();
    });
    // A refused picture must not have delivered some of its pieces first.
    EXPECT_EQ(succeeded, !pieces.empty());
    return pieces;
  }

  void expectTheReferencePixels(int side, int pattern) {
    const Pieces pieces = cut(side, pattern);
    ASSERT_EQ(pieces.size(), side * side);
    for (const auto& [place, expected] : referenceCut(file, map, side)) {
      SCOPED_TRACE(testing::Message() << "piece " << place.first << ", " << place.second << " of grid " << side);
      // cv::norm throws on matrices of different sizes, so the sizes are compared first.
      ASSERT_EQ(pieces.at(place).size(), expected.size());
      ASSERT_EQ(cv::norm(pieces.at(place), expected, cv::NORM_INF), 0);
    }
  }

  support::TemporaryFolder folder;
  const std::string file = folder.path() + "picture.png";
  PieceMap map;
};

TEST_F(Cutter, GivesExactlyTheReferencePixelsAtEveryGrid) {
  cv::imwrite(file, noise({480, 480}));
  for (const int side : kGridSizes) expectTheReferencePixels(side, 100 + side);
}

TEST_F(Cutter, GivesExactlyTheReferencePixelsAtTheGamesPictureSize) {
  cv::imwrite(file, noise({1200, 1200}));
  for (const int side : {4, 20}) expectTheReferencePixels(side, 100 + side);
}

TEST_F(Cutter, GivesTheReferencePixelsForAnOddSizedPictureWithTranslucentParts) {
  // Doubled to 666 x 502, this gives cells of 166.5 x 125.5 in a grid of 4, so the rounding has to
  // match as well.
  cv::Mat picture = noise({333, 251});
  // Alpha 254 is one short of opaque, and the reference drops whatever is not exactly 255.
  cv::circle(picture, {150, 120}, 14, cv::Scalar(90, 20, 200, 254), cv::FILLED);
  cv::line(picture, {0, 30}, {333, 200}, cv::Scalar::all(0), 3);
  cv::imwrite(file, picture);
  for (const int side : {4, 6, 8}) expectTheReferencePixels(side, 8999);
}

// Shrinking a piece back from its padded canvas draws it in by up to half the pad, which makes the hairline between
// neighbours. Anything wider is a gap.
TEST_F(Cutter, ThePiecesLaidTogetherGiveThePicture) {
  cv::Mat picture;
  cv::resize(noise({12, 12}), picture, {1200, 1200});
  cv::imwrite(file, picture);
  cv::resize(picture, picture, {2400, 2400});
  cv::cvtColor(picture, picture, cv::COLOR_BGRA2RGBA);

  for (const int side : kGridSizes) {
    SCOPED_TRACE(side);
    cv::Mat laid = cv::Mat::zeros(picture.size(), CV_8UC4);
    for (const auto& [place, piece] : cut(side, 3)) {
      const auto [column, row] = place;
      // The map counts rows from the bottom: in a grid of 4, the top row 0 reads map row 3.
      const PieceCrop crop = CutGeometry(2400, 2400, side).crop(column, row, map[column][side - 1 - row]);
      cv::Mat part = laid({crop.x, crop.y, crop.width, crop.height});
      // Crops overlap where knobs reach into a neighbour. The maximum keeps what is already laid
      // there, where a copy would erase it with transparent pixels.
      cv::max(part, piece, part);
    }
    cv::Mat alpha, gaps;
    cv::extractChannel(laid, alpha, 3);
    const int tooWide = GetBevelParameters(side).pad + 1;
    // A point survives only if the whole window around it is uncovered. With a pad of 2 the window
    // is 3 x 3, so a hairline two pixels wide vanishes.
    cv::erode(alpha == 0, gaps, cv::Mat::ones(tooWide, tooWide, CV_8U), {-1, -1}, 1, cv::BORDER_CONSTANT, 0);
    EXPECT_EQ(cv::countNonZero(gaps), 0);

    const int cell = 2400 / side;
    for (int middle = cell / 2; middle < 2400; middle += cell) {
      const cv::Point spot(middle, 2400 - middle);
      EXPECT_LE(cv::norm(laid.at<cv::Vec4b>(spot), picture.at<cv::Vec4b>(spot), cv::NORM_INF), 3);
    }
  }
}

TEST_F(Cutter, AWhollyTransparentPictureHasNoSlopeAndGivesEmptyPieces) {
  cv::imwrite(file, cv::Mat(60, 60, CV_8UC4, cv::Scalar(9, 9, 9, 0)));
  const Pieces pieces = cut(4);
  ASSERT_EQ(pieces.size(), 16);
  for (const auto& [place, piece] : pieces) EXPECT_EQ(cv::norm(piece), 0);
}

TEST_F(Cutter, TakesPicturesWithoutAlphaOrColour) {
  for (const int type : {CV_8UC3, CV_8UC1, CV_16UC3}) {
    // In 16 bits 100 * 257 = 25700 is the same grey as 100 in 8 bits.
    cv::imwrite(file, cv::Mat(300, 300, type, cv::Scalar::all(type == CV_16UC3 ? 100 * 257 : 100)));
    EXPECT_EQ(cut(4).at({0, 0}).at<cv::Vec4b>(60, 60), cv::Vec4b(100, 100, 100, 255)) << type;
  }
}

TEST_F(Cutter, RefusesWhatItCannotCut) {
  EXPECT_TRUE(cut(4).empty()) << "no file";
  engine::files::write(file, "<html>Not found</html>");
  EXPECT_TRUE(cut(4).empty()) << "no picture";
  cv::imwrite(file, noise({3, 3}));
  EXPECT_TRUE(cut(20).empty()) << "fewer pixels than pieces";
}

}  // namespace
