/*
 * Tests the daily reminders and the push messages against a JVM inside the test, with a clock that
 * the test sets. A start sets sixty reminders, one a day, and later starts look at those still set
 * to decide whether to add more. The Java side keeps them in a file, which carries them from one
 * start to the next and which the tests read or delete. Push messages arrive on a Java thread and
 * take effect when the main thread next runs, so those tests check both before and after
 * game.wait().
 */
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "android/LocalNotificationManager.h"
#include "android/PNotificationManager.h"
#include "core/events/Events.h"
#include "database/LocalDBManager.h"
#include "engine/system/Clock.h"
#include "engine/system/Format.h"
#include "support/Heard.h"
#include "support/Installation.h"
#include "support/Locale.h"
#include "support/Player.h"  // localTime

namespace {

using support::Installation;
using testing::Contains;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// Dates are day, month and year without leading zeros, and the "|" after them keeps 2023 from
// matching a longer number.
auto reminderFor(const std::string& date) { return StartsWith("TarnWhistle_Daily_Reward_" + date + "|"); }

TEST(Reminders, TheFirstStartSetsSixtyADayApart) {
  const Installation game;
  LocalNotificationManager::getInstance()->Initialize();

  const auto reminders = game.jvm.reminders();
  ASSERT_THAT(reminders, SizeIs(60));
  EXPECT_THAT(reminders.front(), reminderFor("1_3_2023"));
  EXPECT_THAT(reminders.back(), reminderFor("29_4_2023"));
  // Day 1 is the day after the start: from 28 February 2023 the first reminder falls on 1 March
  // and the sixtieth on 29 April. Each is due a multiple of 86400 seconds after the start.
  for (int day = 1; day <= 60; ++day) {
    EXPECT_THAT(reminders[day - 1],
                testing::EndsWith("|Tarn Whistle|You have received a new daily puzzle! Play now!|Tarn Whistle|0|" +
                                  std::to_string(engine::clock::now() + day * 86400) + "|0"));
  }
}

// Each start binds a new Java object, which knows the reminders only from its file.
void startAt(std::time_t time) {
  engine::clock::setTime(time);
  LocalNotificationManager::getInstance()->Initialize();
}

// With the file gone, the next start finds no reminders, so the cases of one test don't build on
// each other.
void forgetReminders(const Installation& game) { std::filesystem::remove(game.jvm.dataFolder() + "reminders.txt"); }

// As "TarnWhistle_Daily_Reward_28_3_2027 at 28_3_2027 03:00", in local time.
std::vector<std::string> whenDue(const Installation& game) {
  std::vector<std::string> due;
  for (const std::string& reminder : game.jvm.reminders()) {
    std::istringstream line(reminder);
    std::vector<std::string> fields;
    for (std::string field; std::getline(line, field, '|');) fields.push_back(field);
    // The fields are id, title, text, title again, 0, time and 0, so index 5 is the time in
    // seconds. at() throws on a line with fewer fields instead of reading past its end.
    const std::time_t fireTime = std::stoll(fields.at(5));
    std::tm local{};
    // Converts in the time zone the test has chosen, so the result shows what a player's clock
    // would say.
    localtime_r(&fireTime, &local);
    due.push_back(engine::format("%s at %d_%d_%d %02d:%02d", fields[0].c_str(), local.tm_mday, local.tm_mon + 1,
                                 local.tm_year + 1900, local.tm_hour, local.tm_min));
  }
  return due;
}

// Berlin puts its clocks forward in the night to 28 March 2027, from 02:00 to 03:00, and back in the night to 31
// October, from 03:00 to 02:00.
TEST(Reminders, AFirstStartSetsOneForEachOfTheNextSixtyDatesAtItsTimeOfDay) {
  using namespace std::chrono;
  support::useTimeZone("Europe/Berlin");
  const Installation game;
  const struct {
    year_month_day date;
    int hour, minute;
    year_month_day skipped{};  // a date on which that time doesn't exist, and the reminder comes as the clocks jump
  } cases[] = {
      {2027y / March / 27, 23, 30},
      {2027y / October / 30, 0, 30},
      {2027y / March / 1, 2, 30, 2027y / March / 28},
      {2027y / October / 1, 2, 30},  // 31 October has that time twice
  };
  for (const auto& [date, hour, minute, skipped] : cases) {
    SCOPED_TRACE(engine::format("a first start at %02d:%02d on %u_%u_%d", hour, minute, unsigned(date.day()),
                                unsigned(date.month()), int(date.year())));
    forgetReminders(game);
    startAt(support::localTime(int(date.year()), unsigned(date.month()), unsigned(date.day()), hour, minute));

    std::vector<std::string> expected;
    for (int after = 1; after <= 60; ++after) {
      // Counts dates, not hours. From 23:30 on 27 March, 24 hours lead to 00:30 on 29 March, as
      // the night is an hour short, and 28 March would go without a reminder.
      const year_month_day next{sys_days{date} + days{after}};
      const std::string day =
          engine::format("%u_%u_%d", unsigned(next.day()), unsigned(next.month()), int(next.year()));
      // On 28 March the clocks jump from 02:00 to 03:00, so 02:30 doesn't exist and the reminder
      // is expected at 03:00.
      const std::string time = next == skipped ? "03:00" : engine::format("%02d:%02d", hour, minute);
      expected.push_back("TarnWhistle_Daily_Reward_" + day + " at " + day + " " + time);
    }
    EXPECT_EQ(whenDue(game), expected);
  }
}

TEST(Reminders, ALaterStartLooksTenLocalDatesAheadForTheEndOfThem) {
  support::useTimeZone("Europe/Berlin");
  const Installation game(Installation::kLaterStart);
  const struct {
    std::time_t scheduled;  // at noon, where every way of counting days agrees
    std::time_t start;
    bool schedulesMore;
  } cases[] = {
      {support::localTime(2027, 1, 29), support::localTime(2027, 3, 20, 23, 30), false},  // up to 30 March
      {support::localTime(2027, 1, 29), support::localTime(2027, 3, 21, 23, 30), true},
      {support::localTime(2027, 9, 1), support::localTime(2027, 10, 21, 0, 30), false},  // up to 31 October
      {support::localTime(2027, 8, 31), support::localTime(2027, 10, 21, 0, 30), true},
  };
  // Reminders set on 29 January end on 30 March. A start on 20 March looks at 30 March and finds
  // one; a start on 21 March looks at 31 March, finds none and adds more. The autumn cases do the
  // same around 31 October, with starts at 00:30, where counting 24-hour days would go wrong in
  // the other direction.
  for (const auto& [scheduled, start, schedulesMore] : cases) {
    SCOPED_TRACE(std::ctime(&start));
    forgetReminders(game);
    startAt(scheduled);
    ASSERT_THAT(game.jvm.reminders(), SizeIs(60));

    startAt(start);
    // Unless more are set, the count can't rise above the 60 of the first start, so this tells the
    // two outcomes apart even if a reminder was dropped.
    EXPECT_EQ(game.jvm.reminders().size() > 60, schedulesMore);
  }
}

TEST(Reminders, LaterStartsDropTodaysAndRenewThemFromDaySixty) {
  const Installation game(Installation::kLaterStart);
  // Each start binds a new Java object, which knows the reminders only from its file.
  const auto startOnDay = [&](int day) {
    game.goToDay(day);
    LocalNotificationManager::getInstance()->Initialize();
    return game.jvm.reminders();
  };
  // A start on day 0 sets none in this installation, so the first sixty are asked for explicitly
  // below.
  EXPECT_THAT(startOnDay(0), SizeIs(0));
  LocalNotificationManager::getInstance()->CreateNewLocalNotifications();

  EXPECT_THAT(startOnDay(0), SizeIs(60));
  // Reminders of past days stay in the list; a start drops the one for its own day. Day 1 leaves
  // 59, and day 59 leaves 58.
  EXPECT_THAT(startOnDay(1), AllOf(SizeIs(59), Not(Contains(reminderFor("1_3_2023")))));
  EXPECT_THAT(startOnDay(59), AllOf(SizeIs(58), Not(Contains(reminderFor("28_4_2023")))));
  // Sixty more, for days 61 to 120, join the 58, and today's is no longer dropped. On day 110 the
  // one for day 120 is still found, so nothing changes.
  EXPECT_THAT(startOnDay(60), AllOf(SizeIs(118), Contains(reminderFor("28_6_2023"))));
  EXPECT_THAT(startOnDay(110), SizeIs(118));
  // Day 121 has none, so days 112 to 171 are set. Days 112 to 120 were there already, which leaves
  // 51 new ones.
  EXPECT_THAT(startOnDay(111), SizeIs(118 + 51)) << "the nine days that overlap are replaced";
}

TEST(Reminders, TheBadgeIsKeptAndNothingLaunchedTheGame) {
  const support::Jvm jvm;
  ASSERT_TRUE(Notifications::Init(Notifications::kAllTypes));
  Notifications::SetBadgeNumber(3);

  EXPECT_EQ(Notifications::GetBadgeNumber(), 3);
  EXPECT_EQ(Notifications::GetLaunchNotificationType(), Notifications::kSourceNone);
  // Removing an id that was never set is answered with false and is no error.
  EXPECT_FALSE(Notifications::RemoveNotification("never set"));
}

struct Pushes : testing::Test {
  // The members are built before this body runs, so the JVM inside `game` is already there for
  // both calls.
  Pushes() {
    PNotificationManager::getInstance()->Initialize();
    Notifications::Init(Notifications::kAllTypes);
  }

  // Calls the native callback as Java would, from a thread of its own. Its effects reach the game
  // through the main thread, in game.wait().
  void arrive(const char* callback, const std::vector<support::Jvm::Argument>& arguments) const {
    game.jvm.callFromJavaThread("com/morvantic/Notifications/AndroidNotification", callback, arguments);
  }

  static std::string storedToken() {
    LocalDBManager::getInstance()->getDBData();
    return LocalDBManager::getInstance()->getUserToken();
  }

  Installation game;
};

TEST_F(Pushes, ANewTokenIsStoredOnTheMainThreadAndAnEmptyOneIsNot) {
  const std::string before = storedToken();
  // The apostrophe would end a text in SQL early if the token were put into a statement unescaped.
  arrive("SetRemoteNotificationToken", {"it's-a-token"});
  EXPECT_EQ(storedToken(), before);

  // An empty and a null token follow the real one before the main thread runs, and neither may
  // overwrite it.
  arrive("SetRemoteNotificationToken", {""});
  arrive("SetRemoteNotificationToken", {std::nullopt});
  game.wait();
  EXPECT_EQ(storedToken(), "it's-a-token");
  EXPECT_EQ(PNotificationManager::getInstance()->getNotifToken(), "it's-a-token");
  EXPECT_EQ(Notifications::GetRemoteNotificationToken(), "it's-a-token");
}

TEST_F(Pushes, OnlyAWordWithAPayloadBecomesAnEvent) {
  // Listens from before the first message, so an event fired too early or for a wrong message
  // would be counted.
  support::Heard<EventShowNotifyWord> words;
  arrive("OnRegister", {});
  arrive("OnUnregister", {});
  arrive("OnToast", {std::nullopt});
  // Null texts, another event's name and an empty payload must all be passed over. Of the messages
  // here, the last alone has both the right name and a word.
  arrive("OnRemoteNotification", {std::nullopt, std::nullopt});
  arrive("OnRemoteNotification", {"eventOther", "lake"});
  arrive("OnRemoteNotification", {"eventWordNotify", ""});
  arrive("OnRemoteNotification", {"eventWordNotify", "tarn 🧩"});
  EXPECT_THAT(words, SizeIs(0));

  game.wait();
  EXPECT_THAT(words, testing::ElementsAre(testing::Field(&EventShowNotifyWord::strWord, "tarn 🧩")));
}

}  // namespace
