#include "popups/SettingsPopupModel.h"

#include "android/FirebaseEventsManager.h"
#include "core/events/Events.h"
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

void SettingsPopupModel::SetMusicState(bool on) {
  LocalDBManager::getInstance()->setUserMusicPreference(on);
  LoadData();
}

void SettingsPopupModel::SetSoundState(bool on) {
  LocalDBManager::getInstance()->setUserSoundPreference(on);
  LoadData();
}

void SettingsPopupModel::SetNotifState(bool on) {
  LocalDBManager::getInstance()->setUserNotifPreference(on);
  LoadData();
}

void SettingsPopupModel::SetCurrentLang(const std::string& language) {
  LocalDBManager::getInstance()->setUserLangPreference(language);
  LoadData();
}

void SettingsPopupController::EnableMusic(bool on) {
  if (on == model_.getMusicEnabled()) return;
  model_.SetMusicState(on);
  signalSwitch<EventSignalMusicStateChange>(on);
  FirebaseEventsManager::LogEventOneParam("event_music_change", "state", on);
}

void SettingsPopupController::EnableSound(bool on) {
  if (on == model_.getSoundEnabled()) return;
  model_.SetSoundState(on);
  signalSwitch<EventSignalSoundStateChange>(on);
  FirebaseEventsManager::LogEventOneParam("event_sound_change", "state", on);
}

void SettingsPopupController::EnableNotif(bool on) {
  if (on == model_.getNotifEnabled()) return;
  model_.SetNotifState(on);
  signalSwitch<EventSignalNotifStateChange>(on);
}
