#pragma once

#include <gmock/gmock.h>

#include "database/LocalDBHelper.h"
#include "database/LocalDBManager.h"
#include "support/Database.h"
#include "support/Folders.h"

using support::sql;

// A device before its first start, on 15 March 2022, with a small catalogue packaged in the app.
class NewDevice : public testing::Test {
 protected:
  static constexpr int kNow = 1647345600;

  NewDevice();

  std::string packagedPath() const { return assets.path() + "CDB.db"; }
  std::string path() const { return writable.path() + "CDB.db"; }
  int loggedErrors() const;

  // Makes every update of `table` fail, or only those for which `condition` holds.
  static void refuseUpdates(const std::string& table, const std::string& condition = "1");

  const support::TemporaryFolder assets;
  const support::TemporaryFolder writable;
  LocalDBManager& db = *LocalDBManager::getInstance();
  LocalDBHelper& helper = *LocalDBHelper::getInstance();
};

// The same device once the database has started up.
class StartedDatabase : public NewDevice {
 protected:
  void SetUp() override { ASSERT_TRUE(db.Initialize()); }
};
