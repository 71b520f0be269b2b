/*
 * Gives tests of server replies a running game, a local HTTP server and ready JSON texts. A test
 * hands ask a start function and the members of a reply; ask scripts the reply, starts the
 * operation and sees it through, so the effects can be checked on the next line, through SQL or
 * the game's own objects. The texts are members without outer braces, so that they can be joined
 * with commas or damaged before ask wraps them.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/services/ProcessingManager.h"
#include "online/NetworkServer.h"
#include "online/ServerAddresses.h"
#include "screens/FTUELaunchView.h"
#include "support/Database.h"
#include "support/HttpServer.h"
#include "support/Player.h"

using support::sql;

// Everything that a reply can say about the player. No two numbers of a block are alike, so that a swap shows.
inline const std::string kPlayerState = R"("update": {
  "fbid": "551", "name": "Zoë", "email": "zoe@example.com",
  "IAP": {"hints": "11", "arrows": "8999", "bombs": "13", "rockets": "14", "coins": "15", "points": "16",
          "enableads": "0", "currbadge": "2", "currbadgedays": "3"},
  "Pref": {"music": "0", "lang": "en_us"},
  "levelData": [{"sublevel_id": "1", "details": {
    "childlevel_id": ["1", "2"], "hint_used": ["4", "0"], "arrow_used": ["5", "0"], "bomb_used": ["6", "0"],
    "rocket_used": ["7", "0"], "coin_used": ["8", "0"], "gained_points": ["9", "0"], "stars_won": ["3", "0"],
    "starton": ["5", "5"], "completedon": ["7", "5"]}}],
  "quests": {"quest1": {"id": "3", "qtype": "2", "atype": "5", "target": "9", "progress": "4", "date": "1-6-2024",
                        "lastdate": "14-6-2024", "iteration": "7"},
             "quest16": {"id": "7", "qtype": "2", "atype": "4", "target": "40", "progress": null, "date": null,
                         "lastdate": null, "iteration": "1"}}})";

inline const std::string kCommands = R"("commands": [
  {"type": "userCmd", "cmdId": 1, "cmdType": "4", "quantity": "25", "reason": "refer", "executeon": "now",
   "data": { "a" : [ 1, 2.5 ] }},
  {"type": "userCmd", "cmdId": 2, "cmdType": "3", "quantity": "0", "reason": "", "executeon": "", "data": null},
  {"type": "globalCmd", "cmdId": 3, "cmdType": "201", "quantity": "0", "reason": "", "executeon": "",
   "data": {"level": "1", "sublevel": "12", "word": "tarn", "listofwords": "ant,art", "numofrows": "4",
            "numofcols": "5", "numberofwords": "2"}}])";

// Changes only the first occurrence. If from is not in the text, find returns npos and replace
// throws std::out_of_range, so a misspelt case fails instead of testing an unchanged reply.
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

// A guest in the running game on 15 June 2024, and a game server that says what the test wants it to.
class GameServer : public testing::Test {
 protected:
  // The body runs after player and server are built, so the server's address is known by then.
  GameServer() { ServerAddresses::pointAllAt(server.url()); }

  // Start is whatever can be called with a body, a receiver and a context, which lets
  // std::bind_front fill in an id first. Empty members send the reply {}.
  template <class Start>
  void ask(Start start, IRequestCallBack* receiver, const std::string& members, const void* context = nullptr,
           int status = 200) {
    server.script({{.status = status, .body = "{" + members + "}"}});
    start(NetworkServer::Body(), receiver, context);
    support::finishRequests();
  }

  FTUELaunchController* launchController() { return &player.view<FTUELaunchView>(kViewFTUELaunch).controller(); }
  static bool runCommands() { return ProcessingManager::getInstance()->ProcessCommands(); }
  // Reads the stored balance, not the one that the game holds in memory.
  static int coins() { return std::stoi(sql("SELECT Coins FROM UserData")); }

  support::Player player;
  support::HttpServer server;
};
