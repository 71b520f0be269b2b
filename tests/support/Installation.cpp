/*
 * Brings up a virtual machine and the player's database without launching the game; the clock is
 * set and any earlier database copied in before the database is initialized.
 */
#include "support/Installation.h"

#include <stdexcept>

#include "database/LocalDBManager.h"
#include "engine/scene/Stage.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "support/Headless.h"
#include "support/Player.h"

namespace support {

Installation::Installation(Start start, const Jvm::Options& options) : jvm(options) {
  runHeadless();
  engine::files::setWritableFolder(jvm.dataFolder());
  goToDay(0);
  if (start == kLaterStart) engine::files::write(jvm.dataFolder() + "CDB.db", engine::files::read("CDB.db").value());
  if (!LocalDBManager::getInstance()->Initialize()) throw std::runtime_error("cannot set up the player's database");
}

// mktime carries surplus days into the next month: goToDay(1) asks for 29 February 2023 and gets 1
// March.
void Installation::goToDay(int daysAfterInstall) const {
  engine::clock::setTime(localTime(2023, 2, 28 + daysAfterInstall));
}

void Installation::wait(float seconds) const {
  jvm.settle();
  engine::stage::advance(seconds);
}

}  // namespace support
