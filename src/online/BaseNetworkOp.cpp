/*
 * Turns a web response into a status and at most one notification. HandleWebResponse sorts answers
 * by HTTP code and passes JSON bodies to judgeJson and raw ones to SaveImageLocally. Unless the
 * operation was already cancelled, each path ends in finish or abandon, which clear nRequestId and
 * detach the receiver before calling it.
 */
#include "online/BaseNetworkOp.h"

#include <utility>

#include "online/ServerAddresses.h"
#include "online/UpdateOpHelper.h"

namespace {

constexpr unsigned kHttpOk = 200;
constexpr unsigned kHttpBadRequest = 400;
constexpr unsigned kCancelCode = 0xDEADBEEF;  // no server sends it

}  // namespace

BaseNetworkOp::BaseNetworkOp(IRequestCallBack* callback, const void* context, ResponseType responseType,
                             const char* name, typeNetworkOperations kind)
    : ptrCallback(callback), ptrContext(context), nResponseType(responseType), strName(name), nKind(kind) {}

std::string BaseNetworkOp::GetBaseURL() { return ServerAddresses::current().baseUrl; }

std::string BaseNetworkOp::GetFBID() const { return UpdateOpHelper::GetFBID(GetReply()); }

bool BaseNetworkOp::GetClientUpdate() const { return GetReply()["updateClient"].integer().value_or(0) != 0; }

void BaseNetworkOp::Cancel() {
  // The id is 0 before Execute and after an ending, so a Cancel at those times tells nobody.
  if (nRequestId != 0) finish(kCancelled);
}

void BaseNetworkOp::DoCallback() {
  if (IRequestCallBack* callback = std::exchange(ptrCallback, nullptr)) callback->Callback(this, ptrContext);
}

void BaseNetworkOp::HandleWebResponse(const std::string& url, unsigned statusCode, const std::vector<char>& body) {
  // The receiver has already heard of the cancellation; a late answer must neither replace the
  // status nor save a file.
  if (nStatus == kCancelled) return;
  nHttpStatusCode = statusCode;
  strURL = url;
  if (statusCode == kCancelCode) return finish(kCancelled);
  if (statusCode == kHttpBadRequest) return finish(kBadRequest);
  // A 404, for example, leaves the status at kPending.
  if (statusCode != kHttpOk) return abandon();
  if (nResponseType == kJsonResponse) return judgeJson(body);
  SaveImageLocally(body);
  finish(kSuccess);
}

void BaseNetworkOp::judgeJson(const std::vector<char>& body) {
  reply.emplace(std::string(body.begin(), body.end()));
  if (!GetReply().isObject()) nStatus = kNotJsonObject;
  // Only a string counts as an error: {"error_code":"7"} is abandoned, {"error_code":7} succeeds.
  if (nStatus == kNotJsonObject || GetReply()["error_code"].isString()) return abandon();
  finish(kSuccess);
}

void BaseNetworkOp::finish(Status status) {
  nStatus = status;
  nRequestId = 0;
  DoCallback();
}

void BaseNetworkOp::abandon() {
  nRequestId = 0;
  if (IRequestCallBack* callback = std::exchange(ptrCallback, nullptr)) callback->OnAbandoned(this, ptrContext);
}
