/*
 * Keeps the game server's commands in two tables of the same shape, one for this player and one
 * for all players, and writes new word data into a collection. A command is inserted as pending,
 * handed out by the Get call while it stays pending, and then marked as completed, which keeps its
 * row. The statement builders take the table's name, so both kinds of command share the same SQL.
 */
#include "database/LocalDBHelper.h"
#include "database/TextFields.h"

using namespace database;

namespace {

const std::string kUserCommands = "UserCommands";
const std::string kGlobalCommands = "GlobalCommands";
// One list serves both reading and inserting, so storeIn and insertPending must name the fields in
// this order.
const std::string kColumns = "Id, Type, Quantity, Data, Reason, Executeon";

Statement selectPending(const std::string& table) {
  return {"SELECT " + kColumns + " FROM " + table + " WHERE Completed = 0"};
}

// The reader keeps a reference to the map, which must outlive it. A command whose id is already in
// the map replaces the earlier entry.
RowReader storeIn(std::map<int, _UserGlobalCommand>& commands) {
  return [&](Row& row) {
    _UserGlobalCommand command;
    row.into(command.cmdId, command.cmdType, command.quantity, command.data, command.reason, command.executeon);
    commands[command.cmdId] = command;
  };
}

// Ignores the Completed flag, so a command that was already carried out still counts as known.
Statement selectId(const std::string& table, int commandId) {
  return {"SELECT Id FROM " + table + " WHERE Id = ?", {commandId}};
}

Statement insertPending(const std::string& table, const _UserGlobalCommand& command) {
  return {"INSERT INTO " + table + " (" + kColumns + ", Completed) VALUES (?, ?, ?, ?, ?, ?, 0)",
          {command.cmdId, command.cmdType, command.quantity, command.data, command.reason, command.executeon}};
}

Statement markExecuted(const std::string& table, const _UserGlobalCommand& command) {
  return {"UPDATE " + table + " SET Completed = 1 WHERE Id = ?", {command.cmdId}};
}

}  // namespace

// False both when nothing is pending and when the query fails before its first row.
bool LocalDBHelper::GetUserCommandFromDB(std::map<int, _UserGlobalCommand>& commands) {
  return read(selectPending(kUserCommands), storeIn(commands)).foundRow();
}

bool LocalDBHelper::CheckUserCommandExist(int commandId) {
  return read(selectId(kUserCommands, commandId), {}).foundRow();
}

bool LocalDBHelper::InsertUserCommand(const _UserGlobalCommand& command) {
  return UpdateDBData({insertPending(kUserCommands, command)});
}

bool LocalDBHelper::SetUserCommandComplete(const _UserGlobalCommand& command) {
  return UpdateDBData({markExecuted(kUserCommands, command)});
}

bool LocalDBHelper::GetGlobalCommandFromDB(std::map<int, _UserGlobalCommand>& commands) {
  return read(selectPending(kGlobalCommands), storeIn(commands)).foundRow();
}

bool LocalDBHelper::CheckGlobalCommandExist(int commandId) {
  return read(selectId(kGlobalCommands, commandId), {}).foundRow();
}

bool LocalDBHelper::InsertGlobalCommand(const _UserGlobalCommand& command) {
  return UpdateDBData({insertPending(kGlobalCommands, command)});
}

bool LocalDBHelper::SetGlobalCommandComplete(const _UserGlobalCommand& command) {
  return UpdateDBData({markExecuted(kGlobalCommands, command)});
}

// The id is text in the record but is bound as a number, so "12" matches Sublevelid 12. The
// record's level is not used.
bool LocalDBHelper::ModifySublevelData(const _SublevelGameData& words) {
  return write(
      "UPDATE WordData SET Word = ?, ListOfWords = ?, NumOfRows = ?, NumOfColumns = ?, NumOfWords = ? "
      "WHERE Sublevelid = ?",
      {words.word, words.listOfWords, words.numOfRows, words.numOfCols, words.numberOfWords,
       leadingInteger(words.sublevel)});
}
