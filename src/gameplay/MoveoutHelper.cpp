/*
 * Picks the table of spots for the resolution set in use and splits it into two maps, one for x
 * and one for y.
 */
#include "gameplay/MoveoutHelper.h"

#include "core/services/GlobalSettingManager.h"

void MoveoutHelper::Initialize() {
  const GlobalSettingManager* settings = GlobalSettingManager::getInstance();
  if (settings->IsMidRes()) return InitMSDLocs();
  if (settings->IsSDRes()) return InitSDLocs();
  if (settings->IsHDRes()) return InitHDLocs();
  if (settings->IsSSDRes()) return InitSSDLocs();
}

// Writing through [] creates missing entries and replaces those of an earlier fill.
void MoveoutHelper::fillFrom(const ScatterSpots& spots) {
  for (int column = 0; column < std::ssize(spots); ++column) {
    for (int row = 0; row < std::ssize(spots[column]); ++row) {
      mapX[column][row] = spots[column][row].x;
      mapY[column][row] = spots[column][row].y;
    }
  }
}
