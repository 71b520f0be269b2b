#include "engine/net/Http.h"

#include <map>
#include <utility>

#include "engine/net/Transfer.h"
#include "engine/system/Log.h"

namespace engine::http {
namespace {

struct Client {
  Client() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }

  CURLM* multi;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
};

struct Unsent {
  std::string description;
  std::function<void(Response&)> completion;
};

// Made by the first request, so that a run without downloads pays nothing. Never destroyed: a completion may hold
// objects that must not call back into the game while the process ends.
Client* client = nullptr;

bool offline = false;

// The requests made while offline, which fail in the next poll. Never destroyed, like the client.
std::vector<Unsent>& unsent() {
  static auto* requests = new std::vector<Unsent>;
  return *requests;
}

void failUnsent() {
  for (Unsent& request : std::exchange(unsent(), {})) {
    log("http: %s: 0, no network", request.description.c_str());
    Response nothing;
    request.completion(nothing);
  }
}

}  // namespace

void setOffline(bool isOffline) { offline = isOffline; }

void send(const Request& request, std::function<void(Response&)> completion) {
  if (offline) return unsent().push_back({request.tag + " " + request.url, std::move(completion)});
  if (!client) client = new Client;
  auto transfer = std::make_unique<Transfer>(request, std::move(completion));
  CURL* handle = transfer->handle();
  client->transfers.emplace(handle, std::move(transfer));
  curl_multi_add_handle(client->multi, handle);
}

void poll() {
  failUnsent();
  if (!client || client->transfers.empty()) return;
  int remaining = 0;
  curl_multi_perform(client->multi, &remaining);
  while (const CURLMsg* ended = curl_multi_info_read(client->multi, &remaining)) {
    const CURLcode result = ended->data.result;
    const auto entry = client->transfers.extract(ended->easy_handle);
    curl_multi_remove_handle(client->multi, entry.key());
    entry.mapped()->complete(result);
  }
}

bool isBusy() { return !unsent().empty() || (client && !client->transfers.empty()); }

void waitForActivity(std::chrono::milliseconds limit) {
  if (unsent().empty() && isBusy())
    curl_multi_poll(client->multi, nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

}  // namespace engine::http
