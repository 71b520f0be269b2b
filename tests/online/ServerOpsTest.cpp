/*
 * Runs the network operations against a local HTTP server and checks both sides: the request that
 * the server received and the notice that the receiver wrote down. One test pins path, method,
 * kind and id of each start function, one maps kinds of answers to the final status, and one
 * cancels an operation under way. finishRequests has to come between the start and the checks, as
 * the outcome is there only after it.
 */
#include <gmock/gmock.h>

#include "online/NetworkServer.h"
#include "online/Receiver.h"
#include "online/ServerAddresses.h"
#include "online/ServerOps.h"
#include "support/HttpServer.h"

using support::finishRequests;
using testing::ElementsAre;

namespace {

class ServerOps : public testing::Test {
 protected:
  ServerOps() { ServerAddresses::pointAllAt(server.url()); }

  support::HttpServer server{{{.body = "{}"}}};
  Receiver receiver;
};

TEST_F(ServerOps, EachGoesToItsOwnPathWithTheCallersBytes) {
  using Server = NetworkServer;
  using Start = std::function<unsigned(const Server::Body&, IRequestCallBack*, const void*)>;
  // The start function, the kind that the operation must report, and the request line. The two PUT
  // operations take an id first, which becomes the last part of the path.
  const std::tuple<Start, int, std::string> operations[] = {
      {Server::Login, 0, "POST /login"},
      {Server::SublevelStarted, 1, "POST /userlevel"},
      {std::bind_front(Server::SublevelCompleted, "17"), 2, "PUT /userlevel/17"},
      {Server::SetUserPreference, 3, "POST /userpref"},
      {Server::SetUserIAPData, 4, "POST /setuseriapdata"},
      {Server::CheckDailyPuzzleData, 7, "POST /getdailypuzzle"},
      {Server::DailyPuzzleStarted, 8, "POST /userdailypuzzle"},
      {std::bind_front(Server::DailyPuzzleCompleted, "d5"), 9, "PUT /userdailypuzzle/d5"},
      {Server::GetUserCommands, 10, "POST /usergetcmd"},
      {Server::MarkUserCommands, 11, "POST /usermarkcmd"},
      {Server::GetGlobalCommands, 12, "POST /glgetcmd"},
      {Server::SetUserNTokenData, 13, "POST /userntoken"},
      {Server::SendUserPrefLang, 14, "POST /userreqlang"},
      {Server::SendUserReferGrant, 15, "POST /refergrant"},
      {Server::GetSettingsFromServer, 16, "POST /getsettings"},
      {Server::SetUserQuestsData, 17, "POST /setuserquestsdata"},
  };
  // The first operation here must get id 2 and each later one the next number, so an extra
  // operation started in between would shift the rest.
  unsigned nextId = 2;
  for (const auto& [start, kind, route] : operations) {
    // The address of route serves as the context: it differs in each round, so a context left over
    // from an earlier operation would show.
    EXPECT_EQ(start({'h', 'i'}, &receiver, &route), nextId++);
    finishRequests();

    const support::HttpRequest request = server.requests().back();
    EXPECT_EQ(request.method + " " + request.path, route);
    EXPECT_EQ(request.body, "hi");
    // The line breaks on both sides make this match the whole header line and not a part of a
    // longer one.
    EXPECT_THAT(request.head, testing::HasSubstr("\r\nContent-Type:application/json\r\n"));
    EXPECT_EQ(receiver.keptOperation->GetKind(), kind);
    EXPECT_EQ(receiver.lastContext, &route);
  }
}

TEST_F(ServerOps, EveryAnswerEndsTheOperationOnceAndFreesIt) {
  // Nesting this deep must be refused, even when each bracket is closed. The same brackets inside
  // a text are harmless and must pass, also after an escaped quote, which does not end the text.
  const std::string deep = std::string(200'000, '[');
  const struct {
    support::HttpReply reply;
    std::string heard;
    // The one scripted reply answers repeated requests as well. A 404 is asked for seven times
    // before the operation gives up, while a 500 ends it after the first.
    std::size_t attempts = 1;
  } cases[] = {
      {{.body = "{}"}, "status 1"},
      {{.body = R"({"error_code": 5})"}, "status 1"},
      {{.body = R"({"brackets in a text": "\")" + deep + "\"}"}, "status 1"},
      {{.body = R"({"a": 1e999, "b": 0.00000000001e-2147483639, "c": -1.5E+10})"}, "status 1"},
      {{.status = 400, .body = "{}"}, "status 2"},
      {{.body = R"({"error_code": ""})"}, "abandoned, status 0"},
      {{.status = 500, .body = "{}"}, "abandoned, status 0"},
      {{.status = 404}, "abandoned, status 0", 7},
      {{.body = ""}, "abandoned, status 4"},
      {{.body = "[]"}, "abandoned, status 4"},
      {{.body = "<html>"}, "abandoned, status 4"},
      {{.body = R"({"a": "\)"}, "abandoned, status 4"},
      {{.body = deep}, "abandoned, status 4"},
      {{.body = "{\"a\":" + deep + std::string(deep.size(), ']') + "}"}, "abandoned, status 4"},
  };
  for (const auto& [reply, heard, attempts] : cases) {
    SCOPED_TRACE(reply.body.substr(0, 40));
    const std::size_t before = server.requests().size();
    server.script({reply});
    NetworkServer::Login({}, &receiver, nullptr);
    finishRequests();

    // Taking the list leaves an empty one for the next case, and ElementsAre with one entry fails
    // if an operation reports twice.
    EXPECT_THAT(std::exchange(receiver.heard, {}), ElementsAre(heard));
    EXPECT_EQ(server.requests().size() - before, attempts);
    // The receiver's pointer must be the last one, so that the operation is freed when the
    // receiver lets go of it.
    EXPECT_EQ(receiver.keptOperation.use_count(), 1);
  }
}

TEST_F(ServerOps, AnAnswerAfterCancellingIsIgnored) {
  // Built directly, because the test needs the operation itself to cancel it. It has to be in a
  // shared_ptr, since the receiver calls shared_from_this.
  const auto login = std::make_shared<LoginOp>(NetworkServer::Body(), &receiver, nullptr);
  login->Execute();
  login->Cancel();
  login->Cancel();
  finishRequests();

  // Two cancels and a late answer give a single notice.
  EXPECT_THAT(receiver.heard, ElementsAre("status 5"));
  EXPECT_EQ(login->GetStatus(), BaseNetworkOp::kCancelled);
}

}  // namespace
