/*
 * Creates login objects, runs logins and decides what re-entering the game does. The start methods
 * log the attempt and set their flags before calling Login, which replaces ptrLogin and announces
 * the player by event. OnGameEnter goes by the login type in the database, whereas IsLoggedIn,
 * Logout and sharing go by ptrLogin, which is null until a login in this run.
 */
#include "online/LoginManager.h"

#include "android/FirebaseEventsManager.h"
#include "core/events/Events.h"
#include "core/services/GlobalSettingManager.h"
#include "core/views/ViewManager.h"
#include "database/LocalDBManager.h"
#include "online/NetworkManager.h"

bool LoginGuest::Login() {
  // Handlers that run inside this call still see IsLoggedIn give false.
  fireEvent(EventGuestLoginSuccess(LocalDBManager::getInstance()->getUserGuid()));
  bLoggedIn = true;
  return true;
}

std::unique_ptr<ILogin> LoginManager::GetLoginObject(_enumClientLoginType type) const {
  return type == kLoginSocial || type == kLoginGuest ? std::make_unique<LoginGuest>() : nullptr;
}

bool LoginManager::Login(_enumClientLoginType type) {
  // Held here too, in case a handler of this login starts the next one.
  const auto login = ptrLogin = GetLoginObject(type);
  return login && login->Login();
}

void LoginManager::startGuestLogin() {
  FirebaseEventsManager::LogBeforeLogin("Guest", "NA");
  Login(kLoginGuest);
}

void LoginManager::startSocialLogin() {
  FirebaseEventsManager::LogBeforeLogin("FB", "YES");
  GlobalSettingManager::getInstance()->SetFBLogin(true);
  Login(kLoginSocial);
}

void LoginManager::postponeSocialLogin(_viewtypes screen) {
  FirebaseEventsManager::LogBeforeLogin("FB", "NO");
  GlobalSettingManager::getInstance()->SetShowNoInternet(true);
  ViewManager::GetInstance()->switchView(screen);
  ViewManager::GetInstance()->showNoInternetMessage(false);
}

bool LoginManager::Logout() {
  if (ptrLogin) ptrLogin->LogOut();
  // The object stays after a logout, so this tells whether there is one, not whether the player
  // was logged in.
  return ptrLogin != nullptr;
}

void LoginManager::InviteFriends() {
  if (ptrLogin) ptrLogin->InviteFriends();
}

void LoginManager::OnGameEnter() {
  switch (LocalDBManager::getInstance()->getLoginType()) {
    case kLoginNone:
      return fireEvent(EventOnGameEnter());
    case kLoginSocial:
      return reenterSocially();
    case kLoginGuest:
      fireEvent(EventShowWait());
      return fireEvent(EventGuestPerformDailyTasks());
  }
}

void LoginManager::reenterSocially() {
  // The database can name a social login before this run has made one; then nothing happens here.
  if (!ptrLogin) return;
  if (!ptrLogin->IsLoggedIn()) return fireEvent(EventOnGameEnter());
  if (!NetworkManager::getInstance()->GetNetworkAvailable()) return postponeSocialLogin(kViewFTUELaunch);

  startSocialLogin();
  // Must follow the login, which has opened the categories screen by the time it returns.
  ViewManager::GetInstance()->switchView(kViewFTUELaunch);
  fireEvent(EventShowWait());
}
