// What holds a copy of the player's data hears from here that the database has started over.

#include "database/LocalDBManager.h"
#include "economy/EconomyManager.h"

void LocalDBManager::onPlayerReplaced() { EconomyManager::getInstance()->LoadData(); }
