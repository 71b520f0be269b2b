// cut-picture PICTURE.png N DIR: cuts a picture into N x N pieces as the game would with its first pattern, and writes
// them as DIR/COLUMN_ROW.png, rows counted from the top.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "database/Enums.h"
#include "engine/system/Format.h"
#include "generation/PieceCutter.h"
#include "generation/PuzzleGenerator.h"

namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return fail("Usage: cut-picture PICTURE.png N DIR");
  const std::string picture = argv[1];
  const std::string folder = argv[3];
  const auto side = std::ranges::find(kGridSizes, argv[2], [](int n) { return std::to_string(n); });
  if (side == kGridSizes.end()) return fail("N is one of 4, 6, 8, 10, 12, 15 and 20.");

  PieceMap map;
  PuzzleGenerator::getInstance()->GeneratePuzzleWithCustom(map, *side, 0);
  bool written = true;
  const auto write = [&](int column, int row, const engine::Image& piece) {
    written &= piece.savePng(engine::format("%s/%d_%d.png", folder.c_str(), column, row));
  };
  if (!cutPicture(picture, map, *side, write)) return fail(picture + " is not a picture that can be cut.");
  return written ? EXIT_SUCCESS : fail("Cannot write the pieces into " + folder + ".");
}
