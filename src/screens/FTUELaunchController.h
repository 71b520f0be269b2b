#pragma once

#include <string>

#include "core/events/Events.h"
#include "online/PlayerStateReceiver.h"

class FTUELaunchModel;
class FTUELaunchView;

// Completes every login: stores who is playing and fires EventLoginSuccess.
class FTUELaunchController : public PlayerStateReceiver {
 public:
  using Text = const std::string&;

  FTUELaunchController(FTUELaunchView* view, FTUELaunchModel* model) : ptrView(view), ptrModel(model) {}
  virtual ~FTUELaunchController() = default;

  void LoginAsGuest();
  void LoginAsFB();

  void OnFBLoginSuccess(EventFBLoginSuccess* event);
  void OnFBLoginFailure(EventFBLoginFailure* event);
  void OnGuestLoginSuccess(EventGuestLoginSuccess* event);
  void OnGuestLoginFailure(EventGuestLoginFailure* event);
  void OnForceGuestLogin(EventForceGuestLogin*) { LoginAsGuest(); }

  void ProcessLogin(_enumClientLoginType type, Text socialId, Text name, Text email);
  void ProcessGuestLogin() { ProcessGuestNormalLogin(); }
  void ProcessGuestNormalLogin();

  // Another account than the stored one starts over as a new player. The account is stored in one action, which is
  // told when the file refuses it; memory keeps the login for this run, and the next start follows the file.
  void ProcessFBLogin(Text socialId, Text name, Text email);

  void PerformCommonLoginTasks();
  void StartGame(_enumClientLoginType type);

  // The game server's answer to a login. One that was refused or cancelled logs nobody in.
  void Callback(BaseNetworkOp* operation, const void* context) override;
  void ProcessLoginOperation(BaseNetworkOp* operation);
  void FetchDataAndPopulateDB(bool asNewPlayer, BaseNetworkOp* operation);
  void CreditFreeHintsForFirstTimeFBUser();  // pays coins, through the command queue

  void ShowSettingsView() {}
  void PerformStartupTasks() {}
  void PerformFirstLoginTasks() {}
  void SetUserIAPData() {}

 private:
  // The account's type, id, name and e-mail address; one action when it is called inside one.
  static bool storeSocialAccount(Text socialId, Text name, Text email);

  FTUELaunchView* ptrView;
  FTUELaunchModel* ptrModel;

  Subscription socialSucceeded_{this, &FTUELaunchController::OnFBLoginSuccess};
  Subscription socialFailed_{this, &FTUELaunchController::OnFBLoginFailure};
  Subscription guestSucceeded_{this, &FTUELaunchController::OnGuestLoginSuccess};
  Subscription guestFailed_{this, &FTUELaunchController::OnGuestLoginFailure};
  Subscription guestForced_{this, &FTUELaunchController::OnForceGuestLogin};
};
