/*
 * Checks that the settings popup does what it shows. A switch acts on the sound at once, is stored
 * in UserPref and reported to analytics; a refused write turns it back, and a restart finds it as
 * it was left. The buttons lead to mail, the privacy page and the opt-out steps, and logging out
 * returns to the first launch with fresh balances.
 */
#include "Fixture.h"
#include "core/services/GlobalSettingManager.h"
#include "economy/EconomyManager.h"
#include "popups/SettingsPopupView.h"

using support::Player;

namespace {

using Settings = Popups;

// The switches are told apart by their order, music first, and looked up at each call, so that no
// pointer is kept from an earlier popup.
engine::Switch* musicSwitch(Player& player) { return player.shown<engine::Switch>().at(0); }
engine::Switch* soundSwitch(Player& player) { return player.shown<engine::Switch>().at(1); }

TEST_F(Settings, EachSwitchActsAtOnceAndIsReported) {
  const std::string click = "effect sounds/sfx/click.mp3";
  player.takeSounds();
  open(kViewSettingsPopup);
  EXPECT_EQ(player.takeSounds(), Lines{});

  player.tap(musicSwitch(player));
  // Stopping the music leaves the effects on, so the tap still clicks.
  EXPECT_EQ(player.takeSounds(), (Lines{"music stopped", click}));
  player.tap(musicSwitch(player));
  EXPECT_EQ(player.takeSounds(), (Lines{"music sounds/Main.mp3", click}));

  player.tap(soundSwitch(player));
  player.tapText("Support");
  // The switch acts before its own click: the tap that turns the sound off is already silent, as
  // is Support after it, while the tap that turns it on is heard.
  EXPECT_EQ(timesHeard("click"), 0);
  player.tap(soundSwitch(player));
  EXPECT_EQ(timesHeard("click"), 1);

  EXPECT_EQ(takeAnalytics(),
            (Lines{"LogEventOneParam|event_music_change|state|0", "LogEventOneParam|event_music_change|state|1",
                   "LogEventOneParam|event_sound_change|state|0", "LogEventOneParam|event_sound_change|state|1"}));
}

TEST_F(Settings, ASwitchThatCannotBeStoredSaysSoAndTheGameGoesOnAsStored) {
  open(kViewSettingsPopup);
  player.takeSounds();
  support::sql("CREATE TRIGGER Refuse BEFORE UPDATE ON UserPref BEGIN SELECT RAISE(ABORT, 'full'); END");

  player.tap(musicSwitch(player));
  player.tap(soundSwitch(player));
  player.waitUntil([&] { return player.sees("Not Saved"); }, 3);

  // The stored setting wins: both switches are on again, the music was not stopped, both taps
  // clicked, and no change is reported.
  EXPECT_TRUE(musicSwitch(player)->isOn());
  EXPECT_TRUE(soundSwitch(player)->isOn());
  EXPECT_EQ(support::sql("SELECT Sound, Music FROM UserPref"), "1|1");
  EXPECT_EQ(player.takeSounds(), (Lines{"effect sounds/sfx/click.mp3", "effect sounds/sfx/click.mp3"}));
  EXPECT_EQ(takeAnalytics(), Lines{});
}

TEST(SettingsAfterARestart, TheGameStaysSilent) {
  support::TemporaryFolder data;
  support::playEarlier({.dataFolder = data.path()}, [](Player& player) {
    open(player, kViewSettingsPopup);
    player.tap(musicSwitch(player));
    player.tap(soundSwitch(player));
  });

  Player player({.dataFolder = data.path()});
  open(player, kViewSettingsPopup);
  EXPECT_FALSE(musicSwitch(player)->isOn());
  EXPECT_FALSE(soundSwitch(player)->isOn());

  player.tapImage("PopupCloseButton.png");
  // Entries such as "music stopped" may be there; one that names an mp3 file would be a sound
  // played.
  for (const std::string& sound : player.takeSounds()) EXPECT_FALSE(sound.ends_with(".mp3")) << sound;
}

TEST_F(Settings, TheThreeButtonsLeadToTheirPlaces) {
  open(kViewSettingsPopup);
  EXPECT_FALSE(player.sees("Connect"));
  player.tapText("Support");
  player.tapText("Privacy Policy");
  player.tapText("Manage My Data");

  // Two buttons leave the game, in the order they were tapped; the third shows its steps inside
  // it.
  ASSERT_EQ(player.openedUrls().size(), 2u);
  EXPECT_TRUE(player.openedUrls()[0].starts_with("mailto:"));
  EXPECT_TRUE(player.openedUrls()[1].ends_with("/privacy"));
  EXPECT_TRUE(player.sees("OPT-OUT STEPS"));
}

TEST_F(Settings, LoggingOutStartsOverWithANewPlayersBalances) {
  const int startingCoins = balances().coins;
  // Sets the old player apart from a new one, so that coins that outlive the logout are noticed.
  EconomyManager::getInstance()->IncrementCoins(500, true);
  GlobalSettingManager::getInstance()->SetLoginType(kLoginSocial);

  open(kViewSettingsPopup);
  player.view<SettingsPopupView>(kViewSettingsPopup).menuCallbackFBConnect(nullptr);
  player.wait(0.3f);
  player.tapText("Yes");

  EXPECT_EQ(player.screen(), kViewFTUELaunch);
  EXPECT_FALSE(player.isOpen(kViewSettingsPopup));
  EXPECT_EQ(takeAnalytics(), Lines{"LogEventOneParam|logout_success|FB|1"});
  // One more coin shows that the manager, too, counts from the new balance: the old one would give
  // 501 above the start, not 1.
  EconomyManager::getInstance()->IncrementCoins(1, true);
  EXPECT_EQ(balances().coins, startingCoins + 1);
}

}  // namespace
