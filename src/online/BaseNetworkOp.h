#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/services/IRequestCallBack.h"
#include "online/Json.h"
#include "online/WebRequest.h"

enum typeNetworkOperations : int {
  kOpLogin = 0,
  kOpSublevelStart = 1,
  kOpSublevelComplete = 2,
  kOpSetUserPreference = 3,
  kOpSetUserIAPData = 4,
  kOpGetDailyPuzzleData = 7,
  kOpDailyPuzzleStart = 8,
  kOpDailyPuzzleComplete = 9,
  kOpGetUserCommands = 10,
  kOpMarkUserCommands = 11,
  kOpGetGlobalCommands = 12,
  kOpSetUserNToken = 13,
  kOpSendUserPrefLang = 14,
  kOpSendUserReferGrant = 15,
  kOpGetSettingsState = 16,
  kOpSendUserQuestsData = 17,
  kOpFetchImage = 18,
};

// One request to the server and the judging of its answer. Its receiver hears exactly one of two things: `Callback`
// after a usable 200, a 400 or `Cancel`, or `OnAbandoned` after any other ending. Made with std::make_shared; its
// request keeps it alive, so nobody else need hold it.
class BaseNetworkOp : public WebRequest::IResponseHandler, public std::enable_shared_from_this<BaseNetworkOp> {
 public:
  enum ResponseType { kJsonResponse = 0, kRawResponse = 3 };
  enum Status { kPending = 0, kSuccess = 1, kBadRequest = 2, kNotJsonObject = 4, kCancelled = 5 };

  static std::string GetBaseURL();

  // Sends the request and gives its id.
  virtual unsigned Execute() = 0;

  // Calls back with kCancelled if the answer is still awaited. The answer is then ignored.
  void Cancel();
  void DoCallback();

  typeNetworkOperations GetKind() const { return nKind; }
  Status GetStatus() const { return nStatus; }
  bool Succeeded(typeNetworkOperations kind) const { return nKind == kind && nStatus == kSuccess; }
  const char* GetName() const { return strName; }
  unsigned GetHttpStatusCode() const { return nHttpStatusCode; }
  const std::string& GetURL() const { return strURL; }  // that answered

  JsonValue GetReply() const { return reply ? reply->root() : JsonValue(); }
  std::string GetFBID() const;
  bool GetClientUpdate() const;

  void HandleWebResponse(const std::string& url, unsigned statusCode, const std::vector<char>& body) final;
  void OnGivenUp() final { abandon(); }

 protected:
  BaseNetworkOp(IRequestCallBack* callback, const void* context, ResponseType responseType, const char* name,
                typeNetworkOperations kind);

  virtual void SaveImageLocally(const std::vector<char>&) {}

  unsigned nRequestId = 0;  // 0 unless an answer is awaited

 private:
  void judgeJson(const std::vector<char>& body);
  void finish(Status status);
  void abandon();

  IRequestCallBack* ptrCallback;  // null once it has been told
  const void* ptrContext;
  ResponseType nResponseType;
  const char* strName;
  typeNetworkOperations nKind;
  Status nStatus = kPending;
  unsigned nHttpStatusCode = 0;
  std::string strURL;
  std::optional<JsonDocument> reply;
};
