/*
 * Sends requests and repeats those that fail, moving to the content mirrors on the way. Get, Post
 * and Put build a request and hand it to start(), which files it in retryTable under a new id and
 * sends it. Each completion comes back to onHttpRequestCompleted with that id, and either sends
 * the same entry again or removes it and tells the handler.
 */
#include "online/WebRequest.h"

#include "online/ServerAddresses.h"

using engine::http::Method;

namespace {

constexpr unsigned kHttpNotFound = 404;
// These count failures, not attempts: after the 2nd failure the 3rd attempt goes to mirror A,
// after the 4th the 5th goes to mirror B, and the 7th failure is the last.
constexpr int kFailuresBeforeMirrorA = 2;
constexpr int kFailuresBeforeMirrorB = 4;
constexpr int kMaxAttempts = 7;

// The mirrors hold only the content tree. The search starts after the scheme, since a host may be named "data".
void switchToMirror(std::string& url, const std::string& mirror) {
  constexpr std::string_view kAfterScheme = "://";
  const std::size_t content = url.find("/data", url.find(kAfterScheme) + kAfterScheme.size());
  // The slash before "data" stays, which is why a mirror has none at its end: "host/data/a"
  // becomes "mirror/data/a". An address without "/data" is unchanged, so its repeats go to its own
  // host.
  if (content != std::string::npos) url.replace(0, content, mirror);
}

engine::http::Request upload(Method method, const char* tag, const std::string& url, const std::vector<char>& body) {
  return {method, url, {"Content-Type:application/json"}, {body.begin(), body.end()}, tag};
}

}  // namespace

unsigned WebRequest::Get(const std::string& headerLine, const std::string& url, Handler handler) {
  return instance()->start({.url = url, .headers = {headerLine}, .tag = "GET test1"}, std::move(handler));
}

unsigned WebRequest::Post(const std::string& url, const std::vector<char>& body, Handler handler, ISetHeaderHandler*) {
  return instance()->start(upload(Method::kPost, "POST test1", url, body), std::move(handler));
}

unsigned WebRequest::Put(const std::string& url, const std::vector<char>& body, Handler handler, ISetHeaderHandler*) {
  return instance()->start(upload(Method::kPut, "PUT test1", url, body), std::move(handler));
}

unsigned WebRequest::start(engine::http::Request request, Handler handler) {
  const unsigned id = ++nLastRequestId;
  // Filed before sending, since RetryRequest and the completion both look the entry up by id.
  retryTable[id] = {std::move(request), std::move(handler)};
  RetryRequest(id);
  return id;
}

void WebRequest::RetryRequest(unsigned id) {
  engine::http::send(retryTable.at(id).request,
                     [this, id](const engine::http::Response& response) { onHttpRequestCompleted(id, response); });
}

void WebRequest::onHttpRequestCompleted(unsigned id, const engine::http::Response& response) {
  Pending& pending = retryTable.at(id);
  // An error status such as 500 is still an answer, and the handler has to check the code.
  const bool answered = response.succeeded && response.status != kHttpNotFound;
  if (!answered && ++pending.failedAttempts < kMaxAttempts) {
    const ServerAddresses& servers = ServerAddresses::current();
    // Changes the stored request, so later attempts stay on the mirror and the handler is given
    // that address.
    if (pending.failedAttempts == kFailuresBeforeMirrorA) switchToMirror(pending.request.url, servers.mirrorA);
    if (pending.failedAttempts == kFailuresBeforeMirrorB) switchToMirror(pending.request.url, servers.mirrorB);
    return RetryRequest(id);
  }

  // Taken out of the table before the handler runs, which ends the life of `pending`. The local
  // copy keeps the handler alive during its call.
  const Pending ended = std::move(retryTable.extract(id).mapped());
  if (!ended.handler) return;
  if (answered) {
    ended.handler->HandleWebResponse(ended.request.url, response.status, response.body);
  } else {
    ended.handler->OnGivenUp();
  }
}
