// What LocalDBManager forwards for the player and the settings.

#include "database/LocalDBHelper.h"
#include "database/LocalDBManager.h"

// No guid goes along, because the query reads User without a WHERE and relies on the table holding
// one row. The result is false when there is no row, and the date should not be used then.
bool LocalDBManager::getInstallDate(int& day, int& month, int& year) {
  return statements().GetInstallDate(day, month, year);
}
bool LocalDBManager::getUserDetails(_UserDetails& details) { return statements().GetUserDetails(details); }
// This setter and those after it store a new total, not a change: with 1200 coins stored, passing
// 50 leaves 50, so the caller works out the sum first. strUserGuid picks the row, and a guid that
// matches none changes nothing.
bool LocalDBManager::setUserCoins(int coins) { return statements().SetUserCoins(strUserGuid, coins); }
bool LocalDBManager::setUserHints(int hints) { return statements().SetUserHints(strUserGuid, hints); }
// _UserDetails keeps an index under this name, so the number is a position in a sequence and not a
// stock to count down.
bool LocalDBManager::setUserArrows(int arrows) { return statements().SetUserArrows(strUserGuid, arrows); }
bool LocalDBManager::setUserBombs(int bombs) { return statements().SetUserBombs(strUserGuid, bombs); }
bool LocalDBManager::setUserRockets(int rockets) { return statements().SetUserRockets(strUserGuid, rockets); }
bool LocalDBManager::setUserWheels(int wheels) { return statements().SetUserWheels(strUserGuid, wheels); }
bool LocalDBManager::setUserBookViews(int bookViews) { return statements().SetUserBookViews(strUserGuid, bookViews); }
bool LocalDBManager::setUserPoints(int points) { return statements().SetUserPoints(strUserGuid, points); }
bool LocalDBManager::setAdsEnabled(bool enabled) { return statements().SetAdsEnabled(strUserGuid, enabled); }
bool LocalDBManager::setCurrentBadge(int badge) { return statements().SetCurrentBadge(strUserGuid, badge); }
bool LocalDBManager::setCurrentBadgeDays(int days) { return statements().SetCurrentBadgeDays(strUserGuid, days); }
// One UPDATE carries both columns, so the badge and its day count cannot part, as they could
// between two separate setters.
bool LocalDBManager::setCurrentBadgeAndDays(int badge, int days) {
  return statements().SetCurrentBadgeAndDays(strUserGuid, badge, days);
}
// Wheels and book views are not among the arguments and keep their stored values. Hints come first
// and coins fifth, all plain ints, so a swapped pair would still compile.
bool LocalDBManager::setUserDetails(int hints, int arrows, int bombs, int rockets, int coins, int points,
                                    int adsEnabled, int badge, int badgeDays) {
  // The hook ignores its argument, so onPlayerReplaced is called whichever value it is handed.
  return storeTogether([&] {
    // Once the action under way has ended, so that memory never holds what it may take back.
    afterAction([](bool) { onPlayerReplaced(); });
    // The result of this write is what the lambda returns to storeTogether.
    return statements().SetUserDetails(strUserGuid, hints, arrows, bombs, rockets, coins, points, adsEnabled, badge,
                                       badgeDays);
  });
}
bool LocalDBManager::getPrevDoubleRewards(bool& doubled) { return statements().GetPrevDoubleRewards(doubled); }
// Takes no guid, since the statement has no WHERE and sets the flag on whatever row UserData
// holds.
bool LocalDBManager::setPrevDoubleRewards(bool doubled) { return statements().SetPrevDoubleRewards(doubled); }
// Rows are appended to what the vector already holds, so passing a filled one again would list its
// badges twice.
bool LocalDBManager::getAllBadgeData(std::vector<_BadgeData>& badges) { return statements().GetAllBadgeData(badges); }
// The result says that the query completed, not that such a badge exists, so a caller with a
// doubtful id has to look at the badge it got back.
bool LocalDBManager::getBadgeData(int badgeId, _BadgeData& badge) { return statements().GetBadgeData(badgeId, badge); }
// Marks the badge as started too, whatever is passed: (3, 0, 2) leaves badge 3 started, not
// unlocked and at day 2.
bool LocalDBManager::setBadgeData(int badgeId, int unlocked, int currentDays) {
  return statements().SetBadgeData(badgeId, unlocked, currentDays);
}
bool LocalDBManager::getUserPreference(bool& sound, bool& music, bool& notif, std::string& language) {
  return statements().GetUserPreference(sound, music, notif, language);
}
bool LocalDBManager::setUserAllPreference(bool sound, bool music, bool notif, const std::string& language) {
  return statements().SetUserAllPreference(strUserGuid, sound, music, notif, language);
}
bool LocalDBManager::setUserSoundPreference(bool on) { return statements().SetUserSoundPreference(strUserGuid, on); }
bool LocalDBManager::setUserMusicPreference(bool on) { return statements().SetUserMusicPreference(strUserGuid, on); }
bool LocalDBManager::setUserNotifPreference(bool on) { return statements().SetUserNotifPreference(strUserGuid, on); }
bool LocalDBManager::setUserLangPreference(const std::string& language) {
  return statements().SetUserLangPreference(strUserGuid, language);
}

bool LocalDBManager::getLastInviteAction(int& day) { return statements().GetLastInviteAction(day); }
bool LocalDBManager::setLastInviteAction(int day) { return statements().SetLastInviteAction(day); }
bool LocalDBManager::getSurfaceData(_enumSurfaceDialog dialog, int& subType, int& count) {
  return statements().GetSurfaceData(dialog, subType, count);
}
bool LocalDBManager::setSurfaceData(_enumSurfaceDialog dialog, int subType, int count) {
  return statements().SetSurfaceData(dialog, subType, count);
}
// The text comes first here, then row and column, while getProperties starts with the row. Row and
// column are both ints, so the compiler does not notice if they change places.
bool LocalDBManager::getSettingsState(std::string& value, int rowId, int column) {
  return statements().GetSettingsState(value, rowId, column);
}
bool LocalDBManager::setSettingsState(const std::string& value, int rowId, int column) {
  return statements().SetSettingsState(value, rowId, column);
}
bool LocalDBManager::getProperties(int rowId, int firstColumn, std::string& first, int secondColumn,
                                   std::string& second) {
  return statements().GetProperties(rowId, firstColumn, first, secondColumn, second);
}
bool LocalDBManager::setProperties(int rowId, int firstColumn, const std::string& first, int secondColumn,
                                   const std::string& second) {
  return statements().SetProperties(rowId, firstColumn, first, secondColumn, second);
}
bool LocalDBManager::getAllSettingsState(std::vector<std::string>& values, int rowId) {
  return statements().GetAllSettingsState(values, rowId);
}
bool LocalDBManager::setAllSettingsState(const std::vector<std::string>& values, int rowId) {
  return statements().SetAllSettingsState(values, rowId);
}
