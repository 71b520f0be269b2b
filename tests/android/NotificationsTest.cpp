#include <gmock/gmock.h>

#include "android/LocalNotificationManager.h"
#include "android/PNotificationManager.h"
#include "core/events/Events.h"
#include "database/LocalDBManager.h"
#include "engine/system/Clock.h"
#include "support/Heard.h"
#include "support/Installation.h"

namespace {

using support::Installation;
using testing::Contains;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

auto reminderFor(const std::string& date) { return StartsWith("TarnWhistle_Daily_Reward_" + date + "|"); }

TEST(Reminders, TheFirstStartSetsSixtyADayApart) {
  const Installation game;
  LocalNotificationManager::getInstance()->Initialize();

  const auto reminders = game.jvm.reminders();
  ASSERT_THAT(reminders, SizeIs(60));
  EXPECT_THAT(reminders.front(), reminderFor("1_3_2023"));
  EXPECT_THAT(reminders.back(), reminderFor("29_4_2023"));
  for (int day = 1; day <= 60; ++day) {
    EXPECT_THAT(reminders[day - 1],
                testing::EndsWith("|Tarn Whistle|You have received a new daily puzzle! Play now!|Tarn Whistle|0|" +
                                  std::to_string(engine::clock::now() + day * 86400) + "|0"));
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
  EXPECT_THAT(startOnDay(0), SizeIs(0));
  LocalNotificationManager::getInstance()->CreateNewLocalNotifications();

  EXPECT_THAT(startOnDay(0), SizeIs(60));
  EXPECT_THAT(startOnDay(1), AllOf(SizeIs(59), Not(Contains(reminderFor("1_3_2023")))));
  EXPECT_THAT(startOnDay(59), AllOf(SizeIs(58), Not(Contains(reminderFor("28_4_2023")))));
  EXPECT_THAT(startOnDay(60), AllOf(SizeIs(118), Contains(reminderFor("28_6_2023"))));
  EXPECT_THAT(startOnDay(110), SizeIs(118));
  EXPECT_THAT(startOnDay(111), SizeIs(118 + 51)) << "the nine days that overlap are replaced";
}

TEST(Reminders, TheBadgeIsKeptAndNothingLaunchedTheGame) {
  const support::Jvm jvm;
  ASSERT_TRUE(Notifications::Init(Notifications::kAllTypes));
  Notifications::SetBadgeNumber(3);

  EXPECT_EQ(Notifications::GetBadgeNumber(), 3);
  EXPECT_EQ(Notifications::GetLaunchNotificationType(), Notifications::kSourceNone);
  EXPECT_FALSE(Notifications::RemoveNotification("never set"));
}

struct Pushes : testing::Test {
  Pushes() {
    PNotificationManager::getInstance()->Initialize();
    Notifications::Init(Notifications::kAllTypes);
  }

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
  arrive("SetRemoteNotificationToken", {"it's-a-token"});
  EXPECT_EQ(storedToken(), before);

  arrive("SetRemoteNotificationToken", {""});
  arrive("SetRemoteNotificationToken", {std::nullopt});
  game.wait();
  EXPECT_EQ(storedToken(), "it's-a-token");
  EXPECT_EQ(PNotificationManager::getInstance()->getNotifToken(), "it's-a-token");
  EXPECT_EQ(Notifications::GetRemoteNotificationToken(), "it's-a-token");
}

TEST_F(Pushes, OnlyAWordWithAPayloadBecomesAnEvent) {
  support::Heard<EventShowNotifyWord> words;
  arrive("OnRegister", {});
  arrive("OnUnregister", {});
  arrive("OnToast", {std::nullopt});
  arrive("OnRemoteNotification", {std::nullopt, std::nullopt});
  arrive("OnRemoteNotification", {"eventOther", "lake"});
  arrive("OnRemoteNotification", {"eventWordNotify", ""});
  arrive("OnRemoteNotification", {"eventWordNotify", "tarn 🧩"});
  EXPECT_THAT(words, SizeIs(0));

  game.wait();
  EXPECT_THAT(words, testing::ElementsAre(testing::Field(&EventShowNotifyWord::strWord, "tarn 🧩")));
}

}  // namespace
