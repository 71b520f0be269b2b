/*
 * Holds each request in replyTo until setAnswer gives an answer, then serves the file from the
 * build folder's content or spoils the reply as told.
 */
#include "support/abuse/FickleServer.h"

#include "engine/system/Files.h"
#include "online/ServerAddresses.h"
#include "support/Folders.h"

using support::HttpReply;

namespace abuse {

FickleServer::FickleServer() {
  server_.handle(std::bind_front(&FickleServer::replyTo, this));
  ServerAddresses::pointAllAt(server_.url());
}

// Releases the requests still waiting in replyTo, which would otherwise wait for ever.
FickleServer::~FickleServer() { setAnswer(kHangUp); }

void FickleServer::answerAll(Answer answer) {
  setAnswer(answer);
  // The answer stays set until the requests have ended, so their retries get it too.
  support::finishRequests();
  setAnswer(std::nullopt);
}

void FickleServer::setAnswer(std::optional<Answer> answer) {
  const std::scoped_lock lock(mutex_);
  answer_ = answer;
  answerSet_.notify_all();
}

HttpReply FickleServer::replyTo(const support::HttpRequest& request) {
  std::unique_lock lock(mutex_);
  answerSet_.wait(lock, [this] { return answer_.has_value(); });
  if (answer_ == kHangUp) return {.delivery = HttpReply::Delivery::kHangUp};
  if (answer_ == kServerError) return {.status = 500};
  if (answer_ == kRubbish) return {.body = kRubbishBody};

  const auto file = engine::files::read(support::buildFolder() + "content" + request.path);
  if (answer_ == kNotFound || !file) return {.status = 404};
  return {.body = *file, .delivery = answer_ == kCutOff ? HttpReply::Delivery::kCutOff : HttpReply::Delivery::kWhole};
}

}  // namespace abuse
