/*
 * Pairs each kind of share with its text and link and passes it to NativeShare. The constructor
 * binds the bridge, so going through `getInstance` is enough to prepare it. What NativeShare
 * answers is dropped, and the outcome reported later ends in a callback that does nothing.
 */
#include "android/NativeShareHelper.h"

#include "BuildSettings.h"
#include "android/NativeShare.h"
#include "core/services/GenericUtils.h"
#include "database/LocalDBManager.h"
#include "engine/system/Format.h"
#include "engine/system/Links.h"

namespace {

constexpr char kChallenge[] = "Tarn Whistle - Hey! Can you solve this challenging vosket puzzle";
constexpr char kBadge[] = "Tarn Whistle - Hey! Check out this cool butterfly badge";

std::string storeLink() { return GenericUtils::getInstance()->GetAppDownloadLink(); }

std::string playerLink() {
  // The id is escaped so that characters with a meaning in a URL can't break the query. An id of
  // "abc" gives a link that ends in "download?Id=abc". No slash is added after the base, which has
  // to bring its own.
  const std::string id = engine::escapeForUrl(LocalDBManager::getInstance()->getUserGuid());
  return engine::format("%sdownload?Id=%s", settings::kShareLinkBaseUrl, id.c_str());
}

}  // namespace

NativeShareHelper::NativeShareHelper() { NativeShare::Init(); }

bool NativeShareHelper::ShareTextMessage() {
  // Even the empty callback has an effect: it takes the place of any other that NativeShare was
  // still holding.
  NativeShare::ShareTextMessage(kChallenge, storeLink(), OnNativeShareCallback);
  return true;
}

bool NativeShareHelper::ShareOtherMessage() {
  NativeShare::ShareMessage(kChallenge, storeLink(), OnNativeShareCallback);
  return true;
}

bool NativeShareHelper::ShareEmail(const std::string& subject, const std::string& body) {
  NativeShare::ShareEmail(subject, body);
  return true;
}

bool NativeShareHelper::ShareGameGrid(const std::string& imagePath) {
  NativeShare::ShareImage(kChallenge, playerLink(), imagePath, OnNativeShareCallback);
  return true;
}

bool NativeShareHelper::ShareWordMeaning(const std::string& imagePath) {
  NativeShare::ShareImage(kBadge, storeLink(), imagePath, OnNativeShareCallback);
  return true;
}
