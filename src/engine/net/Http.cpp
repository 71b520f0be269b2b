#include "engine/net/Http.h"

#include <map>

#include "engine/net/Transfer.h"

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

// Made by the first request, so that a run without downloads pays nothing. Never destroyed: a completion may hold
// objects that must not call back into the game while the process ends.
Client* client = nullptr;

}  // namespace

void send(const Request& request, std::function<void(Response&)> completion) {
  if (!client) client = new Client;
  auto transfer = std::make_unique<Transfer>(request, std::move(completion));
  CURL* handle = transfer->handle();
  client->transfers.emplace(handle, std::move(transfer));
  curl_multi_add_handle(client->multi, handle);
}

void poll() {
  if (!isBusy()) return;
  int remaining = 0;
  curl_multi_perform(client->multi, &remaining);
  while (const CURLMsg* ended = curl_multi_info_read(client->multi, &remaining)) {
    const CURLcode result = ended->data.result;
    const auto entry = client->transfers.extract(ended->easy_handle);
    curl_multi_remove_handle(client->multi, entry.key());
    entry.mapped()->complete(result);
  }
}

bool isBusy() { return client && !client->transfers.empty(); }

void waitForActivity(std::chrono::milliseconds limit) {
  if (isBusy()) curl_multi_poll(client->multi, nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

}  // namespace engine::http
