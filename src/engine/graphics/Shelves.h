#pragma once

#include <map>
#include <optional>

namespace engine {

// Hands out stretches of a line and takes them back.
class Stretches {
 public:
  explicit Stretches(int length) : length_(length), free_{{0, length}} {}

  std::optional<int> take(int length);  // answers where it starts
  void giveBack(int start, int length);
  bool isUnused() const { return free_.size() == 1 && free_.begin()->second == length_; }

 private:
  int length_;
  std::map<int, int> free_;  // lengths by start; no two touch
};

// Hands out rectangles of an area and takes them back. Those of about one height stand side by side on a shelf.
class Shelves {
 public:
  struct Place {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };

  Shelves(int width, int height) : width_(width), rows_(height) {}

  std::optional<Place> take(int width, int height);
  void giveBack(Place place);

  // The height of the shelf that a rectangle of this height stands on.
  static int shelfHeight(int height);

 private:
  struct Shelf {
    int height;
    Stretches columns;
  };

  int width_;
  Stretches rows_;
  std::map<int, Shelf> shelves_;  // by y
};

}  // namespace engine
