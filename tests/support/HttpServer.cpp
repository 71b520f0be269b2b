/*
 * A small HTTP server on the loopback interface that lets tests decide what the game's requests
 * get back. Its own thread accepts one connection at a time, reads the request, records it and
 * asks the current handler for a reply, which is then sent, cut short, withheld or dropped.
 * Scripts and served folders are just handlers. The mutex guards the handler and the recorded
 * requests, which the test's thread uses too.
 */
#include "support/HttpServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/net/Http.h"
#include "engine/system/Files.h"
#include "engine/system/Format.h"

namespace support {
namespace {

using Delivery = HttpReply::Delivery;

bool receiveMore(int connection, std::string& bytes) {
  char chunk[4096];
  // Gives 0 when the client has closed and -1 on an error or when the time limit set in answer()
  // runs out; both end the request.
  const ssize_t count = recv(connection, chunk, sizeof chunk, 0);
  if (count > 0) bytes.append(chunk, count);
  return count > 0;
}

std::optional<HttpRequest> receiveRequest(int connection) {
  constexpr std::string_view kEndOfHead = "\r\n\r\n";
  constexpr std::string_view kLength = "Content-Length:";
  std::string bytes;
  while (bytes.find(kEndOfHead) == std::string::npos) {
    if (!receiveMore(connection, bytes)) return std::nullopt;
  }
  const std::size_t bodyStart = bytes.find(kEndOfHead) + kEndOfHead.size();
  // The last read may have gone past the head, and those bytes already belong to the body.
  HttpRequest request{.head = bytes.substr(0, bodyStart), .body = bytes.substr(bodyStart)};
  std::istringstream(request.head) >> request.method >> request.path;

  const std::size_t field = request.head.find(kLength);
  // A request without this field is taken to have no body.
  const std::size_t length = field == std::string::npos ? 0 : std::stoul(request.head.substr(field + kLength.size()));
  while (request.body.size() < length) {
    if (!receiveMore(connection, request.body)) return std::nullopt;
  }
  return request;
}

void sendReply(int connection, const HttpReply& reply) {
  std::string bytes =
      engine::format("HTTP/1.1 %d -\r\nConnection: close\r\nContent-Length: %zu\r\n", reply.status, reply.body.size());
  if (!reply.headerLine.empty()) bytes += reply.headerLine + "\r\n";
  // The length in the head is always that of the whole body, so a client can tell that it was cut
  // off: 1000 bytes announced, 500 sent.
  bytes += "\r\n" + reply.body.substr(0, reply.body.size() / (reply.delivery == Delivery::kCutOff ? 2 : 1));
  for (std::string_view rest = bytes; !rest.empty();) {
    // Without the flag, a client that has gone would end the whole process with SIGPIPE. One call
    // may take only part of the bytes, hence the loop.
    const ssize_t count = send(connection, rest.data(), rest.size(), MSG_NOSIGNAL);
    if (count <= 0) return;
    rest.remove_prefix(count);
  }
}

}  // namespace

HttpServer::HttpServer(std::vector<HttpReply> replies) : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The port is left at 0, so the system picks a free one and getsockname reads it back for the
  // URL.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener_, generic, size) || listen(listener_, SOMAXCONN) || getsockname(listener_, generic, &size)) {
    throw std::runtime_error("cannot listen on the loopback interface");
  }
  url_ = engine::format("http://127.0.0.1:%d", ntohs(address.sin_port));
  script(std::move(replies));
  // Starts last, when the handler is in place.
  thread_ = std::thread(&HttpServer::acceptConnections, this);
}

HttpServer::~HttpServer() {
  // Makes the waiting accept4 fail, which ends the thread's loop. The socket is closed only after
  // the join, so that its number cannot be reused while the thread still holds it.
  shutdown(listener_, SHUT_RDWR);
  thread_.join();
  close(listener_);
  for (int connection : silentConnections_) close(connection);
}

void HttpServer::script(std::vector<HttpReply> replies) {
  handle([replies = std::move(replies), next = std::size_t{0}](const HttpRequest&) mutable {
    // The last reply serves all further requests: with two replies, the third request gets the
    // second again. The list must not be empty, or at() throws.
    return replies.at(std::min(next++, replies.size() - 1));
  });
}

void HttpServer::handle(Handler handler) {
  const std::scoped_lock lock(mutex_);
  handler_ = std::move(handler);
}

void HttpServer::serveFolder(const std::string& folder) {
  handle([folder](const HttpRequest& request) {
    // The path's leading slash is dropped, since the folder already ends with one.
    const auto file = engine::files::read(folder + request.path.substr(1));
    return file ? HttpReply{.body = *file} : HttpReply{.status = 404};
  });
}

std::vector<HttpRequest> HttpServer::requests() const {
  const std::scoped_lock lock(mutex_);
  return requests_;
}

std::vector<std::string> HttpServer::paths() const {
  std::vector<std::string> paths;
  for (const HttpRequest& request : requests()) paths.push_back(request.path);
  return paths;
}

void HttpServer::acceptConnections() {
  for (int connection; (connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) answer(connection);
}

void HttpServer::answer(int connection) {
  // A client that stops being polled halfway must not hold up the end of the test for ever.
  const timeval patience{.tv_sec = 5};
  for (int limit : {SO_RCVTIMEO, SO_SNDTIMEO}) setsockopt(connection, SOL_SOCKET, limit, &patience, sizeof patience);

  HttpReply reply{.delivery = Delivery::kHangUp};
  if (const auto request = receiveRequest(connection)) {
    // Held while the handler runs, so a handler that blocks also holds up handle(), requests() and
    // paths().
    const std::scoped_lock lock(mutex_);
    requests_.push_back(*request);
    reply = handler_(*request);
  }
  // The connection stays open without an answer until the server is destroyed.
  if (reply.delivery == Delivery::kSilence) return silentConnections_.push_back(connection);
  if (reply.delivery != Delivery::kHangUp) sendReply(connection, reply);
  close(connection);
}

void finishRequests() {
  while (engine::http::isBusy()) {
    engine::http::waitForActivity(std::chrono::milliseconds(100));
    // The requests advance on the caller's thread, so this must go on until none is left.
    engine::http::poll();
  }
}

}  // namespace support
