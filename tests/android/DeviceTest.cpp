/*
 * Checks the bridges for device data, analytics and connection state against a JVM that runs
 * inside the test. Without a JVM or without the Java classes, each bridge must give a harmless
 * default. With them, Init binds a bridge, and calls then reach the Java side, whose log or files
 * the tests read back. Changes of the connection travel the other way, from Java to C++ listeners,
 * and are held until the main thread runs what was posted to it.
 */
#include <gmock/gmock.h>

#include "android/FirebaseEventsManager.h"
#include "android/General.h"
#include "android/NetworkInfo.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/MainThread.h"
#include "support/Jvm.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Used both with no JVM at all and with one that lacks the classes, so the two must look alike to
// a caller. LogScreenName returns nothing, so for it the check is that the call comes back.
void expectNoAnswers() {
  EXPECT_FALSE(General::Init());
  EXPECT_EQ(General::GetUUID(), "");
  EXPECT_FALSE(General::IsDeviceTablet());
  EXPECT_FALSE(FirebaseEventsManager::Init("player"));
  FirebaseEventsManager::LogScreenName("GameView");
  EXPECT_FALSE(NetworkInfo::Init());
  EXPECT_EQ(NetworkInfo::GetConnectionTypeString(), "unknown");
  EXPECT_FALSE(NetworkInfo::IsConnected());
}

TEST(Bridges, AnswerNothingWithoutAJvmOrWithoutTheirClasses) {
  // Has to come before the Jvm below is created, as this is the case with none running.
  expectNoAnswers();
  const support::Jvm jvm({.hostClasses = false});
  expectNoAnswers();
}

TEST(Device, ItsIdIsRandomAndKeptInTheDataFolder) {
  const support::Jvm jvm;
  // The id is available before Init, and Init must not replace it.
  const std::string id = General::GetUUID();
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f-]{36}"));

  ASSERT_TRUE(General::Init());
  EXPECT_EQ(General::GetUUID(), id);

  // An emptied file counts as no id: a new one of 36 characters is made instead of an empty text
  // being returned.
  engine::files::write(jvm.dataFolder() + "device-id", "");
  EXPECT_THAT(General::GetUUID(), testing::AllOf(testing::SizeIs(36), testing::Ne(id)));
}

TEST(Device, TheDesktopHasAVersionAndIsNoTablet) {
  const support::Jvm jvm;
  // The log goes to a file that is compared as a whole below, so one more line logged by either
  // call would fail the test.
  engine::openLog(jvm.dataFolder() + "log");

  EXPECT_FALSE(General::IsDeviceTablet());
  EXPECT_NE(General::GetOSVersion(), "");
  EXPECT_EQ(engine::files::read(jvm.dataFolder() + "log"),
            "Tarnwhistle-android: TabletTest: env is valid, calling IsDevice tablet method\n"
            "Tarnwhistle-android: TabletTest: g_Obj is valid, calling IsDevice tablet method\n"
            "Tarnwhistle-android: TabletTest: In IsDeviceTablet method, We do not have a tablet device\n");
}

TEST(Analytics, EveryKindOfEventArrivesWithItsValuesOnceBound) {
  using Events = FirebaseEventsManager;
  const support::Jvm jvm;
  // Sent before Init, so it is dropped: the list expected below starts with the Init itself.
  Events::LogScreenName("too early");

  ASSERT_TRUE(Events::Init("player"));
  // The log parts its fields with "|" and its events by line, so these two characters arrive as
  // %7C and %0A while the emoji stays as it is.
  Events::LogScreenName("two\nlines|🧩");
  Events::LogBeforeLogin("Guest", "NA");
  Events::LogLoginSuccess("Guest");
  Events::LogLoginFailed("FB");
  Events::LogLoginChanged("Guest", "old", "FB", "new");
  Events::LogTutorialBegin();
  Events::LogTutorialEnd();
  // Here the first flag adds "_again" to the id and the second is the number at the end: true,
  // false gives "57_again|0", and false, true in the next call gives "57|1".
  Events::LogLevelBegin("57", true, false);
  Events::LogLevelEnd("57", false, true);
  Events::LogEarnedIAP("DailyReward", "Coins", 25, 0);
  Events::LogSpendIAP("Coins", "Collection", 300, 12, 0);
  Events::LogEventOneParam("event_sound_change", "state", 1);
  Events::LogEventTwoParam("event_open_screen", "LaunchView", "QuestView", 24, 0);

  EXPECT_THAT(
      jvm.analytics(),
      ElementsAre("Init|player", "LogScreenName|two%0Alines%7C🧩", "LogBeforeLogin|Guest|NA", "LogLoginSuccess|Guest",
                  "LogLoginFailed|FB", "LogLoginChanged|Guest|old|FB|new", "LogTutorialBegin", "LogTutorialEnd",
                  "LogLevelBegin|57_again|0", "LogLevelEnd|57|1", "LogEarnedIAP|DailyReward|Coins|25|0",
                  "LogSpendIAP|Coins|Collection|300|12|0", "LogEventOneParam|event_sound_change|state|1",
                  "LogEventTwoParam|event_open_screen|LaunchView|QuestView|24|0"));
}

TEST(Connection, OnlyTheTwoExactNamesCountAsConnected) {
  // Being offline doesn't keep the bridge from binding. Init succeeds, and it is the answer that
  // says there is no connection.
  support::Jvm jvm({.offline = true});
  ASSERT_TRUE(NetworkInfo::Init());
  EXPECT_FALSE(NetworkInfo::IsConnected());

  // The names are compared with case, so "WIFI" counts as no connection, just like an empty name.
  const std::pair<const char*, int> cases[] = {{"wifi", 1}, {"mobile", 2}, {"WIFI", 0}, {"", 0}};
  for (const auto& [name, type] : cases) {
    jvm.setConnectionType(name);
    EXPECT_EQ(NetworkInfo::GetConnectionType(), type) << name;
  }
}

TEST(Connection, AChangeReachesEachListenerOnceOnTheMainThread) {
  struct Listener : NetworkInfoEventListener {
    void OnConnectivityChanged(NetworkInfo::ConnectionTypes type) override {
      heard.push_back(type);
      // Leaves the list during its own call, so the code that notifies must cope with a list that
      // shrinks while it is walked.
      NetworkInfo::RemoveNetworkInfoEventListener(this);
    }
    std::vector<int> heard;
  } listener;
  support::Jvm jvm;
  ASSERT_TRUE(NetworkInfo::Init());
  // A null listener must be ignored, and the second adding of the same one below must not make it
  // hear a change twice.
  NetworkInfo::AddNetworkInfoEventListener(nullptr);
  NetworkInfo::AddNetworkInfoEventListener(&listener);
  NetworkInfo::AddNetworkInfoEventListener(&listener);

  // Both changes come before the main thread runs. Nothing is heard until then, and what is heard
  // is the later state, mobile.
  jvm.setOnline(false);
  jvm.setConnectionType("mobile");
  EXPECT_THAT(listener.heard, IsEmpty());

  engine::mainThread::runPosted();
  EXPECT_THAT(listener.heard, ElementsAre(NetworkInfo::kMobile));
}

}  // namespace
