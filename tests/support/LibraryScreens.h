#pragma once

#include "screens/ListView.h"
#include "support/Player.h"

// A player's verbs on the seven screens of the picture library.
namespace support {

// The tiles of the screen on show.
const engine::Menu::Items& tiles(const Player& player);
TileGrid& tileGrid(const Player& player);

void waitForThumbnails(Player& player);  // until no spinner is left
void scrollToEnd(Player& player);        // by dragging

// Both wait for the thumbnails and bring the tile into view first.
void tapTile(Player& player, int index);
void tapTile(Player& player, const std::string& caption);

// Shows one of the seven with this many tiles, which are copies of a row of the real catalogue.
void showList(Player& player, _viewtypes screen, int tileCount);

}  // namespace support
