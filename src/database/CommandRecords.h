#pragma once

#include <string>

// Work that the game server left for this player or for all players.
struct _UserGlobalCommand {
  enum Kind : int { kUser = 1, kGlobal = 2 };

  int kind = 0;  // not stored: 0 in a record that was read from the database
  int cmdType = 0;
  int cmdId = 0;
  int quantity = 0;
  std::string reason;
  std::string executeon;
  int spare = 0;
  std::string data;  // JSON, or empty

  bool operator==(const _UserGlobalCommand&) const = default;
};

// The word data that a global command carries for one collection.
struct _SublevelGameData {
  std::string level;
  std::string sublevel;  // the collection's id in decimal
  std::string word;
  std::string listOfWords;
  int numOfRows = 0;
  int numOfCols = 0;
  int numberOfWords = 0;
};
