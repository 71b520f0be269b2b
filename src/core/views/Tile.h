#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

// The parts that a tile of the library is made of. They hang on its holder, the framed card.
namespace tile {

enum Tag {
  kTagCover = 23,  // a collection's thumbnail
  kTagThumbnail = 24,
  kTagPriceTag = 25,
  kTagLockBadge = 26,
  kTagLockSpark = 27,
  kTagLockOverlay = 28,
  kTagSpinner = 29,
  kTagMissingMark = 30,  // in the spinner's place, when the thumbnail could not be had
};

inline constexpr char kPictureHolder[] = "ImageHolderBorder_2.png";

// Both replace what the holder had. A file that can't be decoded gives a thumbnail that shows nothing.
void setThumbnail(engine::Node& holder, const std::string& file, Tag tag);
engine::Sprite& setPriceTag(engine::Node& holder, int z);

// The name below the holder. Its size and its centre's depth are in holder heights.
engine::Label* addCaption(engine::Node& holder, const std::string& name, float size = 0.1f, float depth = 0.06f);

// What a collection's price tag says: "12 Puzzles" alone, or after the cost.
struct Offer {
  engine::Label* cost;
  engine::Label* puzzleCount;
};
std::string puzzleCountText(int count);
engine::Label* addPuzzleCount(engine::Node& priceTag, int count);
Offer addOffer(engine::Node& priceTag, int cost, int count, float costSize = 0.8f);

// Shades a year, month or day whose time has not come.
void addLockOverlay(engine::Node& tile, const std::string& shade, int z);
inline bool isLocked(const engine::Node& tile) { return tile.child(kTagLockOverlay) != nullptr; }

}  // namespace tile
