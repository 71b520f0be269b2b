/*
 * Carries a login from the request to the stored account. The request goes to LoginManager and the
 * outcome comes back as an event, whose success handler has ProcessLogin store the account. A
 * guest then enters the game at once through StartGame, while a social login gets there only with
 * the game server's answer. The login is kept twice, in the settings for this run and in the
 * database for the next start.
 */
#include "screens/FTUELaunchController.h"

#include "android/FirebaseEventsManager.h"
#include "android/PNotificationManager.h"
#include "core/services/GlobalSettingManager.h"
#include "database/LocalDBManager.h"
#include "online/LoginManager.h"
#include "online/NetworkManager.h"

namespace {

constexpr char kNoSocialId[] = "0";

GlobalSettingManager* settings() { return GlobalSettingManager::getInstance(); }
LocalDBManager* database() { return LocalDBManager::getInstance(); }

}  // namespace

void FTUELaunchController::LoginAsGuest() { LoginManager::GetInstance()->startGuestLogin(); }

void FTUELaunchController::LoginAsFB() {
  auto* login = LoginManager::GetInstance();
  // Without a network no login starts and no wait event is fired; the login is postponed under
  // this screen's id instead.
  if (!NetworkManager::getInstance()->GetNetworkAvailable()) return login->postponeSocialLogin(kViewFTUELaunch);

  login->startSocialLogin();
  fireEvent(EventShowWait());
}

void FTUELaunchController::OnFBLoginSuccess(EventFBLoginSuccess* event) {
  if (!event) return;
  FirebaseEventsManager::LogLoginSuccess("FB");
  settings()->SetWaitForUserData(true);
  // StartGame is not called here: for a social login it follows from ProcessLoginOperation, once
  // the server has answered.
  ProcessLogin(kLoginSocial, event->strFBId, event->strName, event->strEmail);
  settings()->SetLoggedIn(true);
  settings()->SetFBLogin(false);
}

void FTUELaunchController::OnFBLoginFailure(EventFBLoginFailure*) {
  FirebaseEventsManager::LogLoginFailed("FB");
  settings()->SetFBLogin(false);
}

void FTUELaunchController::OnGuestLoginSuccess(EventGuestLoginSuccess* event) {
  if (!event) return;
  FirebaseEventsManager::LogLoginSuccess("Guest");
  ProcessLogin(kLoginGuest, kNoSocialId, "", "");
  // StartGame comes after ProcessLogin, so it normally finds the guest type stored already and
  // writes to the database only if that failed.
  StartGame(kLoginGuest);
}

void FTUELaunchController::OnGuestLoginFailure(EventGuestLoginFailure*) {
  FirebaseEventsManager::LogLoginFailed("Guest");
}

void FTUELaunchController::ProcessLogin(_enumClientLoginType type, Text socialId, Text name, Text email) {
  if (type == kLoginSocial) ProcessFBLogin(socialId, name, email);
  if (type == kLoginGuest) ProcessGuestNormalLogin();
}

// Memory keeps the login for this run whatever the file does.
void FTUELaunchController::ProcessGuestNormalLogin() {
  database()->storeHarmless("the next start logs in as a guest again, as this one did", [] {
    return database()->setLoginType(kLoginGuest) && database()->setUserFBID(kNoSocialId);
  });
  PerformCommonLoginTasks();
}

void FTUELaunchController::ProcessFBLogin(Text socialId, Text name, Text email) {
  // Both are read before anything is stored, because the branches compare and log the old account.
  // With "A" stored and "B" logging in, the last branch starts over and logs a change from A to B;
  // with "A" again no branch applies and nothing is written.
  const _enumClientLoginType storedType = database()->getLoginType();
  const std::string storedId = database()->getUserFBid();

  if (settings()->getFirstLogin()) {
    database()->storeTogether([&] { return storeSocialAccount(socialId, name, email); });
  } else if (storedType == kLoginGuest) {
    database()->storeTogether([&] { return storeSocialAccount(socialId, name, email); });
    FirebaseEventsManager::LogLoginChanged("Guest", database()->getUserGuid(), "FB", socialId);
  } else if (storedType == kLoginSocial && storedId != socialId) {
    database()->ReInitialize([&] { return storeSocialAccount(socialId, name, email); });
    FirebaseEventsManager::LogLoginChanged("FB", storedId, "FB", socialId);
  }
  PerformCommonLoginTasks();
}

bool FTUELaunchController::storeSocialAccount(Text socialId, Text name, Text email) {
  // The chain stops at the first write that fails, and that false is the result the storing action
  // receives. With a name but an empty address neither is written, and the result is still true.
  LocalDBManager* stored = database();
  // A name or an e-mail address that the account does not give is left as it was.
  return stored->setLoginType(kLoginSocial) && stored->setUserFBID(socialId) &&
         (name.empty() || email.empty() || stored->setUserNameEmail(name, email));
}

void FTUELaunchController::PerformCommonLoginTasks() { settings()->SetLoggedIn(true); }

void FTUELaunchController::StartGame(_enumClientLoginType type) {
  settings()->SetLoginType(type);
  settings()->SetLoggedIn(true);
  // From here on a social login is compared with the stored account instead of taking the
  // first-login branch.
  settings()->setFirstLogin(false);
  // Mostly stored already, with the account.
  if (database()->getLoginType() != type) database()->setLoginType(type);
  if (type == kLoginSocial) PNotificationManager::getInstance()->SendNotifyToken();
  // Fired last, so that whoever handles it finds the login type and both flags set.
  fireEvent(EventLoginSuccess());
}
