#pragma once

#include <string>
#include <vector>

class IRequestCallBack;

// Starts the server's operations. Each gives the id of its request and later tells `callback`, which may be null, as
// BaseNetworkOp describes. The running game starts only downloads.
class NetworkServer {
 public:
  using Body = std::vector<char>;
  enum ErrorCode { kNoError = 0 };

  // Downloads `remotePath` to `localPath`, from the resolution set's own folder on the server if asked. With `unzip`
  // the file is unpacked where it was saved and then deleted. `id` and `flag` come back in the FetchImageOp.
  static unsigned FetchImageData(int id, std::string remotePath, std::string localPath, bool insertResolutionFolder,
                                 IRequestCallBack* callback, bool flag, bool unzip, const void* context);

  static unsigned Login(const Body& body, IRequestCallBack* callback, const void* context);
  static unsigned SublevelStarted(const Body& body, IRequestCallBack* callback, const void* context);
  static unsigned SublevelCompleted(std::string id, const Body& body, IRequestCallBack* callback, const void* context);
  static unsigned SetUserPreference(const Body& body, IRequestCallBack* callback, const void* context);
  static unsigned SetUserIAPData(const Body& body, IRequestCallBack* callback, const void* context);
  static unsigned CheckDailyPuzzleData(const Body& body, IRequestCallBack* callback, const void* context);
  static unsigned DailyPuzzleStarted(const Body& body, IRequestCallBack* callback, const void* context);
  static unsigned DailyPuzzleCompleted(std::string id, const Body& body, IRequestCallBack* callback,
                                       const void* context);
  static unsigned GetUserCommands(const Body& body, IRequestCallBack* callback, const void* context);
  static unsigned MarkUserCommands(const Body& body, IRequestCallBack* callback, const void* context);
  static unsigned GetGlobalCommands(const Body& body, IRequestCallBack* callback, const void* context);
  static unsigned SetUserNTokenData(const Body& body, IRequestCallBack* callback, const void* context);
  static unsigned SendUserPrefLang(const Body& body, IRequestCallBack* callback, const void* context);
  static unsigned SendUserReferGrant(const Body& body, IRequestCallBack* callback, const void* context);
  static unsigned GetSettingsFromServer(const Body& body, IRequestCallBack* callback, const void* context);
  static unsigned SetUserQuestsData(const Body& body, IRequestCallBack* callback, const void* context);

  static void Init() {}
  static void Dispose() {}
  static void Update() {}
  static ErrorCode ErrorStringToCode(const char*) { return kNoError; }
  static const char* ErrorCodeToString(ErrorCode) { return "0"; }
};
