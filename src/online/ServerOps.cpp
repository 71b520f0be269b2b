/*
 * Turns the kind of an operation into a request, and reads commands and the login answer out of
 * the reply. Execute finds the route of its kind, joins base address, path and id, and sends the
 * body with the operation itself as the handler. The readers work on GetReply(), so they have
 * something to read only after a reply has come in.
 */
#include "online/ServerOps.h"

#include <algorithm>

namespace {

struct Route {
  typeNetworkOperations kind;
  const char* name;
  decltype(&WebRequest::Post) send;
  const char* path;
};

// Each kind used for a JsonOp needs a row, because routeOf uses the result of its search without a
// test. The paths that end with "/" are completed by an id: "userlevel/" with "12" gives
// "userlevel/12".
constexpr Route kRoutes[] = {
    {kOpLogin, "Login", WebRequest::Post, "login"},
    {kOpSublevelStart, "SublevelStart", WebRequest::Post, "userlevel"},
    {kOpSublevelComplete, "SublevelComplete", WebRequest::Put, "userlevel/"},
    {kOpSetUserPreference, "SetUserPref", WebRequest::Post, "userpref"},
    {kOpSetUserIAPData, "SetUserIAPData", WebRequest::Post, "setuseriapdata"},
    {kOpGetDailyPuzzleData, "GetDailyPuzzle", WebRequest::Post, "getdailypuzzle"},
    {kOpDailyPuzzleStart, "DailyPuzzleStart", WebRequest::Post, "userdailypuzzle"},
    {kOpDailyPuzzleComplete, "DailyPuzzleComplete", WebRequest::Put, "userdailypuzzle/"},
    {kOpGetUserCommands, "GetUserCmds", WebRequest::Post, "usergetcmd"},
    {kOpMarkUserCommands, "MarkUserCmd", WebRequest::Post, "usermarkcmd"},
    {kOpGetGlobalCommands, "GetGlobalCmds", WebRequest::Post, "glgetcmd"},
    {kOpSetUserNToken, "SetUserNToken", WebRequest::Post, "userntoken"},
    {kOpSendUserPrefLang, "SendUserPrefLang", WebRequest::Post, "userreqlang"},
    {kOpSendUserReferGrant, "SendUserReferGrant", WebRequest::Post, "refergrant"},
    {kOpGetSettingsState, "GetSettingsState", WebRequest::Post, "getsettings"},
    {kOpSendUserQuestsData, "SendUserQuestsData", WebRequest::Post, "setuserquestsdata"},
};

const Route& routeOf(typeNetworkOperations kind) { return *std::ranges::find(kRoutes, kind, &Route::kind); }

bool readCommand(JsonValue element, _UserGlobalCommand& command) {
  // The data is optional: when absent or null, command.data stays empty. Otherwise it is kept as
  // JSON text, which the command parses when it runs.
  const JsonValue data = element["data"];
  return take(element["cmdId"].integer(), command.cmdId) && take(element["cmdType"].decimal(), command.cmdType) &&
         take(element["quantity"].decimal(), command.quantity) && take(element["reason"].text(), command.reason) &&
         take(element["executeon"].text(), command.executeon) &&
         (!data.exists() || data.isNull() || take(data.compactJson(), command.data));
}

}  // namespace

JsonOp::JsonOp(typeNetworkOperations kind, std::vector<char> body, IRequestCallBack* callback, const void* context,
               std::string id)
    : BaseNetworkOp(callback, context, kJsonResponse, routeOf(kind).name, kind),
      body_(std::move(body)),
      strId(std::move(id)) {}

unsigned JsonOp::Execute() {
  const Route& route = routeOf(GetKind());
  // The request shares ownership of the operation, which must therefore be held by a shared_ptr
  // already.
  return nRequestId = route.send(GetBaseURL() + route.path + strId, body_, shared_from_this(), nullptr);
}

bool JsonOp::readCommands(const std::string& type, std::vector<_UserGlobalCommand>& commands) const {
  // The caller's vector may hold commands already, so only growth counts: 3 before and 3 after
  // gives false.
  const std::size_t before = commands.size();
  for (const JsonValue element : GetReply()["commands"].elements()) {
    _UserGlobalCommand command;
    if (element["type"].text() == type && readCommand(element, command)) commands.push_back(std::move(command));
  }
  return commands.size() > before;
}

LoginOp::ReturnType LoginOp::GetLoginReturnType() const {
  const JsonValue type = GetReply()["type"];
  // A type that is absent or not a string means a start with a gift, while a string without a
  // usable number becomes 0, which asks for nothing. "7" gives kRestore.
  return type.isString() ? ReturnType{type.decimal().value_or(0)} : kStartWithGift;
}
