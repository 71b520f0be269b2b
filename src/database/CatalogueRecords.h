#pragma once

#include <string>

#include "engine/Geometry.h"

// The catalogue's reads leave every colour black; no screen uses them.

// A category, or a year of daily puzzles.
struct _LevelData {
  int levelId = 0;
  int points = 0;
  int languageId = 0;
  int completed = 0;
  int started = 0;
  int unlocked = 0;
  engine::Color color = engine::kBlack;
  std::string name;
  std::string icon;
  std::string image;

  bool operator==(const _LevelData&) const = default;
};

// A collection, or a month of daily puzzles.
struct _SublevelData {
  int sublevelId = 0;
  int started = 0;
  int completed = 0;
  int hintsUsed = 0;
  int pointsWon = 0;
  int starsWon = 0;
  int childCount = 0;
  int cost = 0;
  int bought = 0;
  int unlocked = 0;
  engine::Color color = engine::kBlack;
  std::string name;
  std::string icon;
  std::string fetchURL;  // where the thumbnail lies in the writable folder once downloaded

  bool operator==(const _SublevelData&) const = default;
};

// A picture, or a day's puzzle.
struct _ChildlevelData {
  int childlevelId = 0;
  int sublevelId = 0;
  int started = 0;
  int completed = 0;
  int hintsUsed = 0;
  int pointsWon = 0;  // in the list of games in progress: the game's percent
  int starsWon = 0;
  int unlocked = 0;
  std::string name;
  std::string word;
  std::string icon;
  std::string fetchURL;  // where the thumbnail lies in the writable folder once downloaded
  std::string image;
  std::string imageURL;  // the picture's path on the content server
  engine::Color lineColor = engine::kBlack;

  bool operator==(const _ChildlevelData&) const = default;
};

// What a screen needs to return to a collection's pictures.
struct _ChildTransitionData {
  int levelId = 0;
  int bought = 0;
  int cost = 0;
  int childCount = 0;
  std::string levelName;
  std::string collectionName;
  std::string fetchURL;

  bool operator==(const _ChildTransitionData&) const = default;
};

// One picture's progress as the game server reports it.
struct _SublevelDBData {
  int sublevelId = 0;
  int childlevelId = 0;
  int hintsUsed = 0;
  int arrowsUsed = 0;
  int bombsUsed = 0;
  int rocketsUsed = 0;
  int coinsUsed = 0;
  int pointsWon = 0;
  int starsWon = 0;
  int started = 0;
  int completed = 0;

  bool operator==(const _SublevelDBData&) const = default;
};
