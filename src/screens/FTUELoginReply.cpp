// What the first-launch controller does with the game server's answer to a login.

#include "database/LocalDBManager.h"
#include "economy/GrantEconomyCommand.h"
#include "online/ServerOps.h"
#include "online/UpdateOpHelper.h"
#include "screens/FTUELaunchController.h"

namespace {

constexpr int kFirstLoginCoins = 200;

}  // namespace

// A null operation, a failed one or one of another kind is ignored here.
void FTUELaunchController::Callback(BaseNetworkOp* operation, const void*) {
  if (operation && operation->Succeeded(kOpLogin)) ProcessLoginOperation(operation);
}

void FTUELaunchController::ProcessLoginOperation(BaseNetworkOp* operation) {
  // The cast relies on Callback having checked for kOpLogin, so a direct caller must pass a
  // LoginOp too. A return type without a case below does not start the game.
  switch (const auto type = static_cast<LoginOp*>(operation)->GetLoginReturnType()) {
    case LoginOp::kStartWithGift:
      StartGame(kLoginSocial);
      return CreditFreeHintsForFirstTimeFBUser();
    case LoginOp::kStart:
      return StartGame(kLoginSocial);
    case LoginOp::kRestore:
    case LoginOp::kRestoreToo:
    case LoginOp::kRestoreAsNewPlayer:
      // The data is restored before StartGame, so that handlers of EventLoginSuccess come after
      // the restored rows.
      FetchDataAndPopulateDB(type == LoginOp::kRestoreAsNewPlayer, operation);
      return StartGame(kLoginSocial);
  }
}

// A new player's rows, the account and the restore are one action.
void FTUELaunchController::FetchDataAndPopulateDB(bool asNewPlayer, BaseNetworkOp* operation) {
  if (asNewPlayer) {
    LocalDBManager::getInstance()->ReInitialize([operation] {
      std::string name, email;
      UpdateOpHelper::GetFBNameEmail(operation->GetReply(), name, email);
      // The restore runs only if the account was stored. An empty name or address does not hinder
      // it, since storeSocialAccount then skips both.
      return storeSocialAccount(operation->GetFBID(), name, email) && Restore(operation, true);
    });
  } else {
    Restore(operation, true);
  }
  // Makes lists that were loaded earlier, such as LevelModel's categories, read the database
  // again.
  fireEvent(EventFBLoginUpdatesAvailable());
}

void FTUELaunchController::CreditFreeHintsForFirstTimeFBUser() {
  ProcessingManager::getInstance()->AddCommand(
      std::make_unique<GrantEconomyCommand>(kEconomyLoginCoins, kFirstLoginCoins));
}
