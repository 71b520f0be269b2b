#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace support {

struct HttpRequest {
  std::string method;
  std::string path;
  std::string head;  // the request line and the header lines, as sent
  std::string body;
};

struct HttpReply {
  enum class Delivery {
    kWhole,
    kCutOff,   // promises the whole body and closes after half of it
    kHangUp,   // closes without a word
    kSilence,  // keeps the connection and never answers
  };

  int status = 200;
  std::string body;
  std::string headerLine;  // one more header, such as "Location: /elsewhere"
  Delivery delivery = Delivery::kWhole;
};

// A real HTTP server on a free port of the loopback interface, which answers as the test tells it to.
//
//   HttpServer server({{.status = 404}, {.body = picture}});
//   ServerAddresses::pointAllAt(server.url());
class HttpServer {
 public:
  using Handler = std::function<HttpReply(const HttpRequest&)>;  // runs on the server's thread

  explicit HttpServer(std::vector<HttpReply> script = {{.status = 404}});
  ~HttpServer();

  // The replies to the coming requests, in order; the last one repeats.
  void script(std::vector<HttpReply> replies);
  void handle(Handler handler);

  // Answers with the files below `folder`, which ends with "/", and 404 where there is none.
  void serveFolder(const std::string& folder);

  const std::string& url() const { return url_; }  // without a closing "/"
  std::vector<HttpRequest> requests() const;
  std::vector<std::string> paths() const;

 private:
  void acceptConnections();
  void answer(int connection);

  int listener_;
  std::string url_;
  std::vector<int> silentConnections_;
  mutable std::mutex mutex_;
  Handler handler_;
  std::vector<HttpRequest> requests_;
  std::thread thread_;
};

// Completes every request in flight and those that follow from it, without stepping a frame.
void finishRequests();

}  // namespace support
