#include "database/LocalDBManager.h"

#include <utility>

#include "android/General.h"
#include "core/services/GlobalSettingManager.h"
#include "core/services/PropertyManager.h"
#include "database/LocalDBHelper.h"
#include "engine/system/Log.h"

namespace {

constexpr char kGuidWithoutDevice[] = "12345678910";

}  // namespace

LocalDBHelper& LocalDBManager::statements() { return *LocalDBHelper::getInstance(); }

bool LocalDBManager::Initialize() {
  statements().TellFailuresWith([] { GlobalSettingManager::getInstance()->ShowNotSavedToast(); });
  bPlayerStored = bUnreadableFileReplaced = false;
  if (!setAsideUnusableFile()) return false;
  if (statements().IsLocalDBPresent()) {
    statements().RunDBUpgrade();
  } else {
    bFirstInstall = true;
    if (!statements().CreateLocalDB()) return false;
  }
  // Asked at every start, because the first one may have ended between the copy and the rows. Without them nothing
  // that the player does could be kept, so rows that could not be stored are tried once more.
  for (int attempt = 0; attempt < 2 && statements().AreFirstRowsMissing(); ++attempt) InitializeLocalDB();
  _UserDetails balances;
  bPlayerStored = getUserDetails(balances);
  bUnreadableFileReplaced = bPlayerStored && statements().IsSetAsideUntold();
  return getDBData();
}

void LocalDBManager::ReplacementTold() {
  if (std::exchange(bUnreadableFileReplaced, false)) statements().SetAsideTold();
}

// Once it is out of the way the start goes on as a first one. One that cannot be renamed stays where it is,
// untouched, and the start ends there.
bool LocalDBManager::setAsideUnusableFile() {
  const std::string why = statements().WhyLocalDBUnusable();
  if (why.empty()) return true;
  engine::log("The save file cannot be read: %s\n", why.c_str());
  const std::string kept = statements().SetAsideLocalDB();
  if (kept.empty()) {
    engine::log("The unreadable save file could not be renamed, and is left as it is\n");
    return false;
  }
  engine::log("The unreadable save file is kept as %s\n", kept.c_str());
  return true;
}

bool LocalDBManager::InitializeLocalDB() {
  strUserGuid = General::Init() ? General::GetUUID() : kGuidWithoutDevice;
  strUserFBid = "0";
  strUserName.clear();
  strUserEmail.clear();

  const GlobalSettingManager* globals = GlobalSettingManager::getInstance();
  int day = 0, month = 0, year = 0;
  globals->GetCurrentDate(day, month, year);
  return statements().InitializeLocalDB(strUserGuid, globals->GetOsType(), day, month, year);
}

bool LocalDBManager::ReInitialize(const std::function<bool()>& alsoStore) {
  const std::string token = strUserToken;
  std::string ratingState;
  getSettingsState(ratingState, PropertyManager::kGameRow, PropertyManager::kRatingCell);

  if (!statements().DeleteLocalDB() || !statements().CreateLocalDB()) return false;
  // When this is not stored, the next start adds the first rows to the fresh copy.
  const bool stored = storeTogether([&] {
    return InitializeLocalDB() && (token.empty() || setUserToken(token)) &&
           setSettingsState(ratingState, PropertyManager::kGameRow, PropertyManager::kRatingCell) && alsoStore();
  });
  getDBData();
  onPlayerReplaced();
  return stored;
}

bool LocalDBManager::storeTogether(const std::function<bool()>& writes) { return statements().RunAction(writes); }

bool LocalDBManager::storeHarmless(const char* whyHarmless, const std::function<bool()>& writes) {
  return statements().RunAction(writes, whyHarmless);
}

void LocalDBManager::afterAction(std::function<void(bool stored)> settle) {
  statements().AfterAction(std::move(settle));
}

bool LocalDBManager::lastActionFailedToStore() const { return statements().LastActionFailedToStore(); }

bool LocalDBManager::getDBData() {
  statements().GetDBUserInfo(strUserGuid, strUserFBid, strUserName, strUserEmail, strUserToken, nLoginType);
  return statements().GetDBVersionInfo(strDBVersion, strDBDate);
}

void LocalDBManager::getUserFBNameEmail(std::string& name, std::string& email) const {
  name = strUserName;
  email = strUserEmail;
}

bool LocalDBManager::setUserToken(const std::string& token) {
  if (token.empty()) return false;
  strUserToken = token;
  return statements().SetUserToken(strUserGuid, token);
}

bool LocalDBManager::setUserFBID(const std::string& fbid) {
  if (fbid.empty()) return false;
  strUserFBid = fbid;
  return statements().SetUserFBID(strUserGuid, fbid);
}

bool LocalDBManager::setUserNameEmail(const std::string& name, const std::string& email) {
  if (name.empty() || email.empty()) return false;
  strUserName = name;
  strUserEmail = email;
  return statements().SetUserNameEmail(strUserGuid, name, email);
}

bool LocalDBManager::setLoginType(_enumClientLoginType loginType) {
  nLoginType = loginType;
  return statements().SetLoginType(strUserGuid, loginType);
}
