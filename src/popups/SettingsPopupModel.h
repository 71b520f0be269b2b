#pragma once

#include <string>

#include "core/services/IRequestCallBack.h"

// A copy of the player's stored preferences. A setter writes the database and reads the copy anew, so after a failed
// write it holds what is stored: the old state, or the new one when the failed write reached the file all the same.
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

  // True when the file holds the new state.
  bool SetMusicState(bool on);
  bool SetSoundState(bool on);
  bool SetNotifState(bool on);
  void SetCurrentLang(const std::string& language);

 private:
  static bool report(bool value, bool& out);

  bool bSound = true;
  bool bMusic = true;
  bool bNotif = true;
  std::string strLanguage;
};

// Stores a switch's new state and tells the game of it. A state that is stored already does nothing. A state that
// cannot be stored is told to the player, and not to the game, which goes on as stored; the result is then false.
class SettingsPopupController : public IRequestCallBack {
 public:
  explicit SettingsPopupController(SettingsPopupModel& model) : model_(model) {}

  bool EnableMusic(bool on);
  bool EnableSound(bool on);
  bool EnableNotif(bool on);

  void SendUserPreference() {}
  void Callback(BaseNetworkOp*, const void*) override {}

 private:
  SettingsPopupModel& model_;
};
