/*
 * Keeps the stored preferences in memory and changes them through the database. The controller's
 * Enable methods compare the wanted state with that copy, have the model write it and read it
 * back, and fire the matching event only when the state read back is the wanted one.
 */
#include "popups/SettingsPopupModel.h"

#include "android/FirebaseEventsManager.h"
#include "core/events/Events.h"
#include "core/services/GlobalSettingManager.h"
#include "database/LocalDBManager.h"

namespace {

template <class Event>
void signalSwitch(bool on) {
  Event event;
  event.bEnabled = on;
  fireEvent(event);
}

}  // namespace

void SettingsPopupModel::LoadData() {
  LocalDBManager::getInstance()->getUserPreference(bSound, bMusic, bNotif, strLanguage);
}

void SettingsPopupModel::getAllPrefs(bool& sound, bool& music, bool& notif) const {
  sound = bSound;
  music = bMusic;
  notif = bNotif;
}

bool SettingsPopupModel::report(bool value, bool& out) {
  out = value;
  return true;
}

bool SettingsPopupModel::SetMusicState(bool on) {
  LocalDBManager::getInstance()->setUserMusicPreference(on);
  LoadData();
  // Success is judged by what was read back, not by a result of the write. LoadData refreshes the
  // other preferences too.
  return bMusic == on;
}

bool SettingsPopupModel::SetSoundState(bool on) {
  LocalDBManager::getInstance()->setUserSoundPreference(on);
  LoadData();
  return bSound == on;
}

bool SettingsPopupModel::SetNotifState(bool on) {
  LocalDBManager::getInstance()->setUserNotifPreference(on);
  LoadData();
  return bNotif == on;
}

void SettingsPopupModel::SetCurrentLang(const std::string& language) {
  LocalDBManager::getInstance()->setUserLangPreference(language);
  LoadData();
}

bool SettingsPopupController::EnableMusic(bool on) {
  // This also ends the round trip after a failed write: the popup sets its switch back to the
  // stored state, and if that calls this method again, nothing is left to do.
  if (on == model_.getMusicEnabled()) return true;
  if (!model_.SetMusicState(on)) return false;  // and the player has been told
  signalSwitch<EventSignalMusicStateChange>(on);
  FirebaseEventsManager::LogEventOneParam("event_music_change", "state", on);
  return true;
}

bool SettingsPopupController::EnableSound(bool on) {
  if (on == model_.getSoundEnabled()) return true;
  if (!model_.SetSoundState(on)) return false;  // and the player has been told
  signalSwitch<EventSignalSoundStateChange>(on);
  FirebaseEventsManager::LogEventOneParam("event_sound_change", "state", on);
  return true;
}

bool SettingsPopupController::EnableNotif(bool on) {
  if (on == model_.getNotifEnabled()) return true;
  if (!model_.SetNotifState(on)) return false;  // and the player has been told
  signalSwitch<EventSignalNotifStateChange>(on);
  return true;
}
