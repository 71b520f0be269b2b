/*
 * Taps through the smaller popups and judges them by what leaves the game, such as analytics and
 * opened links, and by whether the popup stays. Tests on the shared fixture open their popups on
 * one running game. The notice is also followed across two starts on one data folder, and the
 * layout test starts a game for each resolution set and measures the labels of ten popups.
 */
#include "Fixture.h"
#include "core/services/GenericUtils.h"
#include "economy/RatingManager.h"

using support::Player;

namespace {

using SmallPopups = Popups;

TEST_F(SmallPopups, EachButtonSendsItsOwnAnalyticsEvent) {
  const struct {
    _viewtypes popup;
    std::string button;
    std::string event;
    // True for the invitation, which stays open after each of its three buttons.
    bool staysOpen = false;
  } cases[] = {
      {kViewConsentPopup, "OK", "event_consent_accepted|consent|0"},
      {kViewRatingPopup, "Later", "event_rating_cancelled|close|0"},
      {kViewRatingPopup, "Lets do it!", "event_rating_accepted|accept|0"},
      {kViewNotificationPopup, "Cancel", "event_notifications_cancelled|close|0"},
      {kViewNotificationPopup, "OK", "event_notifications_accepted|accept|0"},
      {kViewATTPopup, "Continue", ""},
      {kViewInviteUserPopup, "Mail.png", "event_invite_friends_email|send|0", true},
      {kViewInviteUserPopup, "Text.png", "event_invite_friends_text|send|0", true},
      {kViewInviteUserPopup, "InviteOthers.png", "event_invite_friends_more|send|0", true},
  };
  for (const auto& [popup, button, event, staysOpen] : cases) {
    SCOPED_TRACE(button);
    open(popup);
    // A name ending in .png is tapped as an image and others as a label, so that one column serves
    // both kinds of button.
    button.ends_with(".png") ? player.tapImage(button) : player.tapText(button);

    // The whole list is compared, so a second event fails as well; an empty event means that the
    // button must report nothing.
    EXPECT_EQ(takeAnalytics(), event.empty() ? Lines{} : Lines{"LogEventOneParam|" + event});
    EXPECT_EQ(player.isOpen(popup), staysOpen);
  }
  EXPECT_FALSE(player.device().openedLinks().empty()) << "no invitation has left";
}

TEST_F(SmallPopups, OnlyAcceptingTheRatingOpensTheStoreAndEndsThePrompts) {
  // Initializes the manager again before asking, so that the answer has to outlast the state the
  // tap left behind.
  const auto isStillAsked = [] {
    RatingManager::GetInstance()->Initialize();
    return RatingManager::GetInstance()->IsRatingCheckRequired();
  };
  open(kViewRatingPopup);
  player.tapText("Later");
  open(kViewRatingPopup);
  player.tapImage("PopupCloseButton.png");
  EXPECT_TRUE(isStillAsked());

  open(kViewRatingPopup);
  player.tapText("Lets do it!");
  EXPECT_FALSE(isStillAsked());
  // Exactly one link after three answers: neither Later nor the close button has led to the store.
  EXPECT_EQ(player.openedUrls(), Lines{GenericUtils::getInstance()->GetAppDownloadLink()});
}

TEST_F(SmallPopups, TheNoticeOpensItsTwoLinksAndNoTouchBesideOKClosesIt) {
  open(kViewConsentPopup);
  for (const char* words :
       {"Tap OK to accept our Terms of Service and Privacy Policy", "Terms of Service", "Privacy Policy"}) {
    const engine::Label* label = player.label(words);
    ASSERT_NE(label, nullptr) << words;
    const engine::Rect text = label->textRect();
    // Taps a fifth of the height in from the text's edge and not at its centre, so the links must
    // answer there too.
    player.tap(label->toWorld({text.centre().x, text.y + 0.2f * text.height}));
  }
  const engine::Rect frame = player.image("Popupsmallbackground.png")->worldBounds();
  // Just inside the top right corner, where a close button might be expected; the notice must not
  // react there.
  player.tap(engine::Vec2{frame.right() - 38, frame.top() - 38});

  // Three labels were tapped but two links opened: the full sentence leads nowhere.
  ASSERT_EQ(player.openedUrls().size(), 2u);
  EXPECT_TRUE(player.openedUrls()[0].ends_with("/termservice/index.html"));
  EXPECT_TRUE(player.openedUrls()[1].ends_with("/privacy"));
  EXPECT_TRUE(player.isOpen(kViewConsentPopup));
}

TEST(Notice, ComesBackAtEveryStartUntilOKIsTapped) {
  const struct {
    const char* firstStart;
    std::function<void(Player&)> answer;
    bool comesBack;
  } cases[] = {
      {"ends with it open", [](Player&) {}, true},
      {"closes it with the back key", [](Player& player) { player.pressBack(); }, true},
      {"taps OK", [](Player& player) { player.tapText("OK"); }, false},
  };
  for (const auto& [firstStart, answer, comesBack] : cases) {
    SCOPED_TRACE(firstStart);
    const support::TemporaryFolder data;
    // Shared by both starts, so that the second finds what the first one stored.
    const Player::Options options{.dataFolder = data.path(), .acceptNotice = false};
    support::playEarlier(options, [&](Player& player) {
      ASSERT_TRUE(player.isOpen(kViewConsentPopup));
      player.wait(0.3f);
      answer(player);
    });

    support::playEarlier(options, [&](Player& player) {
      EXPECT_EQ(player.isOpen(kViewConsentPopup), comesBack);
      // A start without the notice sends the ready event once, and one where the notice is back
      // sends it twice.
      EXPECT_EQ(std::ranges::count(player.device().analytics(), "LogEventOneParam|event_readyfor_play|ready|0"),
                comesBack ? 2 : 1);
    });
  }
}

TEST_F(SmallPopups, TheAdvertisedGameOpensItsStorePage) {
  open(kViewPromoPopup);
  player.tapImage("PromoTile.png");

  ASSERT_EQ(player.openedUrls().size(), 1u);
  EXPECT_TRUE(player.openedUrls()[0].ends_with("plumvale"));
  EXPECT_TRUE(player.isOpen(kViewPromoPopup));
}

TEST_F(SmallPopups, ConnectingAnAccountNeedsTheNetworkAndStartsOnceAtTheEndOfATap) {
  player.device().setOnline(false);
  open(kViewFBConnectPopup);
  player.tapText("Connect");
  // Offline, the tap brings a message instead of a login. The back key closes just that message,
  // so Connect can be tapped again.
  EXPECT_TRUE(player.sees("Internet Connection"));
  player.pressBack();

  player.device().setOnline(true);
  player.step();
  const engine::Vec2 button = support::centreOf(player.label("Connect"));
  player.touchDown(button);
  // A finger that slips by 5 units while it is down must not start the login, which waits for the
  // touch to end and then starts once.
  player.slide(button, button + engine::Vec2{5, 0});
  EXPECT_EQ(takeAnalytics(), Lines{});

  player.touchUp(button);
  EXPECT_EQ(std::ranges::count(takeAnalytics(), "LogBeforeLogin|FB|YES"), 1);
  EXPECT_TRUE(player.isOpen(kViewWaitPopup));
}

class PopupTexts : public testing::TestWithParam<ResolutionSet> {};

// Goes through the labels of one popup after another and keeps the bounds of those already seen,
// so that each new text is checked against the frame and against all texts before it.
TEST_P(PopupTexts, LieWithinTheFrameAndClearOfEachOther) {
  Player player({.set = GetParam()});
  for (const _viewtypes popup :
       {kViewRatingPopup, kViewNotificationPopup, kViewATTPopup, kViewSettingsPopup, kViewFBConnectPopup,
        kViewInviteUserPopup, kViewOptOutPopup, kViewPromoPopup, kViewConsentPopup, kViewChooseContinuePopup}) {
    open(player, popup);
    const std::vector<engine::Node*> nodes = player.shownNodes();
    const engine::Node* frame = player.views().view(popup)->children().back().get();

    std::vector<engine::Rect> taken;
    // Starts at the frame, the last child of the popup's view, so that labels listed before it are
    // not measured.
    for (auto node = std::ranges::find(nodes, frame); node != nodes.end(); ++node) {
      const auto* label = dynamic_cast<const engine::Label*>(*node);
      if (!label) continue;
      // Shrunk a little, so that texts that merely touch do not count as overlapping.
      const engine::Rect text = label->toWorldTransform().boundsOf(label->textRect()).grownBy(-1);
      // The margin grows with the frame: one 400 wide keeps 10 units free at its edges.
      EXPECT_TRUE(frame->worldBounds().grownBy(-0.025f * frame->width()).encloses(text)) << label->text();
      EXPECT_TRUE(std::ranges::none_of(taken, [&](engine::Rect other) { return other.overlaps(text); }))
          << label->text();
      taken.push_back(text);
    }
    // Without this, a popup whose labels were not found would pass with nothing measured.
    EXPECT_GE(taken.size(), 2u) << popup;
    player.pressBack();
  }
}

INSTANTIATE_TEST_SUITE_P(OnEverySet, PopupTexts,
                         testing::Values(ResolutionSet::kMid, ResolutionSet::kSD, ResolutionSet::kHD,
                                         ResolutionSet::kSSD));

}  // namespace
