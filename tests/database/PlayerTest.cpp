/*
 * Checks what the started database stores and returns about the player: balances, badges,
 * preferences, identity, settings cells, dates and counters. Most tests write through the setters
 * and read back through the getters or plain SQL, with values chosen so that a mixed-up column or
 * row shows. The rest pin down what a call returns, and what it leaves untouched, when a row is
 * missing, an argument is refused or an update fails.
 */
#include "Fixture.h"

namespace {

using testing::ElementsAre;
using Player = StartedDatabase;

TEST_F(Player, EachBalanceHasItsOwnColumn) {
  // Row 0 comes before the player's own, so code that simply took the first row would read or
  // change this one. Its 99 coins and empty badge columns must survive.
  sql("INSERT INTO UserData (rowid, Guid, Coins) VALUES (0, 'someone else', 99)");
  EXPECT_TRUE(db.setUserCoins(-21) && db.setUserHints(22) && db.setUserArrows(23) && db.setUserBombs(24) &&
              db.setUserRockets(25) && db.setUserWheels(26) && db.setUserBookViews(27) && db.setUserPoints(28) &&
              db.setAdsEnabled(false) && db.setCurrentBadge(29) && db.setCurrentBadgeDays(30) &&
              db.setPrevDoubleRewards(true));

  _UserDetails details;
  bool doubled = false;
  EXPECT_TRUE(db.getUserDetails(details) && db.getPrevDoubleRewards(doubled));
  // The values run from 21 to 30 in the order of the setters, apart from the 0 for disabled ads,
  // so two swapped columns cannot cancel out. The coins are negative to show that the sign is
  // kept.
  EXPECT_EQ(details, (_UserDetails{-21, 22, 23, 24, 25, 26, 27, 28, 0, 29, 30}));
  EXPECT_TRUE(doubled);

  EXPECT_TRUE(db.setCurrentBadgeAndDays(2, 3));
  EXPECT_EQ(sql("SELECT Coins, CurrentBadge, CurrentBadgeDays, PrevDoubleRewards FROM UserData"), "99|||1; -21|2|3|1");
}

TEST_F(Player, RestoringDetailsMarksEarlierBadgesEarned) {
  ASSERT_TRUE(db.setUserWheels(9));
  // The arguments come in another order than the fields of the details: the coins are the fifth
  // argument, 15, but the first field. Wheels are not among them, so the 9 set before must remain.
  EXPECT_TRUE(db.setUserDetails(11, 12, 13, 14, 15, 16, 0, 3, 4));

  _UserDetails details;
  std::vector<_BadgeData> badges;
  EXPECT_TRUE(db.getUserDetails(details) && db.getAllBadgeData(badges));
  EXPECT_EQ(details, (_UserDetails{15, 11, 12, 13, 14, 9, 0, 16, 0, 3, 4}));
  // With badge 3 current at 4 days, badges 1 and 2 get their full 5 and 10 days and both flags,
  // badge 3 gets 4 of its 15 days and only the first flag, and badge 4 is untouched. Its NULL
  // image reads as an empty string.
  EXPECT_THAT(
      badges,
      ElementsAre(_BadgeData{1, 5, 5, 1, 1, "Reed", "reed.png"}, _BadgeData{2, 10, 10, 1, 1, "Fern", "fern.png"},
                  _BadgeData{3, 15, 4, 1, 0, "Pine", "pine.png"}, _BadgeData{4, 20, 0, 0, 0, "Oak", ""}));
}

TEST_F(Player, ARestoreWhoseBalancesFailSaysSoAndMarksNoBadge) {
  const std::string badges = sql("SELECT CurrentDays FROM Badges");
  refuseUpdates("UserData");
  // The balances are refused by the trigger, so the badges before badge 2 must not be marked
  // either.
  EXPECT_FALSE(db.setUserDetails(1, 1, 1, 1, 1, 1, 1, 2, 4));
  EXPECT_EQ(sql("SELECT CurrentDays FROM Badges"), badges);
}

TEST_F(Player, AMissingBadgeLeavesTheRecordAlone) {
  _BadgeData badge;
  // The lookup of badge 99 comes last and finds no row. It still succeeds, and the record keeps
  // what was read for badge 2. An empty table, by contrast, makes reading all badges fail.
  EXPECT_TRUE(db.setBadgeData(2, 0, 7) && db.getBadgeData(2, badge) && db.getBadgeData(99, badge));
  EXPECT_EQ(badge, (_BadgeData{2, 10, 7, 1, 0, "Fern", "fern.png"}));

  std::vector<_BadgeData> badges;
  sql("DELETE FROM Badges");
  EXPECT_FALSE(db.getAllBadgeData(badges));
}

TEST_F(Player, PreferencesAreStoredTogetherOrOneByOne) {
  const auto stored = [&] {
    bool sound = false, music = false, notif = false;
    std::string language;
    EXPECT_TRUE(db.getUserPreference(sound, music, notif, language));
    return std::tuple(sound, music, notif, language);
  };
  EXPECT_TRUE(db.setUserAllPreference(false, true, false, "fr"));
  EXPECT_EQ(stored(), std::tuple(false, true, false, "fr"));
  // Sound and music swap their values while the notifications and the language stay, which shows
  // that a single setter writes only its own column.
  EXPECT_TRUE(db.setUserSoundPreference(true) && db.setUserMusicPreference(false));
  EXPECT_EQ(stored(), std::tuple(true, false, false, "fr"));
  EXPECT_TRUE(db.setUserNotifPreference(true) && db.setUserLangPreference("en_us"));
  EXPECT_EQ(stored(), std::tuple(true, false, true, "en_us"));
}

TEST_F(Player, IdentityIsStoredAsGivenButNeverEmptied) {
  // The quote would end a string literal if the name were pasted into the statement. It has to
  // come back unchanged.
  const std::string name = "Zoë'; DROP TABLE User; --";
  EXPECT_TRUE(db.setUserNameEmail(name, "z@example.org") && db.setUserToken("token"));
  // Joined by ||, the calls go on as long as they return false, so all four are tried. A name or
  // an email alone is refused as a pair, and the stored ones remain.
  EXPECT_FALSE(db.setUserToken("") || db.setUserFBID("") || db.setUserNameEmail("Ann", "") ||
               db.setUserNameEmail("", "a@example.org"));

  EXPECT_EQ(sql("SELECT Name, Email, Token, Fbid FROM User"), name + "|z@example.org|token|0");
  EXPECT_EQ(db.getUserToken(), "token");
}

TEST_F(Player, TheCacheMovesOnWhenItsWriteFails) {
  refuseUpdates("User");
  // The write is refused and reported as failed, yet the getter returns the new login type, so the
  // remembered value can be ahead of the stored one.
  EXPECT_FALSE(db.setLoginType(kLoginGuest));
  EXPECT_EQ(db.getLoginType(), kLoginGuest);
}

TEST_F(Player, SettingsCellsAreAddressedByRowAndColumn) {
  // Ten cells are written and the eleventh entry is ignored, while a list that is too short is
  // refused.
  std::vector<std::string> cells{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "unused"};
  EXPECT_TRUE(db.setAllSettingsState(cells, 1) && db.setSettingsState("B", 1, 2) &&
              db.setProperties(1, 10, "J", 3, "C"));
  EXPECT_FALSE(db.setAllSettingsState({"too", "few"}, 1));

  cells = {"kept"};
  std::string first, second;
  // Rows and columns count from 1. Reading all cells appends to the vector, which is why `kept`
  // stays in front. The pair is asked for as column 2, then column 1, so row 2 gives `row` before
  // `other`.
  EXPECT_TRUE(db.getAllSettingsState(cells, 1) && db.getProperties(2, 2, first, 1, second));
  EXPECT_THAT(cells, ElementsAre("kept", "a", "B", "C", "d", "e", "f", "g", "h", "i", "J"));
  EXPECT_EQ(first + " " + second, "row other");
}

TEST_F(Player, AMissingSettingsRowIsNoErrorButAMissingColumnIs) {
  std::string value = "preset";
  EXPECT_TRUE(db.getSettingsState(value, 9, 1) && db.setSettingsState("lost", 9, 1));
  EXPECT_EQ(loggedErrors(), 0);
  // There are ten columns, so 11 and -1 are both out of range. Both calls fail, though together
  // they add just one error to the log, and the value passed in is not changed.
  EXPECT_FALSE(db.getSettingsState(value, 1, 11) || db.setSettingsState("lost", 1, -1));
  EXPECT_EQ(loggedErrors(), 1);
  EXPECT_EQ(value, "preset");
}

TEST_F(Player, DatesAndCountersReadBack) {
  int day = 0, month = 0, year = 0, invited = 0, stage = 0, count = 0;
  EXPECT_TRUE(db.setLastInviteAction(6) && db.setSurfaceData(kSurfaceSocialConnect, 2, 8));
  EXPECT_TRUE(db.getInstallDate(day, month, year) && db.getLastInviteAction(invited) &&
              db.getSurfaceData(kSurfaceSocialConnect, stage, count));
  // No packaged row has the number 7, so the call fails. The stage and count read just before must
  // still be 2 and 8 in the next check.
  EXPECT_FALSE(db.getSurfaceData(_enumSurfaceDialog{7}, stage, count));
  EXPECT_THAT((std::array{day, month, year, invited, stage, count}), ElementsAre(15, 3, 2022, 6, 2, 8));
}

}  // namespace
