/*
 * Feeds scripted replies to the game and checks what reaches the database, the managers in memory
 * and the screen. Logins, picture replies and daily puzzles each have their tests, most of them
 * tables of a reply and the state expected after it. The last test sends randomly damaged replies
 * through the same readers and checks only that the database keeps its rules. The cases of one
 * test share one player and one database, so a case that depends on the starting state first puts
 * it back.
 */
#include <random>
#include <regex>

#include "core/services/GlobalSettingManager.h"
#include "database/LocalDBManager.h"
#include "economy/EconomyManager.h"
#include "economy/QuestManager.h"
#include "gameplay/GameView.h"
#include "generation/GeneratePuzzleHelper.h"
#include "online/CommandsManagers.h"
#include "online/GameServer.h"
#include "online/ServerOps.h"
#include "support/Heard.h"

using support::Heard;

namespace {

class Replies : public GameServer {
 protected:
  void logIn(const std::string& members, int status = 200) {
    ask(NetworkServer::Login, launchController(), members, nullptr, status);
  }

  static void expectPlayerStateStored() {
    EXPECT_EQ(sql("SELECT Hints, Arrows, Bombs, Rockets, Coins, Points, EnableAds, CurrentBadge, CurrentBadgeDays "
                  "FROM UserData"),
              "11|8999|13|14|15|16|0|2|3");
    // The reply's Pref block names only music and lang, so Sound and Notif keep their 1.
    EXPECT_EQ(sql("SELECT Sound, Music, Notif, Language FROM UserPref"), "1|0|1|en_us");
    EXPECT_EQ(sql("SELECT HintsUsed, ArrowsUsed, BombsUsed, RocketsUsed, CoinsUsed, PointsWon, StarsWon, Started, "
                  "Completed FROM Childlevel WHERE Childlevelid <= 2"),
              "4|5|6|7|8|9|3|1|1; 0|0|0|0|0|0|0|1|0");

    EXPECT_FALSE(GlobalSettingManager::getInstance()->IsAdsEnabled());
    EXPECT_EQ(GeneratePuzzleHelper::getInstance()->GetCurrentPuzzleId(), 8999);
    // Shows that the balance in memory was restored too: counting up from 15 stores 16, while a
    // stale balance would store some other number. Calling this function therefore changes the
    // stored coins.
    EconomyManager::getInstance()->IncrementCoin();
    EXPECT_EQ(coins(), 16);
  }

  LocalDBManager& database = *LocalDBManager::getInstance();
  GameController& game = player.view<GameView>(kViewGame).controller();
};

TEST_F(Replies, TheLoginsTypeAndStatusDecideWhoIsLoggedInAndPaid) {
  // Types 2 and 4, a missing type and 8 log the player in, but only 2 and the missing one pay 200.
  // 4294967298 is 2 to the power of 32 plus 2, which would turn into 2 if it were cut to 32 bits,
  // so it must be refused. A status of 400 or an error_code in text refuses the login too.
  const struct {
    std::string members;
    int status, logins, gift;
  } cases[] = {
      {R"("type": "2")", 200, 1, 200}, {"", 200, 1, 200},
      {R"("type": "4")", 200, 1, 0},   {R"("type": "8")", 200, 1, 0},
      {R"("type": "3")", 200, 0, 0},   {R"("type": "4294967298")", 200, 0, 0},
      {R"("type": "2")", 400, 0, 0},   {R"("error_code": "banned")", 200, 0, 0},
  };
  for (const auto& [members, status, logins, gift] : cases) {
    // An earlier case may have left the player logged in, which would hide a login that failed.
    database.setLoginType(kLoginGuest);
    const int before = coins();
    const Heard<EventLoginSuccess> successes;

    logIn(members, status);
    // The gift is measured after a run of the commands, so that a payment queued by the login is
    // counted.
    runCommands();

    EXPECT_EQ(successes.size(), logins) << members;
    EXPECT_EQ(database.getLoginType(), logins ? kLoginSocial : kLoginGuest) << members;
    EXPECT_EQ(coins() - before, gift) << members;
  }
}

TEST_F(Replies, ALoginRestoresTheSavedStateForTheSamePlayerOrANewOne) {
  const std::string guest = database.getUserGuid();
  logIn(R"("type": "7",)" + kPlayerState);
  expectPlayerStateStored();
  EXPECT_EQ(sql("SELECT Guid, Fbid FROM User"), guest + "|0");

  // Picture 5 is not in the reply. Its mark has to be gone after the login of type 9, which shows
  // that the old player's progress was cleared and not merely overlaid.
  database.setChildlevelStartedStatus(5, 1);
  logIn(R"("type": "9",)" + kPlayerState);

  expectPlayerStateStored();
  EXPECT_EQ(sql("SELECT Started FROM Childlevel WHERE Childlevelid = 5"), "0");
  EXPECT_EQ(sql("SELECT Fbid, Name, Email, LoginType FROM User"), "551|Zoë|zoe@example.com|1");
  // Quest 3 arrives with progress 4 and the last date 14-6-2024, but is held with 5 and 15-6-2024,
  // because the game's day is the one after. Quest 7 shows how nulls are read: progress as 0 and
  // the last date as an empty text.
  EXPECT_EQ(sql("SELECT actiontype, target, progress, lastdate, iteration FROM Quest WHERE Id IN (3, 7)"),
            "5|9|5|15-6-2024|7; 4|40|0||1");
  EXPECT_EQ(QuestManager::getInstance()->GetAllQuests().at(7).name, "Complete 40 puzzles");
}

TEST_F(Replies, AFaultCostsOnlyItsOwnElement) {
  // One line for the whole state: coins, arrows, the started pictures and the two quests known by
  // their targets 9 and 40. group_concat over no rows gives null, which shows as an empty field.
  const std::string state =
      "SELECT Coins, Arrows, (SELECT group_concat(Childlevelid) FROM Childlevel WHERE Started), "
      "(SELECT group_concat(Id) FROM Quest WHERE target IN (9, 40)) FROM UserData";
  // Each row swaps one sound piece for a faulty one. Arrows outside 0 to 8999 become 0 while the
  // coins still arrive as 15. A coin count that is no text, or is one above the int range, drops
  // the whole IAP block, so both values stay at 1. Lists are read by position: with bomb_used cut
  // to one entry, picture 1 is stored and picture 2 is not. A missing list costs both pictures,
  // and a bad date or iteration costs that quest alone.
  const struct {
    std::string sound, faulty, stored;
  } cases[] = {
      {"8999", "9000", "15|0|1,2|3,7"},
      {"8999", "-1", "15|0|1,2|3,7"},
      {"8999", "99999999999999999999", "15|0|1,2|3,7"},
      {R"("15")", "15", "1|1|1,2|3,7"},
      {R"("15")", R"("2147483648")", "1|1|1,2|3,7"},
      {R"(["6", "0"])", R"(["6"])", "15|8999|1|3,7"},
      {R"(["1", "2"])", R"(["", "2"])", "15|8999|2|3,7"},
      {R"(["5", "5"])", R"([5, "5"])", "15|8999|2|3,7"},
      {"stars_won", "stars", "15|8999||3,7"},
      {"1-6-2024", "", "15|8999|1,2|7"},
      {"1-6-2024", "\xE2\x82", "15|8999|1,2|7"},
      {R"("iteration": "1")", R"("iteration": "-9")", "15|8999|1,2|3"},
  };
  for (const auto& [sound, faulty, stored] : cases) {
    // Coins and arrows start at 1, a value that no case delivers, so a field left alone can be
    // told from one that was written. Quests and started marks are cleared, or those of the last
    // case would pass for new ones.
    for (const char* reset : {"UPDATE UserData SET Coins = 1, Arrows = 1", "DELETE FROM Quest",
                              "UPDATE Childlevel SET Started = 0 WHERE Started"}) {
      sql(reset);
    }
    logIn(R"("type": "7",)" + replaced(kPlayerState, sound, faulty));
    EXPECT_EQ(sql(state), stored) << faulty;
  }
}

TEST_F(Replies, APictureReplyMarksThePictureOrRestoresASocialPlayer) {
  const auto completed = std::bind_front(NetworkServer::SublevelCompleted, "id");
  const std::string update = R"("updateClient": 1,)" + kPlayerState;
  const int before = coins();
  // A guest's reply only marks the picture as started, although it carries updateClient and a full
  // state.
  ask(NetworkServer::SublevelStarted, &game, update, game.contextOfPicture(4));
  database.setLoginType(kLoginSocial);
  // The first 1 in the text is the value of updateClient. As a text instead of a number it does
  // not ask for a restore, even for a social player, so the picture is just marked as completed.
  ask(completed, &game, replaced(update, "1", R"("1")"), game.contextOfPicture(5));
  ask(completed, &game, update, game.contextOfPicture(6), 400);
  EXPECT_EQ(coins(), before);
  EXPECT_NE(player.screen(), kViewLaunch);

  ask(completed, &game, update, game.contextOfPicture(7));

  EXPECT_EQ(player.screen(), kViewLaunch);
  expectPlayerStateStored();
  // Pictures 4 and 5 keep their marks through the restore. Picture 6 was refused with 400, and the
  // reply for 7 restored the state instead of marking the picture.
  EXPECT_EQ(sql("SELECT Started, Completed FROM Childlevel WHERE Childlevelid BETWEEN 4 AND 7"), "1|0; 0|1; 0|0; 0|0");
}

// The sanitized build is the judge here: it reports a context that leaks or is freed twice.
TEST_F(Replies, ADailyPuzzlesContextIsFreedHoweverItsOperationEnds) {
  // ask adds the braces, so these arrive as {}, {not JSON} and {} with an error status. Each
  // operation gets a context of its own, since a shared one could not show which operation failed
  // to free it.
  const std::pair<std::string, int> endings[] = {{"", 200}, {"not JSON", 200}, {"", 400}, {"", 404}, {"", 500}};
  for (const auto& [members, status] : endings) {
    ask(NetworkServer::DailyPuzzleStarted, &game, members, game.contextOfDailyPuzzle("monday"), status);
    ask(std::bind_front(NetworkServer::DailyPuzzleCompleted, "id"), &game, members, game.contextOfDailyPuzzle("monday"),
        status);
  }
}

// Puts hostile values in the place of some sound ones, and now and then damages the text itself.
std::string mutated(std::string reply, std::mt19937& random) {
  static const std::string kHostile[] = {"null",
                                         "true",
                                         "[]",
                                         "{}",
                                         "[[{}]]",
                                         R"("")",
                                         "-1",
                                         "1.5",
                                         "1e999",
                                         "0.00000000001e-2147483639",
                                         R"("-1")",
                                         R"("0")",
                                         R"("2147483647")",
                                         R"("-2147483648")",
                                         R"("99999999999999999999")",
                                         R"("2147483647-2147483647--2147483648")",
                                         R"("--")",
                                         R"("\u0000")",
                                         R"("\udc00")",
                                         "\"\xF0\x9F\"",
                                         R"("%s%n'; DROP TABLE User; --")"};
  // Matches a quoted text, a list or object with no list or object inside, or digits. The
  // lookahead wants a comma or a closing bracket next, which keeps keys out, as a colon follows
  // them. From the colon after IAP, the whole block is one match.
  static const std::regex kValue(R"(("[^"]*"|\[[^\[\]{}]*\]|\{[^{}]*\}|\d+)(?=\s*[,\]}]))");
  for (int change = 0; change < 6; ++change) {
    std::smatch value;
    // Starts at a random place and takes the first value after the next colon. With no colon left
    // the range is empty and the search fails, so a reply may get fewer than six changes. The
    // iterators are found anew in each pass, because replace invalidates them.
    const auto from = reply.cbegin() + random() % reply.size();
    const auto afterColon = std::find(from, reply.cend(), ':');
    if (!std::regex_search(afterColon, reply.cend(), value, kValue)) continue;
    reply.replace(value[0].first, value[0].second, kHostile[random() % std::size(kHostile)]);
  }
  if (random() % 8 == 0) reply[random() % reply.size()] = static_cast<char>(random());
  if (random() % 16 == 0) reply.resize(random() % reply.size());
  return reply;
}

TEST_F(Replies, MutatedOnesDoNoHarm) {
  constexpr std::size_t kRounds = 120;
  // SQLite then does not wait for the disk, which keeps the many rounds quick.
  sql("PRAGMA synchronous = OFF");
  // With a fixed seed the generator gives the same numbers in each run, so a failure can be
  // repeated.
  std::mt19937 random(1);
  const Heard<EventFBLoginUpdatesAvailable> restores;
  QuestManager& quests = *QuestManager::getInstance();
  for (std::size_t round = 0; round < kRounds; ++round) {
    // The type stays outside the damage, so the login is still asked to restore. The same text
    // then serves as a reply with commands, as it holds both.
    const std::string members = R"("type": "7",)" + mutated(kPlayerState + "," + kCommands, random);
    SCOPED_TRACE(members);
    logIn(members);
    ask(NetworkServer::GetUserCommands, UserCommandsManager::getInstance(), members);
    ask(NetworkServer::GetGlobalCommands, GlobalCommandsManager::getInstance(), members);
    // From here on the damaged values are used, not just read: quests advance, commands run and
    // rewards are claimed.
    quests.IncrementTarget(kQuestPuzzlesCompleted, 1);
    runCommands();
    for (const auto& [id, quest] : quests.GetAllQuests()) quests.ProcessQuestRewardsClaim(id);

    // The join gives one row only if User and UserData hold one row each and the arrows are in
    // range.
    ASSERT_EQ(sql("SELECT count(*) FROM User, UserData WHERE Arrows BETWEEN 0 AND 8999"), "1");
    // The same command ids come again in the next round, so the old rows have to go.
    sql("DELETE FROM UserCommands");
    sql("DELETE FROM GlobalCommands");
  }
  // Guards the test itself: if the damage were so heavy that few replies could be read, the rounds
  // above would prove little.
  EXPECT_GT(restores.size(), kRounds / 2) << "most replies should get as far as the readers";
  EXPECT_EQ(sql("PRAGMA quick_check"), "ok");
}

}  // namespace
