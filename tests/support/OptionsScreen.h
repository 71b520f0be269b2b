#pragma once

#include "database/CatalogueRecords.h"

// Playing the options screen.
namespace support {

class Player;

// One of the catalogue's pictures; by default its very first.
struct Picture {
  int collection = 1;
  int index = 0;  // within the collection
  bool daily = false;

  _ChildlevelData record() const;
};

struct Puzzle {
  int side = 4;
  bool rotation = false;
  Picture picture;
};

// As if it had been downloaded earlier.
void putOnDevice(Player& player, const Picture& picture = {});

// Opens the screen as a tap on the picture's tile does. The picture is its own preview.
void openOptions(Player& player, const Picture& picture = {});

// Drags the selector, one place at a time, and taps the switch.
void choose(Player& player, int side, bool rotation = false);

}  // namespace support
