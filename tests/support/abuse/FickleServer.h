#pragma once

#include <condition_variable>
#include <optional>

#include "support/HttpServer.h"

namespace abuse {

// The content server on a bad line. It keeps every request waiting until it is told how to answer, so a download ends
// in the same frame of every replay, however fast the machine is.
class FickleServer {
 public:
  enum Answer { kWhole, kHangUp, kCutOff, kNotFound, kServerError, kRubbish, kAnswerCount };
  static constexpr char kRubbishBody[] = "<html>Please sign in to use this network</html>";

  FickleServer();  // points the game's addresses at itself
  ~FickleServer();

  // Ends every request that is under way, with its retries.
  void answerAll(Answer answer);

 private:
  void setAnswer(std::optional<Answer> answer);
  support::HttpReply replyTo(const support::HttpRequest& request);

  std::mutex mutex_;
  std::condition_variable answerSet_;
  std::optional<Answer> answer_;
  support::HttpServer server_;
};

}  // namespace abuse
