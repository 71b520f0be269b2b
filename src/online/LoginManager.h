#pragma once

#include <memory>
#include <string>

#include "core/services/Singleton.h"
#include "core/views/ViewTypes.h"
#include "database/Enums.h"

class ILogin {
 public:
  virtual ~ILogin() = default;

  virtual bool Login() = 0;
  virtual void LogOut() = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual bool SharePostLink(const std::string& link) = 0;
  virtual void InviteFriends() = 0;
};

// The player is the row in the local database, so a login only announces that row's id.
class LoginGuest : public ILogin {
 public:
  bool Login() override;
  void LogOut() override { bLoggedIn = false; }
  bool IsLoggedIn() const override { return bLoggedIn; }
  bool SharePostLink(const std::string&) override { return true; }
  void InviteFriends() override {}

 private:
  bool bLoggedIn = false;
};

// Runs logins and routes the app's return to the foreground. By the time a login returns, the first-launch controller
// has stored it and the categories screen is open.
class LoginManager : Singleton<LoginManager> {
 public:
  static LoginManager* GetInstance() { return instance(); }

  // A social login is the guest's too. Any other type leaves no login object and gives false.
  bool Login(_enumClientLoginType type);
  std::unique_ptr<ILogin> GetLoginObject(_enumClientLoginType type) const;

  // Login, with the analytics and the flags that go with each kind of attempt.
  void startGuestLogin();
  void startSocialLogin();

  // Puts the no-internet message over this screen. The loading screen logs in when a connection arrives.
  void postponeSocialLogin(_viewtypes screen);

  bool Logout();
  bool IsLoggedIn() const { return ptrLogin && ptrLogin->IsLoggedIn(); }
  bool ShareLink(const std::string& link) { return ptrLogin && ptrLogin->SharePostLink(link); }
  void InviteFriends();

  void OnGameEnter();

 private:
  friend Singleton;
  LoginManager() = default;

  void reenterSocially();

  std::shared_ptr<ILogin> ptrLogin;
};
