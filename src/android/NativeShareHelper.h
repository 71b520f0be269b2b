#pragma once

#include <string>

#include "core/services/Singleton.h"

// What the game shares, and in which words. Every share answers true, whatever becomes of it.
class NativeShareHelper : Singleton<NativeShareHelper> {
 public:
  static NativeShareHelper* getInstance() { return instance(); }  // the first call binds the bridge

  // Invitations.
  bool ShareTextMessage();
  bool ShareOtherMessage();
  bool ShareEmail(const std::string& subject, const std::string& body);

  bool ShareGameGrid(const std::string& imagePath);  // its link carries the player's id
  bool ShareWordMeaning(const std::string& imagePath);

  static void OnNativeShareCallback(const std::string&, bool) {}

 private:
  friend Singleton;
  NativeShareHelper();
};
