// A short form of tools/abuse --faults, which tries every write: here only the first, a middle and the last of each
// action, shared among a few tests for each mode so that they run side by side.

#include <gmock/gmock.h>

#include "database/Connection.h"
#include "support/Folders.h"
#include "support/abuse/DiskFaults.h"

using support::FaultyDisk;

namespace {

constexpr int kShares = 3;

struct AtTheEdgesOfEachAction : testing::TestWithParam<std::tuple<FaultyDisk::Fault, int>> {};

TEST_P(AtTheEdgesOfEachAction, AFaultLeavesTheActionWholeOrUndoneToldAndTheScreenShowingWhatIsStored) {
  const auto [fault, share] = GetParam();
  const abuse::DiskFaults faults;
  const std::vector<long> edges = faults.edgesOfActions();
  std::vector<long> writes;
  for (std::size_t edge = share; edge < edges.size(); edge += kShares) writes.push_back(edges[edge]);
  for (const std::string& failure : faults.playAt(fault, writes)) ADD_FAILURE() << failure;
}

std::string nameOf(const testing::TestParamInfo<std::tuple<FaultyDisk::Fault, int>>& info) {
  constexpr const char* kNames[] = {"NoFault", "Failure", "PowerCut", "FullDisk"};
  return kNames[std::get<0>(info.param)] + std::to_string(std::get<1>(info.param) + 1);
}

INSTANTIATE_TEST_SUITE_P(DiskFaults, AtTheEdgesOfEachAction,
                         testing::Combine(testing::Values(FaultyDisk::kFailure, FaultyDisk::kPowerCut,
                                                          FaultyDisk::kFull),
                                          testing::Range(0, kShares)),
                         nameOf);

// Otherwise a cut would be no more than a kill, after which the system still writes out what it was given.
TEST(FaultyDisk, APowerCutLosesWhatWasNotYetSynced) {
  const support::TemporaryFolder folder;
  const auto run = [&](const std::string& file, FaultyDisk::Fault fault, long at, const std::string& script) {
    const support::Shared<long> operations;
    const int child = support::startChild([&] {
      const FaultyDisk disk(fault, at);
      const auto connection =
          database::Connection::open(folder.path() + file, "key", database::Connection::Mode::kCreate);
      connection->runScript(script);
      *operations = disk.operations();  // before the close writes the log into the file
    });
    EXPECT_EQ(support::exitStatusOf(child), fault == FaultyDisk::kPowerCut ? FaultyDisk::kPowerCutStatus : 0);
    return *operations;
  };
  const std::string first = "PRAGMA journal_mode = WAL; CREATE TABLE T (X); INSERT INTO T VALUES (1)";
  const std::string then =
      "PRAGMA synchronous = OFF; INSERT INTO T VALUES (2); PRAGMA synchronous = FULL; "
      "INSERT INTO T VALUES (3)";
  run("counted", FaultyDisk::kNone, 0, first);
  run("cut", FaultyDisk::kNone, 0, first);

  run("cut", FaultyDisk::kPowerCut, run("counted", FaultyDisk::kNone, 0, then), then);  // at the last sync

  std::string rows;
  database::Connection::open(folder.path() + "cut", "key")
      ->run({"SELECT group_concat(X) FROM T"}, [&](database::Row& row) { rows = row.nextText(); });
  EXPECT_EQ(rows, "1");
}

}  // namespace
