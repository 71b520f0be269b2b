/*
 * Tests what the share functions hand to the mail app and how the result of a share returns to its
 * caller. The texts become mailto links, whose subject and body must be escaped so that no
 * character of a message or link is lost or read as part of the address. A result arrives from a
 * Java thread, waits for the main thread and then goes, after a delay, to the callback of the
 * latest share. Results that no share is waiting for are dropped.
 */
#include <gmock/gmock.h>

#include "BuildSettings.h"
#include "android/NativeShare.h"
#include "android/NativeShareHelper.h"
#include "core/services/GenericUtils.h"
#include "engine/scene/Stage.h"
#include "engine/system/Files.h"
#include "engine/system/Links.h"
#include "support/Installation.h"

namespace {

using engine::escapeForUrl;
using testing::ElementsAre;
using testing::IsEmpty;

std::string mailWith(const std::string& message, const std::string& link) {
  // Message, line break and link are escaped together, so a link that is escaped already is
  // escaped once more: its %20 becomes %2520, and the mail app turns it back into %20.
  return "mailto:?subject=Tarn%20Whistle&body=" + escapeForUrl("Tarn Whistle - Hey! " + message + "\r\n" + link);
}

TEST(SharedTexts, ReachTheMailAppWholeWithTheirLinks) {
  const support::TemporaryFolder data;
  // Written before the game starts, so that it is taken as the player's id. It is full of
  // characters that need escaping, and its %s would show if the id were used as a format.
  engine::files::write(data.path() + "device-id", "a b&c=%s/é");
  const support::Installation game(support::Installation::kFirstStart, {.dataFolder = data.path()});

  NativeShareHelper* share = NativeShareHelper::getInstance();
  share->ShareTextMessage();
  share->ShareOtherMessage();
  share->ShareGameGrid("grid.png");
  share->ShareWordMeaning("badge.png");
  share->ShareEmail("1+1 & $(more)", "two\nlines 🧩");

  const std::string challenge = "Can you solve this challenging vosket puzzle";
  const std::string store = GenericUtils::getInstance()->GetAppDownloadLink();
  // The id as it must appear in the link: the space, &, =, %, / and the two bytes of é are each
  // escaped.
  const std::string playerLink = std::string(settings::kShareLinkBaseUrl) + "download?Id=a%20b%26c%3D%25s%2F%C3%A9";
  // Of the four mails with a fixed text, the one for the game grid carries the player's own link
  // and the others the store's. In the last mail a bare \n becomes the pair %0D%0A.
  EXPECT_THAT(game.jvm.openedLinks(),
              ElementsAre(mailWith(challenge, store), mailWith(challenge, store), mailWith(challenge, playerLink),
                          mailWith("Check out this cool butterfly badge", store),
                          "mailto:?subject=1%2B1%20%26%20%24%28more%29&body=two%0D%0Alines%20%F0%9F%A7%A9"));
}

struct ShareResult : testing::Test {
  ShareResult() {
    engine::stage::setScene(std::make_shared<engine::Node>());
    NativeShare::Init();
  }

  NativeShare::Callback keepAs(const std::string& name) {
    // The name tells which share a result went to. The callback writes into the fixture, so it
    // must not run after the test has ended.
    return [this, name](const std::string& destination, bool done) {
      results.push_back(name + (done ? " done: " : " failed: ") + destination);
    };
  }

  void report(const support::Jvm::Argument& destination) const {
    // Passes true as the second argument even for a null or empty destination, so in the tests
    // below a failure isn't due to that flag.
    game.jvm.callFromJavaThread("com/morvantic/nativeshare/NativeShare", "OnNativeShareCallback", {destination, true});
  }

  // Time passes in steps of a tenth of a second, so the main thread gets its turn many times, as
  // in a running game.
  void waitTenths(int tenths) const {
    while (tenths-- > 0) game.wait(0.1f);
  }

  support::Installation game;
  std::vector<std::string> results;
};

TEST_F(ShareResult, ComesOnceToTheLatestShareAfterHalfASecond) {
  EXPECT_TRUE(NativeShare::ShareMessage("one", "link", keepAs("first")));
  game.jvm.settle();  // its result is on its way, and must leave the callback to the main thread
  EXPECT_TRUE(NativeShare::ShareTextMessage("two", "link", keepAs("second")));

  // 0.4 seconds are still short of the half second, so nothing may have come. After another full
  // second there is one result, and the first share, which the second replaced, gets none.
  waitTenths(4);
  EXPECT_THAT(results, IsEmpty());
  waitTenths(10);
  EXPECT_THAT(results, ElementsAre("second done: mail"));
}

TEST_F(ShareResult, AFailureIsReportedAndAStrayResultIsDropped) {
  // No share is pending here, so this result must vanish and not be kept for the share that
  // follows.
  report("unasked");
  waitTenths(10);

  report(std::nullopt);  // these two reach the main thread while the share below is pending
  report("");
  game.jvm.uninstallMailApp();  // and without a display there is no clipboard
  NativeShare::ShareMessage("one", "link", keepAs("share"));
  waitTenths(10);
  // One entry in all: the results sent in by hand leave no trace, and the share's own failure is
  // reported once, with "nowhere" as its destination.
  EXPECT_THAT(results, ElementsAre("share failed: nowhere"));
}

}  // namespace
