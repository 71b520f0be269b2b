/*
 * Brings the game to its loading screen, messages and toasts for screenshots. Each function takes
 * a Player to one state, and the constants at the end pair it with a name. Nothing here refers to
 * those constants again: constructing a Shot is what registers it.
 */
#include "Shot.h"
#include "core/services/GlobalSettingManager.h"
#include "core/services/LanguageManager.h"

using support::Player;

namespace {

void loadHalfway(Player& player) {
  // Stops as soon as the texts can be looked up, which needs a player handed over before loading
  // is done.
  player.waitUntil([] { return !localized("option_yes").empty(); });
}

void showWait(Player& player) {
  fireEvent(EventShowWait());
  player.wait(1.9f);
}

void askToExit(Player& player) {
  player.views().switchView(kViewFTUELaunch);
  player.pressBack();
  player.wait(0.5f);
}

void showNoInternet(Player& player) {
  player.views().showNoInternetMessage(false);
  player.wait(0.5f);
}

void tellOfReplacedSave(Player& player) {
  player.views().showMessage("head_savereplaced", "save_replaced");
  player.wait(0.5f);
}

void showToast(Player& player) {
  GlobalSettingManager::getInstance()->ShowToastMessage(localized("head_internetconn"), localized("no_internetconn"));
  // Waits for the toast itself rather than for a fixed time.
  player.waitUntil([&] { return player.isOpen(kViewToast); });
}

void showNotSaved(Player& player) {
  GlobalSettingManager::getInstance()->ShowNotSavedToast();
  player.waitUntil([&] { return player.isOpen(kViewToast); });
}

// Without load = false there would be no loading left to stop in.
const Shot kLoading("loading", loadHalfway, {.load = false});
const Shot kWait("wait", showWait);
const Shot kExitQuestion("exit-question", askToExit);
const Shot kNoInternet("no-internet", showNoInternet);
const Shot kSaveReplaced("save-replaced", tellOfReplacedSave);
const Shot kToast("toast", showToast);
const Shot kNotSaved("not-saved", showNotSaved);

}  // namespace
