#pragma once

#include <string>

#include "core/services/IRequestCallBack.h"

// A copy of the player's stored preferences. A setter writes the database and reads the copy anew, so after a failed
// write it still holds what is stored.
class SettingsPopupModel {
 public:
  SettingsPopupModel() { LoadData(); }
  void LoadData();

  bool getMusicEnabled() const { return bMusic; }
  bool getSoundEnabled() const { return bSound; }
  bool getNotifEnabled() const { return bNotif; }
  void getAllPrefs(bool& sound, bool& music, bool& notif) const;
  bool GetMusicCurrentState(bool& on) const { return report(bMusic, on); }
  bool GetSoundCurrentState(bool& on) const { return report(bSound, on); }
  bool GetNotifCurrentState(bool& on) const { return report(bNotif, on); }
  std::string GetCurrentLang() const { return strLanguage; }

  void SetMusicState(bool on);
  void SetSoundState(bool on);
  void SetNotifState(bool on);
  void SetCurrentLang(const std::string& language);

 private:
  static bool report(bool value, bool& out);

  bool bSound = true;
  bool bMusic = true;
  bool bNotif = true;
  std::string strLanguage;
};

// Stores a switch's new state and tells the game of it. A state that is stored already does nothing.
class SettingsPopupController : public IRequestCallBack {
 public:
  explicit SettingsPopupController(SettingsPopupModel& model) : model_(model) {}

  void EnableMusic(bool on);
  void EnableSound(bool on);
  void EnableNotif(bool on);

  void SendUserPreference() {}
  void Callback(BaseNetworkOp*, const void*) override {}

 private:
  SettingsPopupModel& model_;
};
