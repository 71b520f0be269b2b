#pragma once

#include <gmock/gmock.h>

#include "database/LocalDBManager.h"
#include "support/Database.h"
#include "support/Table.h"

using engine::Vec2;
using support::centreOf;
using support::Whereabouts;
using enum Whereabouts::Place;

// The mid set, where a 4 x 4 board has cells of 144 units, locks within 36 and joins within 3 of the line.
class Playing : public testing::Test {
 protected:
  static _UserDetails balances() {
    _UserDetails details;
    LocalDBManager::getInstance()->getUserDetails(details);
    return details;
  }

  // Of the one 4 x 4 game.
  static std::string savedCell(Cell home) {
    return support::sql("SELECT Col_" + std::to_string(home.column) + "_" + std::to_string(home.row) +
                        " FROM PuzzleData_4_4");
  }

  Whereabouts::Place placeOf(Cell home) const { return table.whereIs(home).place; }
  Vec2 home(Cell cell) const { return table.board().homeOf(cell); }

  void leaveAndContinue() {
    player.pressBack();
    player.continuePuzzle();
  }

  support::Player player;
  support::Table table{player};
};
