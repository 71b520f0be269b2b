/*
 * Builds the operation for each request, starts it and returns the id that Execute gives. All
 * methods go through `start` and keep nothing afterwards. Body, callback and context pass through
 * unchanged; only FetchImageData works out an argument, the path to fetch. The answer later goes
 * from the operation straight to the callback.
 */
#include "online/NetworkServer.h"

#include "core/services/GlobalSettingManager.h"
#include "online/FetchImageOp.h"
#include "online/ServerOps.h"

namespace {

template <class Operation, class... Arguments>
unsigned start(Arguments&&... arguments) {
  // This shared_ptr lasts only for the statement; from then on the request's own reference keeps
  // the operation alive. A plain object would not do, since Execute may call shared_from_this.
  return std::make_shared<Operation>(std::forward<Arguments>(arguments)...)->Execute();
}

}  // namespace

// The operation holds the callback as a bare pointer, so the receiver must live until it has been
// told.
unsigned NetworkServer::FetchImageData(int id, std::string remotePath, std::string localPath,
                                       bool insertResolutionFolder, IRequestCallBack* callback, bool flag, bool unzip,
                                       const void* context) {
  std::string fetchPath = remotePath;
  // The folder goes in before the last slash and must bring its own leading one: with "/hd",
  // "a/b/pic.jpg" becomes "a/b/hd/pic.jpg". A path without a slash stays as it is.
  if (const std::size_t lastSlash = fetchPath.rfind('/'); insertResolutionFolder && lastSlash != std::string::npos) {
    fetchPath.insert(lastSlash, GlobalSettingManager::getInstance()->GetImageResPath());
  }
  // The unchanged remotePath goes along too, so the receiver can recognise the path it asked for
  // in strImageFetchURL.
  return start<FetchImageOp>(id, remotePath, localPath, fetchPath, callback, flag, unzip, context);
}

unsigned NetworkServer::Login(const Body& body, IRequestCallBack* callback, const void* context) {
  return start<LoginOp>(body, callback, context);
}

unsigned NetworkServer::SublevelStarted(const Body& body, IRequestCallBack* callback, const void* context) {
  return start<SublevelStartOp>(body, callback, context);
}

unsigned NetworkServer::SublevelCompleted(std::string id, const Body& body, IRequestCallBack* callback,
                                          const void* context) {
  // The id comes first in this method but last in the operation's constructor.
  return start<SublevelCompleteOp>(body, callback, context, id);
}

unsigned NetworkServer::SetUserPreference(const Body& body, IRequestCallBack* callback, const void* context) {
  return start<SetUserPreferenceOp>(body, callback, context);
}

unsigned NetworkServer::SetUserIAPData(const Body& body, IRequestCallBack* callback, const void* context) {
  return start<SetUserIAPDataOp>(body, callback, context);
}

unsigned NetworkServer::CheckDailyPuzzleData(const Body& body, IRequestCallBack* callback, const void* context) {
  return start<GetDailyPuzzleDataOp>(body, callback, context);
}

unsigned NetworkServer::DailyPuzzleStarted(const Body& body, IRequestCallBack* callback, const void* context) {
  return start<DailyPuzzleStartOp>(body, callback, context);
}

unsigned NetworkServer::DailyPuzzleCompleted(std::string id, const Body& body, IRequestCallBack* callback,
                                             const void* context) {
  return start<DailyPuzzleCompleteOp>(body, callback, context, id);
}

unsigned NetworkServer::GetUserCommands(const Body& body, IRequestCallBack* callback, const void* context) {
  // UserCommandsManager::Callback casts to this very class, so the two must change together.
  return start<GetUserCommandsOp>(body, callback, context);
}

unsigned NetworkServer::MarkUserCommands(const Body& body, IRequestCallBack* callback, const void* context) {
  return start<MarkUserCommandsOp>(body, callback, context);
}

unsigned NetworkServer::GetGlobalCommands(const Body& body, IRequestCallBack* callback, const void* context) {
  // The same bond holds between this class and the cast in GlobalCommandsManager::Callback.
  return start<GetGlobalCommandsOp>(body, callback, context);
}

unsigned NetworkServer::SetUserNTokenData(const Body& body, IRequestCallBack* callback, const void* context) {
  return start<SetUserNTokenCommandsOp>(body, callback, context);
}

unsigned NetworkServer::SendUserPrefLang(const Body& body, IRequestCallBack* callback, const void* context) {
  return start<SendUserPrefLangOp>(body, callback, context);
}

unsigned NetworkServer::SendUserReferGrant(const Body& body, IRequestCallBack* callback, const void* context) {
  return start<SendUserReferGrantOp>(body, callback, context);
}

unsigned NetworkServer::GetSettingsFromServer(const Body& body, IRequestCallBack* callback, const void* context) {
  return start<GetSettingsStateOp>(body, callback, context);
}

unsigned NetworkServer::SetUserQuestsData(const Body& body, IRequestCallBack* callback, const void* context) {
  return start<SendUserQuestsDataOp>(body, callback, context);
}
