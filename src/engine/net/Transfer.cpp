/*
 * Sets up a libcurl handle for one request, gathers the answer and hands it to the completion. The
 * constructor sets every option, after which the owner adds the handle to a multi handle. While
 * that runs, libcurl passes each piece of the body to receive, and the owner calls complete once
 * the transfer has ended.
 */
#include "engine/net/Transfer.h"

#include <arpa/inet.h>

#include "engine/system/Log.h"

namespace engine::http {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kReceiveBufferBytes = 256 * 1024;  // a transfer is served only once a frame
constexpr std::size_t kMaxBodyBytes = 128 << 20;  // an answer without end must not use up the memory

std::string hostOf(const std::string& url) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), curl_url_cleanup);
  char* host = nullptr;
  curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0);
  curl_url_get(parts.get(), CURLUPART_HOST, &host, 0);
  const std::unique_ptr<char, void (*)(void*)> owner(host, curl_free);
  return host ? host : "";
}

bool isLoopback(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

}  // namespace

Transfer::Transfer(const Request& request, std::function<void(Response&)> completion)
    : description_(request.tag + " " + request.url), completion_(std::move(completion)) {
  setAddress(request.url);
  setContent(request);
  setPatience(request.patience.count());
  set(CURLOPT_NOSIGNAL, 1L);  // the signals belong to the JVM
  set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
  set(CURLOPT_WRITEFUNCTION, receive);
  set(CURLOPT_WRITEDATA, this);
}

void Transfer::setAddress(const std::string& url) {
  set(CURLOPT_URL, url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMaxRedirects);
  set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");
  if (isLoopback(hostOf(url))) set(CURLOPT_PROXY, "");
}

void Transfer::setContent(const Request& request) {
  // Appending answers the head of the list, so ownership is released to the call and taken back
  // from its result.
  for (const std::string& line : request.headers) headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
  set(CURLOPT_HTTPHEADER, headers_.get());
  // The size must be set before COPYPOSTFIELDS, which otherwise measures the body as a C string
  // and would stop at a zero byte. A PUT is sent as a POST under another method name.
  if (request.method == Method::kGet) return;
  set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  set(CURLOPT_COPYPOSTFIELDS, request.body.data());
  if (request.method == Method::kPut) set(CURLOPT_CUSTOMREQUEST, "PUT");
}

// The transfer is given up when it stays below one byte a second for this many seconds.
void Transfer::setPatience(long seconds) {
  set(CURLOPT_CONNECTTIMEOUT, seconds);
  set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  set(CURLOPT_LOW_SPEED_TIME, seconds);
}

// Answering fewer bytes than were offered makes libcurl end the transfer with a write error, so a
// body beyond the limit arrives as a failure.
std::size_t Transfer::receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
  std::vector<char>& body = static_cast<Transfer*>(transfer)->response_.body;
  if (body.size() + count > kMaxBodyBytes) return 0;
  body.insert(body.end(), bytes, bytes + count);
  return count;
}

// The status stays 0 when no answer came. An answer of 404 still succeeds, as no option here makes
// libcurl treat it as an error.
void Transfer::complete(CURLcode result) {
  long status = 0;
  curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
  response_.succeeded = result == CURLE_OK;
  response_.status = static_cast<unsigned>(status);
  log("http: %s: %ld, %s", description_.c_str(), status, curl_easy_strerror(result));
  completion_(response_);
}

}  // namespace engine::http
