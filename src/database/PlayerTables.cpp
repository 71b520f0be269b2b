/*
 * Builds and runs the SQL for the player's own tables: User for identity, UserData for balances,
 * UserPref for preferences, and Badges for badge progress. Setters put their arguments into
 * Statements as bound values and hand them to UpdateDBData, write or writeEach; getters pass a
 * query to read or readInto, which fill the caller's variables column by column. InitializeLocalDB
 * puts one row into each of the first three tables under a shared guid, so getters read them
 * without a WHERE, while setters that take a guid match it. Badges are addressed by Id alone.
 */
#include "database/LocalDBHelper.h"

using namespace database;

namespace {

// Used only when UserData is empty, so a new value here does not reach players who already have
// their row.
constexpr int kFirstCoins = 1200;
constexpr int kFirstHints = 10;

// The three rows are addressed by one guid, so a late row takes it from those that are there.
Statement firstRow(const std::string& table, const std::string& guid, const std::string& columns,
                   std::vector<Value> values) {
  // An INSERT from a SELECT can carry a WHERE, which makes a repeated call harmless: once the
  // table has a row, nothing is inserted. The coalesce takes the first guid it finds in User,
  // UserData or UserPref, and falls back on the one given only if none has any.
  const std::string sql =
      "INSERT INTO " + table + " (" + columns + ", Guid) SELECT " + placeholders(values.size()) +
      ", coalesce((SELECT Guid FROM User), (SELECT Guid FROM UserData), (SELECT Guid FROM UserPref), ?)"
      " WHERE NOT EXISTS (SELECT 1 FROM " +
      table + ")";
  // The guid's mark is the last in the text, after those of the values, so it must be bound last.
  values.emplace_back(guid);
  return {sql, values};
}

// Names of tables and columns cannot be bound, so they are joined into the text and must be
// literals from this code, never outside input. The value and the guid are bound, in the order of
// their marks.
Statement setOwn(const std::string& table, const std::string& column, const Value& value, const std::string& guid) {
  return {"UPDATE " + table + " SET " + column + " = ? WHERE Guid = ?", {value, guid}};
}

// readBadge takes these columns by position, so a change in their order has to be made in both
// places.
const std::string kSelectBadges = "SELECT Id, Name, Image, UnlockDays, CurrentDays, Started, Unlocked FROM Badges";

// Follows the order of the SELECT, where name and image come second and third, and not the order
// of the fields in _BadgeData, where they are last.
void readBadge(Row& row, _BadgeData& badge) {
  row.into(badge.id, badge.name, badge.image, badge.unlockDays, badge.currentDays, badge.started, badge.unlocked);
}

}  // namespace

// One missing row is enough: with rows in User and UserData but none in UserPref, the query gives
// 1 AND 1 AND 0, which is 0, and the method returns true. The flag starts as true, so a read that
// leaves it alone is not taken for missing rows.
bool LocalDBHelper::AreFirstRowsMissing() {
  bool allPresent = true;
  readInto(
      {"SELECT EXISTS (SELECT 1 FROM User) AND EXISTS (SELECT 1 FROM UserData) AND EXISTS (SELECT 1 FROM UserPref)"},
      allPresent);
  return !allPresent;
}

// Can be called on a partly filled database. If only UserData has a row, with guid A, and the call
// brings guid B, then User and UserPref are added with A and the balances stay as they are.
bool LocalDBHelper::InitializeLocalDB(const std::string& guid, _enumOSType osType, int day, int month, int year) {
  const Statement user = firstRow("User", guid, "Fbid, Token, OsType, IDay, IMonth, IYear, Name, Email",
                                  {"0", "", osType, day, month, year, "Default", "Default"});
  // Twelve columns and twelve values, matched by position: 1200 coins, 10 hints, ads on, badge 1,
  // and zero for the other eight.
  const Statement balances = firstRow("UserData", guid,
                                      "Coins, Hints, EnableAds, CurrentBadge, CurrentBadgeDays, "
                                      "Arrows, Bombs, Rockets, Wheels, Points, BookViews, PrevDoubleRewards",
                                      {kFirstCoins, kFirstHints, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0});
  const Statement preferences = firstRow("UserPref", guid, "Sound, Music, Notif, Language", {1, 1, 1, "en_us"});

  // User goes first, so that on an empty database the later two find its guid already stored.
  return UpdateDBData({user, balances, preferences});
}

// The parameters run name, email, token, but the query gives the token before the name. All are
// strings, so the arguments to readInto must keep to the columns' order, or values would silently
// land in the wrong variable.
bool LocalDBHelper::GetDBUserInfo(std::string& guid, std::string& fbid, std::string& name, std::string& email,
                                  std::string& token, _enumClientLoginType& loginType) {
  return readInto({"SELECT Guid, Fbid, Token, Name, Email, LoginType FROM User"}, guid, fbid, token, name, email,
                  loginType)
      .foundRow();
}

bool LocalDBHelper::SetLoginType(const std::string& guid, _enumClientLoginType loginType) {
  return UpdateDBData({setOwn("User", "LoginType", loginType, guid)});
}

bool LocalDBHelper::SetUserFBID(const std::string& guid, const std::string& fbid) {
  return UpdateDBData({setOwn("User", "Fbid", fbid, guid)});
}

bool LocalDBHelper::SetUserNameEmail(const std::string& guid, const std::string& name, const std::string& email) {
  return write("UPDATE User SET Name = ?, Email = ? WHERE Guid = ?", {name, email, guid});
}

bool LocalDBHelper::SetUserToken(const std::string& guid, const std::string& token) {
  return UpdateDBData({setOwn("User", "Token", token, guid)});
}

bool LocalDBHelper::GetInstallDate(int& day, int& month, int& year) {
  return readInto({"SELECT IDay, IMonth, IYear FROM User"}, day, month, year).foundRow();
}

bool LocalDBHelper::GetUserDetails(_UserDetails& details) {
  const Statement query{
      "SELECT Coins, Hints, Arrows, Bombs, Rockets, Wheels, BookViews, Points, EnableAds, CurrentBadge, "
      "CurrentBadgeDays FROM UserData"};
  // Matched by position with the eleven columns above; most targets are ints, so a slip would go
  // unnoticed.
  return readInto(query, details.coins, details.hints, details.arrows, details.bombs, details.rockets, details.wheels,
                  details.bookViews, details.points, details.adsEnabled, details.currentBadge, details.currentBadgeDays)
      .foundRow();
}

bool LocalDBHelper::SetUserCoins(const std::string& guid, int coins) {
  return UpdateDBData({setOwn("UserData", "Coins", coins, guid)});
}

bool LocalDBHelper::SetUserHints(const std::string& guid, int hints) {
  return UpdateDBData({setOwn("UserData", "Hints", hints, guid)});
}

bool LocalDBHelper::SetUserArrows(const std::string& guid, int arrows) {
  return UpdateDBData({setOwn("UserData", "Arrows", arrows, guid)});
}

bool LocalDBHelper::SetUserBombs(const std::string& guid, int bombs) {
  return UpdateDBData({setOwn("UserData", "Bombs", bombs, guid)});
}

bool LocalDBHelper::SetUserRockets(const std::string& guid, int rockets) {
  return UpdateDBData({setOwn("UserData", "Rockets", rockets, guid)});
}

bool LocalDBHelper::SetUserWheels(const std::string& guid, int wheels) {
  return UpdateDBData({setOwn("UserData", "Wheels", wheels, guid)});
}

bool LocalDBHelper::SetUserBookViews(const std::string& guid, int bookViews) {
  return UpdateDBData({setOwn("UserData", "BookViews", bookViews, guid)});
}

bool LocalDBHelper::SetUserPoints(const std::string& guid, int points) {
  return UpdateDBData({setOwn("UserData", "Points", points, guid)});
}

bool LocalDBHelper::SetAdsEnabled(const std::string& guid, bool enabled) {
  return UpdateDBData({setOwn("UserData", "EnableAds", enabled, guid)});
}

bool LocalDBHelper::SetCurrentBadge(const std::string& guid, int badge) {
  return UpdateDBData({setOwn("UserData", "CurrentBadge", badge, guid)});
}

bool LocalDBHelper::SetCurrentBadgeDays(const std::string& guid, int days) {
  return UpdateDBData({setOwn("UserData", "CurrentBadgeDays", days, guid)});
}

bool LocalDBHelper::SetCurrentBadgeAndDays(const std::string& guid, int badge, int days) {
  return write("UPDATE UserData SET CurrentBadge = ?, CurrentBadgeDays = ? WHERE Guid = ?", {badge, days, guid});
}

// Brings Badges into line with the new badge number. With badge 4 and 2 days, badges below 4
// become started and unlocked with their full days, and badge 4 becomes started at day 2 with its
// Unlocked flag untouched. Badges above 4 are not changed, so moving to a lower badge does not
// reset them.
bool LocalDBHelper::SetUserDetails(const std::string& guid, int hints, int arrows, int bombs, int rockets, int coins,
                                   int points, int adsEnabled, int badge, int badgeDays) {
  return writeEach({
      {"UPDATE UserData SET Hints = ?, Arrows = ?, Bombs = ?, Rockets = ?, Coins = ?, Points = ?, EnableAds = ?, "
       "CurrentBadge = ?, CurrentBadgeDays = ? WHERE Guid = ?",
       {hints, arrows, bombs, rockets, coins, points, adsEnabled, badge, badgeDays, guid}},
      {"UPDATE Badges SET Started = 1, CurrentDays = UnlockDays, Unlocked = 1 WHERE Id < ?", {badge}},
      {"UPDATE Badges SET Started = 1, CurrentDays = ? WHERE Id = ?", {badgeDays, badge}},
  });
}

bool LocalDBHelper::GetPrevDoubleRewards(bool& doubled) {
  return readInto({"SELECT PrevDoubleRewards FROM UserData"}, doubled).foundRow();
}

bool LocalDBHelper::SetPrevDoubleRewards(bool doubled) {
  return write("UPDATE UserData SET PrevDoubleRewards = ?", {doubled});
}

bool LocalDBHelper::GetAllBadgeData(std::vector<_BadgeData>& badges) {
  // emplace_back returns the new element, which is then filled in place.
  const auto append = [&](Row& row) { readBadge(row, badges.emplace_back()); };
  return read({kSelectBadges}, append).foundRow();
}

bool LocalDBHelper::GetBadgeData(int badgeId, _BadgeData& badge) {
  return read({kSelectBadges + " WHERE Id = ?", {badgeId}}, [&](Row& row) { readBadge(row, badge); }).completedQuery();
}

bool LocalDBHelper::SetBadgeData(int badgeId, int unlocked, int currentDays) {
  return write("UPDATE Badges SET Started = 1, Unlocked = ?, CurrentDays = ? WHERE Id = ?",
               {unlocked, currentDays, badgeId});
}

bool LocalDBHelper::GetUserPreference(bool& sound, bool& music, bool& notif, std::string& language) {
  return readInto({"SELECT Sound, Music, Notif, Language FROM UserPref"}, sound, music, notif, language).foundRow();
}

bool LocalDBHelper::SetUserAllPreference(const std::string& guid, bool sound, bool music, bool notif,
                                         const std::string& language) {
  return write("UPDATE UserPref SET Sound = ?, Music = ?, Notif = ?, Language = ? WHERE Guid = ?",
               {sound, music, notif, language, guid});
}

bool LocalDBHelper::SetUserSoundPreference(const std::string& guid, bool on) {
  return UpdateDBData({setOwn("UserPref", "Sound", on, guid)});
}

bool LocalDBHelper::SetUserMusicPreference(const std::string& guid, bool on) {
  return UpdateDBData({setOwn("UserPref", "Music", on, guid)});
}

bool LocalDBHelper::SetUserNotifPreference(const std::string& guid, bool on) {
  return UpdateDBData({setOwn("UserPref", "Notif", on, guid)});
}

bool LocalDBHelper::SetUserLangPreference(const std::string& guid, const std::string& language) {
  return UpdateDBData({setOwn("UserPref", "Language", language, guid)});
}
