#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/services/Singleton.h"
#include "engine/net/Http.h"

// The one place where the game speaks HTTP. A request that gets no whole answer, or a 404, is sent again at once: twice
// to its own host, twice to content mirror A and three times to mirror B. Any other answer goes to its handler.
class WebRequest : Singleton<WebRequest> {
 public:
  class IResponseHandler {
   public:
    virtual ~IResponseHandler() = default;

    // `url` is that of the attempt that was answered.
    virtual void HandleWebResponse(const std::string& url, unsigned statusCode, const std::vector<char>& body) = 0;

    // The last attempt has failed too.
    virtual void OnGivenUp() {}
  };

  // May be null. A request keeps its handler alive until it is over, however it ends.
  using Handler = std::shared_ptr<IResponseHandler>;

  // Never asked: an upload always goes out as JSON, so callers pass null.
  class ISetHeaderHandler;

  static WebRequest* GetInstance() { return instance(); }

  // Each gives the id of the new request, never 0.
  static unsigned Get(const std::string& headerLine, const std::string& url, Handler handler);
  static unsigned Post(const std::string& url, const std::vector<char>& body, Handler handler, ISetHeaderHandler*);
  static unsigned Put(const std::string& url, const std::vector<char>& body, Handler handler, ISetHeaderHandler*);

  // A request always runs to its end.
  static void CancelRequest(unsigned) {}

 private:
  friend Singleton;

  struct Pending {
    engine::http::Request request;
    Handler handler;
    int failedAttempts = 0;
  };

  WebRequest() = default;

  unsigned start(engine::http::Request request, Handler handler);
  void RetryRequest(unsigned id);
  void onHttpRequestCompleted(unsigned id, const engine::http::Response& response);

  unsigned nLastRequestId = 1;
  std::map<unsigned, Pending> retryTable;
};
