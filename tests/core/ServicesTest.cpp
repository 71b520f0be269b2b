/*
 * Tests the small shared services: install dates, screen scales, texture cleanup, texts, stored
 * settings cells and outgoing links. Most tests reach a service through its single instance. Where
 * time or storage matters, a simulated player is created first and the clock is moved by hand.
 */
#include <gmock/gmock.h>

#include "BuildSettings.h"
#include "core/services/GenericUtils.h"
#include "core/services/GlobalSettingManager.h"
#include "core/services/LanguageManager.h"
#include "core/services/PropertyManager.h"
#include "core/services/UserDefaultStorage.h"
#include "database/LocalDBManager.h"
#include "engine/graphics/Texture.h"
#include "engine/system/Clock.h"
#include "support/Player.h"

using namespace support;
using namespace testing;

namespace {

GlobalSettingManager& shared() { return *GlobalSettingManager::getInstance(); }

TEST(Dates, DaysSinceTheInstallFollowTheLocalCalendar) {
  // The time zone is set before any local time is worked out, because localTime and the day count
  // depend on it.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", true);
  tzset();
  Player player({.time = localTime(2024, 3, 30, 23, 59)});  // the night before the clocks go forward

  // Days are counted by calendar date, not by hours. Two minutes across midnight make 1 day, and 1
  // April at 0:01 is day 2 although only about 23 hours have passed. A clock set before the
  // install gives 0. The last case runs from day 90 to day 366 of the year, which is 276.
  const std::pair<std::time_t, int> cases[] = {
      {localTime(2024, 3, 30, 23, 59), 0}, {localTime(2024, 3, 31, 0, 1), 1},      {localTime(2024, 4, 1, 0, 1), 2},
      {localTime(2024, 3, 1), 0},          {localTime(2024, 12, 31, 23, 59), 276},
  };
  for (const auto& [time, days] : cases) {
    engine::clock::setTime(time);
    EXPECT_EQ(shared().GetDaysPassedInstall(), days);
  }
  // The clock still stands at the last case, in December, which selects image 12.
  EXPECT_EQ(shared().GetBackgroundImageForView(), "BG12.jpg");
}

TEST(Dates, AnInviteIsDueTheDayAfterTheInstallAndThenEveryFifth) {
  Player player({.time = localTime(2024, 6, 1)});
  std::vector<int> dueDays;
  for (int day = 0; day <= 12; ++day) {
    engine::clock::setTime(localTime(2024, 6, 1 + day));
    if (shared().IsTimeForInviteAction()) dueDays.push_back(day);
  }
  // The install day itself is not due. Day 1 is, and then every day that leaves 1 when divided by
  // 5.
  EXPECT_THAT(dueDays, ElementsAre(1, 6, 11));
}

TEST(SharedSettings, ScalesAndTheImageFolderFollowTheChosenSet) {
  // Until a resolution is chosen, the outputs are left as they were, so the arbitrary 7 and 8 must
  // survive.
  float x = 7, y = 8;
  shared().GetBGScaleRes(x, y);
  EXPECT_THAT(std::pair(x, y), Pair(7, 8));

  shared().SetHDRes();
  shared().SetImageResPath();
  shared().GetBGScaleRes(x, y);
  EXPECT_THAT(std::pair(x, y), Pair(2.7f, 2.7f));
  EXPECT_EQ(shared().GetImageResPath(), "/hd");
}

TEST(SharedSettings, CleaningUpAPuzzleFreesItsTexturesAndKeepsItsShapes) {
  // The map entry is the only owner, since a weak pointer does not keep the texture alive. If the
  // cleanup kept the entry's texture, it would not have expired.
  const std::weak_ptr texture = shared().GetPuzzleColorTextureMap()[0][0] = engine::Texture::create({1, 1, {{}}});
  shared().SetCurrentPuzzleMap({{0, {{0, {}}}}});
  shared().SetCurrentPuzzleMapSize(1);

  shared().PerformPuzzleColorMapCleanup();

  EXPECT_TRUE(texture.expired());
  EXPECT_THAT(shared().GetCurrentPuzzleMap(), SizeIs(1));
}

// Lookups before Initialize return empty text instead of failing. Keys are matched by exact case,
// and the opt-out text has the page from the settings filled in.
TEST(Texts, AnUnknownKeyAndAnEarlyLookupGiveNothing) {
  EXPECT_EQ(localized("option_yes"), "");
  LanguageManager::getInstance()->Initialize();

  EXPECT_EQ(localized("option_yes"), "Yes");
  EXPECT_EQ(localized("Option_yes"), "");
  EXPECT_THAT(localized("fb_nowallmsg"), EndsWith("your \npermission"));
  EXPECT_THAT(localized("optout_internet_adv_msg3"), HasSubstr(std::string(settings::kOptOutPage) + " and/or "));
}

TEST(SettingsCells, TheAdNetworkFlagsAreOneDigitEach) {
  Player player;
  PropertyManager& cells = *PropertyManager::getInstance();
  const PropertyManager::AdNetworkFlags written{1, 0, 1, 0, 0, 0, 0, 0, 0, 1};
  PropertyManager::AdNetworkFlags read{};
  std::string cell;

  EXPECT_TRUE(cells.SetAdNetworksState(written) && cells.GetProperty(1, 1, cell));
  // Reading a row that does not exist reports success and leaves the output alone, so the cell
  // still holds the digits from the read before.
  EXPECT_TRUE(cells.GetProperty(99, 1, cell));
  EXPECT_EQ(cell, "1010000001");
  EXPECT_TRUE(cells.GetAdNetworksState(read));

  // Nine digits are one too few: the read fails and the earlier flags stay untouched.
  cells.SetProperty(1, 1, "000000000");
  EXPECT_FALSE(cells.GetAdNetworksState(read));
  EXPECT_EQ(read, written);

  // The x becomes 0, the 7 is kept as 7, and everything after the tenth character is ignored.
  cells.SetProperty(1, 1, "x700000000 and more");
  EXPECT_TRUE(cells.GetAdNetworksState(read));
  EXPECT_EQ(read, (PropertyManager::AdNetworkFlags{0, 7}));

  UserDefaultStorage storage;
  EXPECT_TRUE(storage.setString("key", "value") && storage.getString("key", cell));
  EXPECT_EQ(cell, "value");
}

TEST(OutgoingLinks, AreBuiltFromTheSettings) {
  using namespace settings;
  Player player;
  const GenericUtils& links = *GenericUtils::getInstance();
  const std::string https = "https://";
  const std::string store = https + kStoreHost + "/store/apps/details?id=com.morvantic.tarnwhistle";

  // The order of these calls is the order of the expected addresses below.
  links.OpenAppRatingsURL();
  links.OpenPrivacyPolicy();
  links.OpenTermsOfService();
  links.OpenTutorialVideo();
  links.SendSupportMail();
  links.SendAppShareMail();
  links.SendAppSMS();

  // The text is already percent-encoded, with %0A for a line break, and includes the player's
  // stored id. For the two sharing messages only the start and end are compared.
  const std::string support = std::string("mailto:") + kSupportMailbox + "?subject=Hi&body=U-'" +
                              LocalDBManager::getInstance()->getUserGuid() +
                              "'%0AAppId-6-And%0AV-'1.0.13'%0APlease%20write%20your%20comments%20below%0A%0A";
  EXPECT_THAT(
      player.openedUrls(),
      ElementsAre(store, https + kPrivacyHost + "/privacy", https + kTermsHost + "/termservice/index.html",
                  https + kVideoHost + "/embed/" + kTutorialVideoId, support,
                  AllOf(StartsWith("mailto:?subject=Hey,%20Check%20out%20this%20cool%20game&body=Tarn%20Whistle%0A"),
                        EndsWith("%0A%0A" + store)),
                  AllOf(StartsWith("sms:&body=Tarn%20Whistle%20-%20Hey!%20"), EndsWith("%0A" + store))));
  // An unencoded space in any address would show that some text skipped the encoding.
  EXPECT_THAT(player.openedUrls(), Each(Not(HasSubstr(" "))));
}

}  // namespace
