// What holds a copy of the player's data hears from here that it was replaced, by a new player's or the server's.

#include "database/LocalDBManager.h"
#include "economy/EconomyManager.h"
#include "generation/GeneratePuzzleHelper.h"

void LocalDBManager::onPlayerReplaced() {
  EconomyManager::getInstance()->LoadData();
  GeneratePuzzleHelper::getInstance()->Initialize();
}
