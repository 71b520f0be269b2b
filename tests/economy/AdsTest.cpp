/*
 * Follows ads from the Java side's reports to the hints they earn. A report arrives on a Java
 * thread, waiting lets the main thread take it in, and a reward then sits in the command queue
 * until the commands are processed. Tests that count announcements or queued commands therefore
 * drain the queue first, so that leftovers from start-up are not counted. The later cases fill the
 * disk, ask for a banner, or take the Java classes away.
 */
#include <gmock/gmock.h>

#include "android/AdsAdMobManager.h"
#include "android/FirebaseEventsManager.h"
#include "core/services/AudioManager.h"
#include "core/services/GlobalSettingManager.h"
#include "core/services/ProcessingManager.h"
#include "database/LocalDBHelper.h"
#include "economy/AdManager.h"
#include "economy/BannerAdManager.h"
#include "economy/EconomyManager.h"
#include "engine/audio/Audio.h"
#include "support/Database.h"
#include "support/FaultyDisk.h"
#include "support/Heard.h"
#include "support/Installation.h"

namespace {

using support::Installation;
using testing::ElementsAre;

struct Ads : testing::Test {
  // Ads are enabled before the ad manager is initialized, and the final wait lets in the first
  // answers, so tests begin with one video and one interstitial ready.
  explicit Ads(const support::Jvm::Options& options = {}) : game(Installation::kFirstStart, options) {
    EconomyManager::getInstance()->Initialize();
    FirebaseEventsManager::Init("player");
    settings->SetAdsEnabled(true);
    AdsAdMobManager::Init("player");
    ads->Initialize();
    game.wait();
  }

  // Goes through a Java thread, so nothing is expected to have happened until the game has waited.
  void report(const support::Jvm::Argument& type, const support::Jvm::Argument& state) const {
    game.jvm.callFromJavaThread("com/morvantic/AdsAdMob/AdsAdMobHandler", "OnAdChangeEvent", {type, state});
  }

  // Lets the Java side's reports in, runs the commands they queue, and lets in the answers to those.
  void runCommands() const {
    game.wait();
    ProcessingManager::getInstance()->ProcessCommands();
    game.wait();
  }

  bool offersVideo() const {
    // Starts as true to show that the call clears it.
    bool isInterstitial = true;
    const bool offered = ads->IsAdRewardVideoAvailable(isInterstitial);
    EXPECT_FALSE(isInterstitial);
    return offered;
  }

  // Empties the queue.
  int playAll(_enumAdType type) const {
    int played = 0;
    while (ads->PlayAd(type, false)) ++played;
    return played;
  }

  static int hints() {
    int count = 0;
    EconomyManager::getInstance()->GetHints(count);
    return count;
  }

  // Declared first, so the installation stands before the managers below are asked for.
  Installation game;
  AdManager* ads = AdManager::getInstance();
  GlobalSettingManager* settings = GlobalSettingManager::getInstance();
};

TEST_F(Ads, AWatchedVideoEarnsOneHintAndTheNextIsLoaded) {
  const int before = hints();
  runCommands();
  support::Heard<EventAdAvailableCheck> announcements;

  ASSERT_TRUE(ads->PlayAd(kAdRewardVideo, false));
  EXPECT_TRUE(settings->GetIsAdPlayed());
  // Playing uses up the only video; the next one is there once the commands have run.
  EXPECT_FALSE(ads->IsAdAvailable(kAdRewardVideo));
  runCommands();

  EXPECT_EQ(hints(), before + 1);
  EXPECT_EQ(announcements.size(), 2);
  EXPECT_THAT(game.jvm.analytics(), ElementsAre("Init|player", "LogEarnedIAP|AdsMopub|Hints|1|0"));
  // Exactly one replacement was loaded.
  EXPECT_EQ(playAll(kAdRewardVideo), 1);
}

TEST_F(Ads, AVideoIsOfferedOnlyAfterMoreThanAMinute) {
  game.wait(60);
  EXPECT_FALSE(offersVideo());
  game.wait(1);
  EXPECT_TRUE(offersVideo());
  // A yes starts the wait anew, so asking again at once gets a no.
  EXPECT_FALSE(offersVideo());

  // Asking with none ready orders one, and doesn't start the wait again.
  game.wait(61);
  playAll(kAdRewardVideo);
  EXPECT_FALSE(offersVideo());
  game.wait();
  EXPECT_TRUE(offersVideo());
}

TEST_F(Ads, InterstitialsNeedAdsEnabledAndEarnNothing) {
  const int before = hints();
  settings->SetAdsEnabled(false);
  EXPECT_FALSE(ads->IsAdInterAvailable());
  EXPECT_FALSE(ads->PlayAd(kAdInterstitial, false));
  EXPECT_FALSE(settings->GetIsAdPlayed());
  // Turning ads off stops interstitials only; videos stay on offer.
  EXPECT_TRUE(ads->IsAdAvailable(kAdRewardVideo));

  settings->SetAdsEnabled(true);
  // The one loaded at start-up was kept while ads were off.
  EXPECT_EQ(playAll(kAdInterstitial), 1);
  EXPECT_FALSE(ads->IsAdInterAvailable());
  game.wait();
  EXPECT_TRUE(ads->IsAdInterAvailable()) << "asking orders the next";

  EXPECT_EQ(playAll(kAdInterstitial), 1);
  runCommands();
  EXPECT_EQ(playAll(kAdInterstitial), 1) << "and so does closing";
  EXPECT_EQ(hints(), before);
}

TEST_F(Ads, TheMusicRestsWhileOneShowsAndAVideoClosedEarlyEarnsNothing) {
  const int before = hints();
  AudioManager::getInstance()->PlayMainTheme();
  for (const char* type : {"RewardVideo", "Interstit"}) {
    // Report "3" means the ad is showing and "4" that it has closed. No "2" comes between them,
    // the report that queues a video's reward, so the balance stays as it was.
    report(type, "3");
    EXPECT_TRUE(engine::audio::isMusicPlaying()) << "only the main thread may touch the music";
    game.wait();
    EXPECT_FALSE(engine::audio::isMusicPlaying());

    report(type, "4");
    runCommands();
    EXPECT_TRUE(engine::audio::isMusicPlaying());
  }
  EXPECT_EQ(hints(), before);
}

TEST_F(Ads, OnlyKnownReportsHaveAnEffect) {
  runCommands();
  support::Heard<EventBannerAdAvailable> banners;
  report(std::nullopt, std::nullopt);
  // Type names must match exactly, case included.
  for (const char* type : {"", "Interstitial", "rewardvideo"}) report(type, "1");
  // States outside 1 to 5 are ignored. 4294967301 is 2 to the power of 32 plus 5, so cut to 32
  // bits it would pass as 5.
  for (const char* state : {"", "x1", "0", "6", "4294967301"}) report("RewardVideo", state);
  report("Interstit", "5");
  report("Banner", "2");
  game.wait();
  EXPECT_FALSE(ProcessingManager::getInstance()->AreCommandsAvailable());
  EXPECT_EQ(banners.size(), 0);

  report("Banner", "1");
  report("Interstit", "1");
  report("RewardVideo", "2");
  game.wait();
  EXPECT_TRUE(ProcessingManager::getInstance()->AreCommandsAvailable());
  EXPECT_EQ(banners.size(), 1);
  // One was loaded at start-up and report "1" added the second. The video's "2" queued a command
  // but added no video.
  EXPECT_EQ(playAll(kAdInterstitial), 2);
  EXPECT_EQ(playAll(kAdRewardVideo), 1);
}

TEST_F(Ads, EveryGrantIsCreditedAndLabelledWithItsSource) {
  const int before = hints();
  ads->OnGrantEarnedCurrency1(1);
  ads->OnGrantEarnedCurrency2(2, 0);
  ads->OnGrantEarnedCurrency2(3, 1);
  // Source 9 is unknown: its hints are credited all the same, with an empty label in the
  // analytics.
  ads->OnGrantEarnedCurrency2(4, 9);
  runCommands();

  EXPECT_EQ(hints(), before + 10);
  EXPECT_THAT(game.jvm.analytics(),
              ElementsAre("Init|player", "LogEarnedIAP|AdsTapjoy|Hints|1|0", "LogEarnedIAP|AdsTapResearch|Hints|2|0",
                          "LogEarnedIAP|AdsPollfish|Hints|3|0", "LogEarnedIAP||Hints|4|0"));
}

// A video's reward that the file cannot take waits in the queue, told once, behind which a later one waits too. Both
// are credited once, in the file and on screen, when the disk has room again; a try whose commit failed but reached
// the file counts as that once.
TEST_F(Ads, AVideoRewardThatCannotBeStoredWaitsAndIsCreditedOnce) {
  struct Case {
    const char* name;
    void (support::FaultyDisk::*fill)();
    // Hints that the first reward, worth 1, has already brought while the disk is still full.
    int creditedWhileFull;
  } cases[] = {
      {"nothing reaches the file", &support::FaultyDisk::fillUp, 0},
      {"the commit reaches the file", &support::FaultyDisk::fillUpAtNextSync, 1},
  };
  runCommands();
  LocalDBHelper& helper = *LocalDBHelper::getInstance();
  int told = 0;
  helper.TellFailuresWith([&] { ++told; });
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const int before = hints();
    told = 0;
    support::Heard<EventEconomyChanged> changes;
    // Keeps grants only, because a balance found in the file is announced as a change too.
    const auto credits = [&] {
      std::vector<std::string> told;
      for (const EventEconomyChanged& change : changes) {
        if (change.nReason == kReasonGrant) told.push_back(change.strMessage);
      }
      return told;
    };
    support::FaultyDisk disk;
    disk.takeOverTheGamesFile();
    (disk.*each.fill)();

    ads->OnGrantEarnedCurrency2(1, 0);
    ads->OnGrantEarnedCurrency2(2, 0);
    // Draining repeatedly shows that retries neither credit nor tell a second time.
    for (int drain = 0; drain < 3; ++drain) runCommands();
    EXPECT_EQ(hints(), before + each.creditedWhileFull);
    EXPECT_EQ(std::stoi(support::sql("SELECT Hints FROM UserData")), before + each.creditedWhileFull);
    EXPECT_EQ(credits().size(), each.creditedWhileFull);
    EXPECT_EQ(changes.size(), 2u * each.creditedWhileFull) << "the screens hear of a balance found in the file";
    // With nothing reaching the file, the first reward fails and the second stays untried behind
    // it: told once. When the first one's commit reaches the file it counts as credited, so the
    // second gets its turn and fails too: told twice.
    EXPECT_EQ(told, 1 + each.creditedWhileFull) << "once for each reward that failed, at its first try";
    EXPECT_TRUE(ProcessingManager::getInstance()->AreCommandsAvailable());

    disk.makeRoom();
    for (int drain = 0; drain < 3; ++drain) runCommands();
    // Both rewards, 1 and 2, are in now, each once and in the order they were earned.
    EXPECT_EQ(hints(), before + 3);
    EXPECT_EQ(std::stoi(support::sql("SELECT Hints FROM UserData")), before + 3);
    EXPECT_THAT(credits(), ElementsAre("1 Hints have been credited", "2 Hints have been credited"));
    EXPECT_FALSE(ProcessingManager::getInstance()->AreCommandsAvailable());
    EXPECT_EQ(told, 1 + each.creditedWhileFull);
    // Keeps a connection from this round out of the next, which takes over the file again.
    helper.CloseDBConnection();
  }
}

TEST_F(Ads, TheDesktopHasNoBanner) {
  BannerAdManager* banner = BannerAdManager::getInstance();
  // Hiding before initializing and initializing twice must both pass without effect.
  banner->HideAd();
  banner->Initialize();
  banner->Initialize();  // as after a second login
  banner->ShowAd();
  banner->HideAd();
  EXPECT_FALSE(banner->IsAdAvailable());
}

struct AdsWithoutAJavaSide : Ads {
  AdsWithoutAJavaSide() : Ads({.hostClasses = false}) {}
};

TEST_F(AdsWithoutAJavaSide, NoneIsOfferedAndUnknownTypesAreIgnored) {
  // More than a minute passes, so the wait cannot be the reason for the no.
  game.wait(61);
  EXPECT_FALSE(offersVideo());
  EXPECT_FALSE(ads->IsAdInterAvailable());

  for (const int type : {-1, 2, 3, 4}) {
    ads->AddAdUnit(kAdUnitAdMob, _enumAdType{type});
    // A unit of the offerwall or survey type is kept and plays once; one of the other types is
    // dropped.
    EXPECT_EQ(playAll(_enumAdType{type}), type == kAdOfferwall || type == kAdSurvey ? 1 : 0) << type;
  }
}

}  // namespace
