#pragma once

// Every record that the database takes or hands out.
#include "database/CatalogueRecords.h"
#include "database/CommandRecords.h"
#include "database/Enums.h"
#include "database/GameRecords.h"
#include "database/PlayerRecords.h"
#include "database/RewardRecords.h"
