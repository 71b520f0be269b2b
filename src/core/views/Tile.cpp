/*
 * Makes the parts of a tile and places them by shares of their holder's size, so that cards of
 * different sizes look alike. Thumbnail, price tag and lock overlay carry tags by which they are
 * found later. Captions, counts and offers have none, so a second call adds a second one.
 */
#include "core/views/Tile.h"

#include "core/views/Ui.h"
#include "engine/system/Format.h"

using namespace engine;

namespace tile {

void setThumbnail(Node& holder, const std::string& file, Tag tag) {
  const float side = 0.8f * holder.width();
  // Goes by tag, so a cover and a thumbnail don't replace each other.
  holder.removeChild(tag);
  // In a holder of 200 by 250 the square has a side of 160 and hangs from a height of 230.
  holder.add(Sprite::create(file), {.at = holder.size().at(0.5f, 0.92f), .anchor = anchor::kTop, .z = 1, .tag = tag})
      ->scaleToFill({side, side});
}

Sprite& setPriceTag(Node& holder, int z) {
  holder.removeChild(kTagPriceTag);
  return *holder.add(Sprite::create("PriceInd.png"),
                     {.at = holder.size().at(0.5f, 0.06f), .anchor = anchor::kBottom, .z = z, .tag = kTagPriceTag});
}

Label* addCaption(Node& holder, const std::string& name, float size, float depth) {
  // The negative share puts it under the holder: at a height of 200 the defaults give a font size
  // of 20, centred 12 below the edge.
  return holder.add(Label::create(name, ui::bold(ui::brown(size * holder.height()))),
                    {.at = holder.size().at(0.5f, -depth), .z = 2});
}

std::string puzzleCountText(int count) { return format("%d Puzzles", count); }

Label* addPuzzleCount(Node& priceTag, int count) {
  return priceTag.add(Label::create(puzzleCountText(count), ui::outlined(0.3f * priceTag.height(), 2)),
                      {.at = priceTag.size().centre(), .z = 2});
}

Offer addOffer(Node& priceTag, int cost, int count, float costSize) {
  const float middle = priceTag.height() / 2;
  Sprite* well = priceTag.add(Sprite::create("CoinHolderSmall.png"));
  well->setPosition({well->width() / 2, middle});
  Sprite* coin = well->add(Sprite::create("CoinSmall.png"));
  coin->setPosition({coin->width(), well->height() / 2});

  Label* price = well->add(Label::create(std::to_string(cost), ui::bold(ui::white(costSize * well->height()))));
  // Starts where the coin ends: a coin 40 wide, centred at 40, reaches to 60, and a price 60 wide
  // is centred at 90.
  price->setPosition({price->width() / 2 + 1.5f * coin->width(), well->height() / 2});
  Label* puzzles = addPuzzleCount(priceTag, count);
  // Moves the count from the tag's centre to the right, clear of the well.
  puzzles->setPosition({1.7f * well->width(), middle});
  return {price, puzzles};
}

void addLockOverlay(Node& tile, const std::string& shade, int z) {
  // This tag is what isLocked looks for.
  Sprite* overlay = tile.add(Sprite::create(shade), {.at = tile.size().centre(), .z = z, .tag = kTagLockOverlay});
  overlay->add(Sprite::create("DPLock.png"), {.at = overlay->size().centre()});
}

}  // namespace tile
