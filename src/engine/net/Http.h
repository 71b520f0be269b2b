#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// An HTTP client that never blocks a frame. It speaks http and https only, checks certificates, follows redirects
// (never from https to http) and gives up on a server that stays silent.
namespace engine::http {

enum class Method { kGet, kPost, kPut };

struct Request {
  Method method = Method::kGet;
  std::string url;
  std::vector<std::string> headers;  // whole lines, "Name:value"
  std::string body;                  // of a POST or PUT
  std::string tag;                   // names the request in the log

  // How long connecting may take, and how long a transfer may then stand still.
  std::chrono::seconds patience{15};
};

struct Response {
  bool succeeded = false;  // a whole answer arrived, whatever its status
  unsigned status = 0;
  std::vector<char> body;
};

// `completion` runs exactly once, in a later poll, and may send further requests.
void send(const Request& request, std::function<void(Response&)> completion);

// While it is set, nothing is sent: each request fails as it does on a device without a network, in a later poll. For
// a host that plays such a device.
void setOffline(bool offline);

// Moves the transfers on and completes those that have ended. The stage calls it every frame.
void poll();

bool isBusy();

// Blocks until a poll has something to do, at most for `limit`. For callers that step frames faster than time passes.
void waitForActivity(std::chrono::milliseconds limit);

}  // namespace engine::http
