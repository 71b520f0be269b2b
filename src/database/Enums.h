#pragma once

#include <array>

// The enumerations whose numbers are stored in the database, so none of them may change.

// Pieces per side.
enum _enumPuzzlePieceCount : int {
  kGridNone = 0,
  kGrid4x4 = 4,
  kGrid6x6 = 6,
  kGrid8x8 = 8,
  kGrid10x10 = 10,
  kGrid12x12 = 12,
  kGrid15x15 = 15,
  kGrid20x20 = 20,
};

inline constexpr std::array kGridSizes{kGrid4x4, kGrid6x6, kGrid8x8, kGrid10x10, kGrid12x12, kGrid15x15, kGrid20x20};

enum _enumPuzzlePlayMode : int {
  kPlayModeNone = 0,  // no game in progress
  kPlayModeNormal = 1,
  kPlayModeRotation = 2,
};

enum _typeOfGameMode : int {
  kGameModeRegular = 0,
  kGameModeDaily = 1,
};

enum _enumClientLoginType : int {
  kLoginNone = 0,
  kLoginSocial = 1,
  kLoginGuest = 2,
};

enum _enumOSType : int {
  kOSAndroid = 0,
  kOSiOS = 1,
};

// A dialog that comes up by itself after a number of starts.
enum _enumSurfaceDialog : int {
  kSurfaceSocialConnect = 2,
};

// What a quest counts.
enum _enumQuestActionType : int {
  kQuestActionNone = 0,
  kQuestOneStarPictures = 1,
  kQuestTwoStarPictures = 2,
  kQuestThreeStarPictures = 3,
  kQuestPuzzlesCompleted = 4,
  kQuestDaysInARow = 5,
};

// The kind of an item that can be granted or paid for.
enum _enumEconomyType : int {
  kEconomyHints = 0,
  kEconomyShareHints = 1,
  kEconomyLoginCoins = 2,
  kEconomyInviteHints = 3,
  kEconomyBookViews = 4,
  kEconomyWheelSpins = 5,
  kEconomyArrows = 6,
  kEconomyBombs = 7,
  kEconomyRockets = 8,
  kEconomyCoins = 9,
};
