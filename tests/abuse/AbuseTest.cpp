// Short runs of what tools/abuse does at length. The rules themselves are in tests/support/abuse/.

#include <gmock/gmock.h>

#include "engine/system/Files.h"
#include "support/ChildProcess.h"
#include "support/abuse/Kills.h"
#include "support/abuse/RandomPlayer.h"

using namespace abuse;

namespace {

class OnEachSet : public testing::TestWithParam<ResolutionSet> {};

TEST_P(OnEachSet, ARandomPlayerBreaksNoRule) {
  Rig rig({.set = GetParam()});
  // The seed differs by set, so each resolution plays its own game, and the same one whenever the
  // test runs again.
  RandomPlayer player(rig, 1 + static_cast<unsigned>(GetParam()));
  // A reference, not a copy, so the condition below and the check at the end see the count as it
  // grows.
  const long& locked = rig.tally()["pieces locked"];

  // Play stops at 5000 events once a piece has locked, and otherwise goes on to 20,000 to give a
  // slow game its chance.
  player.playUntil([&] { return rig.events() >= (locked > 0 ? 5000 : 20'000); });
  player.findWayOut();

  EXPECT_GT(locked, 0);
}

INSTANTIATE_TEST_SUITE_P(Abuse, OnEachSet,
                         testing::Values(ResolutionSet::kMid, ResolutionSet::kSD, ResolutionSet::kHD,
                                         ResolutionSet::kSSD));

TEST(Abuse, ASeedReplaysTheSameGame) {
  const support::TemporaryFolder folder;
  // Each game runs in a child process, so neither inherits state from the other. Its fingerprint
  // comes back through a file.
  const auto play = [&](const char* name) {
    const bool played = support::childSucceeds(support::startChild([&] {
      Rig rig({});
      RandomPlayer(rig, 7).playUntil([&] { return rig.events() >= 1000; });
      engine::files::write(folder.path() + name, std::to_string(rig.fingerprint()));
    }));
    EXPECT_TRUE(played);
    return engine::files::read(folder.path() + name);
  };

  EXPECT_EQ(play("first"), play("second"));
}

TEST(Abuse, AKilledGameStartsAgainWithAllItHadStored) {
  Tally tally;
  playAndKill(ResolutionSet::kMid, 1, 4, tally);
  EXPECT_EQ(tally["kills"], 4);
}

}  // namespace
