/*
 * Sends real requests through the HTTP client to small local servers and checks what comes back,
 * what the server saw and what counts as success. Most tests go through fetch, which sends one
 * request and keeps the stage turning until the client is idle. Offline mode and the proxy
 * variables belong to the whole process, so a test that changes them affects whatever runs after
 * it.
 */
#include <gmock/gmock.h>

#include "engine/net/Http.h"
#include "engine/scene/Stage.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "support/Folders.h"
#include "support/HttpServer.h"

namespace http = engine::http;
using support::HttpServer;
using Delivery = support::HttpReply::Delivery;

namespace {

http::Response fetch(const http::Request& request) {
  std::vector<http::Response> responses;
  http::send(request, [&](http::Response& response) { responses.push_back(response); });
  // send only starts the request. The callback runs during these turns, and frames of zero length
  // let it arrive without moving game time.
  while (http::isBusy()) {
    http::waitForActivity(std::chrono::milliseconds(100));
    engine::stage::advance(0);
  }
  EXPECT_EQ(responses.size(), 1);
  return responses.at(0);
}

TEST(Http, BodiesCrossIntactAndLoopbackNeedsNoProxy) {
  const HttpServer proxy;
  // With no exemption left in the environment, a client that obeyed http_proxy would go to the
  // wrong server, and the lookup of the first request below would fail.
  setenv("http_proxy", proxy.url().c_str(), true);
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  // The zero bytes come first, so code that treats the body as a C string would see it as empty.
  const std::string large = std::string(3'000'000, '\0') + "end";
  const HttpServer server({{.status = 500, .body = large}});

  const auto response = fetch({http::Method::kPut, server.url() + "/a", {"Colour:red"}, std::string("x\0y", 3)});

  EXPECT_TRUE(response.succeeded);
  // A status of 500 still counts as success: succeeded tells whether a whole answer arrived, not
  // what it said.
  EXPECT_EQ(response.status, 500);
  EXPECT_TRUE(std::ranges::equal(response.body, large));
  const support::HttpRequest sent = server.requests().at(0);
  EXPECT_EQ(sent.method, "PUT");
  EXPECT_EQ(sent.body, std::string("x\0y", 3));
  EXPECT_THAT(sent.head, testing::HasSubstr("\r\nColour:red\r\n"));
}

TEST(Http, AnAnswerThatIsNotWholeIsAFailure) {
  for (Delivery delivery : {Delivery::kCutOff, Delivery::kHangUp, Delivery::kSilence}) {
    const HttpServer server({{.body = "a picture", .delivery = delivery}});
    EXPECT_FALSE(fetch({.url = server.url(), .patience = std::chrono::seconds(1)}).succeeded);
  }
}

TEST(Http, FollowsRedirectsButNeverToALocalFile) {
  HttpServer server({{.status = 302, .headerLine = "Location: /moved"}, {.body = "here"}});
  EXPECT_THAT(fetch({.url = server.url()}).body, testing::ElementsAre('h', 'e', 'r', 'e'));

  server.script({{.status = 302, .headerLine = "Location: file:///etc/hostname"}});
  EXPECT_FALSE(fetch({.url = server.url()}).succeeded);
  EXPECT_FALSE(fetch({.url = "file:///etc/hostname"}).succeeded);
  EXPECT_FALSE(fetch({.url = ""}).succeeded);
}

TEST(Http, OfflineNothingGoesOutAndEveryRequestFailsInALaterPoll) {
  const HttpServer server({{.body = "here"}});
  http::setOffline(true);
  int failures = 0;
  // The callback sends again from within itself. Each new request must wait for the next poll, so
  // the count before polls 1, 2 and 3 is 0, 1 and 2; the third failure sends nothing more.
  std::function<void(http::Response&)> tryAgain = [&](const http::Response& response) {
    failures += !response.succeeded;
    if (failures < 3) http::send({.url = server.url()}, tryAgain);
  };
  http::send({.url = server.url()}, tryAgain);
  for (int poll = 1; poll <= 3; ++poll) {
    EXPECT_EQ(failures, poll - 1);
    http::poll();
  }
  EXPECT_EQ(failures, 3);
  EXPECT_FALSE(http::isBusy());

  http::setOffline(false);
  EXPECT_TRUE(fetch({.url = server.url()}).succeeded);
  // Exactly one request shows that those made offline were neither sent nor saved up for later.
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST(Http, AServerWithACertificateOfItsOwnMakingIsRefused) {
  const support::TemporaryFolder folder;
  engine::openLog(folder.path() + "log");
  // Port 0 lets the system choose a free port, which s_server prints in its ACCEPT line. One
  // connection or 60 seconds ends the server, so pclose, which waits for the command, cannot hang.
  const std::string serveOnce =
      "cd " + folder.path() +
      " && openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout key -out server.pem 2>errors"
      " && timeout 60 openssl s_server -key key -no_dhe -www -naccept 1 -accept 127.0.0.1:0 2>errors";
  const std::unique_ptr<FILE, int (*)(FILE*)> server(popen(serveOnce.c_str(), "r"), pclose);
  int port = 0;
  ASSERT_EQ(std::fscanf(server.get(), "ACCEPT 127.0.0.1:%d", &port), 1);

  EXPECT_FALSE(fetch({.url = "https://127.0.0.1:" + std::to_string(port)}).succeeded);
  // The logged reason tells a refused certificate from a connection that failed for some other
  // cause.
  EXPECT_THAT(*engine::files::read(folder.path() + "log"), testing::HasSubstr("peer certificate"));
}

}  // namespace
