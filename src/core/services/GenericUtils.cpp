/*
 * Assembles web, mail and text-message links from the build's settings and the constants below,
 * and has the engine open them. The share mail alone takes another way, through NativeShareHelper.
 * Text that travels inside a mail or SMS link goes through escaped first, while the store link is
 * appended after it.
 */
#include "core/services/GenericUtils.h"

#include <string_view>

#include "BuildSettings.h"
#include "android/NativeShareHelper.h"
#include "database/LocalDBManager.h"
#include "engine/system/Links.h"

namespace {

const std::string kAppName = "Tarn Whistle";
const std::string kStoreId = "com.morvantic.tarnwhistle";
const std::string kVersion = "1.0.13";
const std::string kPlatformTag = "AppId-6-And";
const std::string kInvitationSubject = "Hey, Check out this cool game";

std::string webLink(const std::string& host, const std::string& path) { return "https://" + host + path; }

// Blanks and line breaks, as a mail or SMS link carries them.
std::string escaped(std::string_view text) {
  std::string result;
  // Replaces spaces and line feeds only and copies every other byte as it is: "Hi you\n" becomes
  // "Hi%20you%0A".
  for (const char c : text) result += c == ' ' ? "%20" : c == '\n' ? "%0A" : std::string(1, c);
  return result;
}

std::string invitation() { return kAppName + "\n" + settings::kInvitationText + "\n\n"; }

}  // namespace

std::string GenericUtils::GetAppDownloadLink() const {
  return webLink(settings::kStoreHost, "/store/apps/details?id=" + kStoreId);
}

void GenericUtils::OpenAppRatingsURL() const { engine::openUrl(GetAppDownloadLink()); }

void GenericUtils::OpenPrivacyPolicy() const { engine::openUrl(webLink(settings::kPrivacyHost, "/privacy")); }

void GenericUtils::OpenTermsOfService() const {
  engine::openUrl(webLink(settings::kTermsHost, "/termservice/index.html"));
}

void GenericUtils::OpenTutorialVideo() const {
  engine::openUrl(webLink(settings::kVideoHost, "/embed/") + settings::kTutorialVideoId);
}

void GenericUtils::SendSupportMail() const {
  const std::string player = "U-'" + LocalDBManager::getInstance()->getUserGuid() + "'";
  const std::string rest = "\n" + kPlatformTag + "\nV-'" + kVersion + "'\nPlease write your comments below\n\n";
  // The id, the platform tag, the version and the request for comments each start a line of their
  // own. The breaks are plain line feeds up to here and become %0A in this step.
  engine::openUrl(std::string("mailto:") + settings::kSupportMailbox + "?subject=Hi&body=" + player + escaped(rest));
}

void GenericUtils::SendAppAndroidShareMail() const {
  // Nothing is escaped, because the text goes to the bridge as an argument and not as part of a
  // link.
  NativeShareHelper::getInstance()->ShareEmail(kInvitationSubject, invitation() + GetAppDownloadLink());
}

void GenericUtils::SendAppShareMail() const {
  // No address stands before the question mark, so the player chooses the recipient in the mail
  // app.
  engine::openUrl("mailto:?subject=" + escaped(kInvitationSubject) + "&body=" + escaped(invitation()) +
                  GetAppDownloadLink());
}

void GenericUtils::SendAppSMS() const {
  engine::openUrl("sms:&body=" + escaped(kAppName + " - Hey! " + settings::kChallengeText + "\n") +
                  GetAppDownloadLink());
}
