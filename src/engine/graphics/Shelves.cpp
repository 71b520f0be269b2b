/*
 * Hands out rectangles within a fixed area. Its rows are divided into shelves with heights in
 * multiples of 16, and each shelf divides its width among places. Both levels use Stretches, which
 * keeps free intervals by their start and merges neighbours as they come back.
 */
#include "engine/graphics/Shelves.h"

namespace engine {

std::optional<int> Stretches::take(int length) {
  for (const auto& stretch : free_) {
    // Copied, because the erase destroys the entry these come from.
    const auto [start, available] = stretch;
    if (available < length) continue;
    free_.erase(start);
    if (available > length) free_.emplace(start + length, available - length);
    return start;
  }
  return std::nullopt;
}

// With 0 to 10 and 30 to 40 free, giving back 20 from 10 leaves a single stretch of 40.
void Stretches::giveBack(int start, int length) {
  if (const auto next = free_.extract(start + length)) length += next.mapped();
  const auto added = free_.emplace(start, length).first;
  if (added == free_.begin()) return;
  if (auto& [before, itsLength] = *std::prev(added); before + itsLength == start) {
    itsLength += length;
    free_.erase(added);
  }
}

int Shelves::shelfHeight(int height) {
  constexpr int kStep = 16;
  return (height + kStep - 1) / kStep * kStep;
}

std::optional<Shelves::Place> Shelves::take(int width, int height) {
  if (width > width_) return std::nullopt;
  const int wanted = shelfHeight(height);
  for (auto& [y, shelf] : shelves_) {
    if (shelf.height != wanted) continue;
    if (const std::optional<int> x = shelf.columns.take(width)) return Place{*x, y, width, height};
  }
  const std::optional<int> y = rows_.take(wanted);
  if (!y) return std::nullopt;
  Shelf& shelf = shelves_.emplace(*y, Shelf{wanted, Stretches(width_)}).first->second;
  return Place{*shelf.columns.take(width), *y, width, height};
}

void Shelves::giveBack(Place place) {
  Shelf& shelf = shelves_.at(place.y);
  shelf.columns.giveBack(place.x, place.width);
  if (!shelf.columns.isUnused()) return;
  // The shelf's rounded height was taken from the rows, so that is returned, not the place's own.
  rows_.giveBack(place.y, shelf.height);
  shelves_.erase(place.y);
}

}  // namespace engine
