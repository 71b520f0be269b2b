#pragma once

#include <string>

#include "core/services/Singleton.h"

// The links with which the game leaves itself. Hosts, mailbox and wording are settings of the build.
class GenericUtils : Singleton<GenericUtils> {
 public:
  static GenericUtils* getInstance() { return instance(); }

  std::string GetAppDownloadLink() const;  // the app's store page

  void OpenAppRatingsURL() const;
  void OpenPrivacyPolicy() const;
  void OpenTermsOfService() const;
  void OpenTutorialVideo() const;
  void SendSupportMail() const;  // carries the player's id and the app's version

  // Invitations: through the share bridge, as a mail link, and as a text-message link.
  void SendAppAndroidShareMail() const;
  void SendAppShareMail() const;
  void SendAppSMS() const;

 private:
  friend Singleton;
  GenericUtils() = default;
};
