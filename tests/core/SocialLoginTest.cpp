/*
 * Fires successful social logins at a running game and checks which player data survives, what the
 * database stores as the login, and which analytics event goes out. The fixture gives each test
 * its own Player and reads results back through the database singleton. The last test instead
 * repeats the connect manager's initialization to find the launches that invite the player.
 */
#include <gmock/gmock.h>

#include "core/services/GlobalSettingManager.h"
#include "database/LocalDBManager.h"
#include "online/FBConnectManager.h"
#include "support/Player.h"

using namespace testing;

namespace {

class SocialLogin : public Test {
 protected:
  void succeedAs(const std::string& id) {
    EventFBLoginSuccess event;
    event.strFBId = id;
    event.strName = "Name of " + id;
    event.strEmail = id + "@mail.example";
    fireEvent(event);
  }
  int coins() {
    _UserDetails details;
    database.getUserDetails(details);
    return details.coins;
  }

  support::Player player;
  LocalDBManager& database = *LocalDBManager::getInstance();
};

TEST_F(SocialLogin, OnlyAnotherAccountStartsOverAsANewPlayer) {
  // Differs from the 1200 coins of a new player, so the balance tells whether a login started
  // over.
  database.setUserCoins(7);
  succeedAs("ann");
  EXPECT_EQ(database.getUserFBid(), "ann");
  EXPECT_THAT(player.device().analytics(), Contains("LogLoginChanged|Guest|" + database.getUserGuid() + "|FB|ann"));

  database.setLoginType(kLoginSocial);
  succeedAs("ann");
  EXPECT_EQ(coins(), 7);

  succeedAs("bob");
  EXPECT_EQ(coins(), 1200);
  EXPECT_EQ(database.getUserFBid(), "bob");
  EXPECT_THAT(player.device().analytics(), Contains("LogLoginChanged|FB|ann|FB|bob"));
}

TEST_F(SocialLogin, AFirstLoginIsStoredAsSocial) {
  GlobalSettingManager::getInstance()->setFirstLogin(true);
  GlobalSettingManager::getInstance()->SetFBLogin(true);

  succeedAs("ann");

  EXPECT_EQ(database.getLoginType(), kLoginSocial);
  EXPECT_FALSE(GlobalSettingManager::getInstance()->GetFBLogin());
}

TEST_F(SocialLogin, TheInvitationComesAfterItsCountThenTwoLaunchesThenEveryThird) {
  const auto invitation = createNode<BaseView>();
  player.views().registerView(kViewFBConnectPopup, invitation);
  database.setSurfaceData(kSurfaceSocialConnect, 1, 3);

  std::vector<int> invitedOn;
  for (int launch = 1; launch <= 11; ++launch) {
    // An invitation left visible by one launch would be counted again for the next.
    invitation->setVisible(false);
    FBConnectManager::getInstance()->Initialize();
    if (invitation->isVisible()) invitedOn.push_back(launch);
  }
  // The first comes at launch 3, the next at 3 + 2 = 5, then every third launch: 8 and 11.
  EXPECT_THAT(invitedOn, ElementsAre(3, 5, 8, 11));
}

}  // namespace
