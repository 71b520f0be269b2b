// abuse-game SET SEED (events | trace | kills) COUNT: one run of tools/abuse. Prints what it covered, a count a line.
// abuse-game faults (failures | power-cuts | full-disks) FIRST STRIDE: one share of tools/abuse --faults. Prints each
// write that broke a rule to stderr, and the counts.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>

#include "support/abuse/DiskFaults.h"
#include "support/abuse/Kills.h"
#include "support/abuse/RandomPlayer.h"

namespace {

const std::map<std::string, ResolutionSet> kSets = {
    {"mid", ResolutionSet::kMid}, {"sd", ResolutionSet::kSD}, {"hd", ResolutionSet::kHD}, {"ssd", ResolutionSet::kSSD}};

abuse::Tally play(const abuse::Rig::Options& options, unsigned seed, long events) {
  abuse::Rig rig(options);
  abuse::RandomPlayer(rig, seed).playUntil([&] { return rig.events() >= events; });
  for (const std::string& view : abuse::ScreenWatch::reachableViews()) rig.tally().insert({view, 0});
  rig.tally()["events"] = rig.events();
  return rig.tally();
}

abuse::Tally run(ResolutionSet set, unsigned seed, const std::string& kind, int count) {
  if (kind != "kills") return play({.set = set, .trace = kind == "trace"}, seed, count);
  abuse::Tally tally;
  abuse::playAndKill(set, seed, count, tally);
  return tally;
}

// The session's own figures come from the first share only, since tools/abuse adds up what the shares print.
abuse::Tally faultEach(const std::string& mode, long first, long stride) {
  const abuse::DiskFaults faults;
  const std::map<std::string, support::FaultyDisk::Fault> faultOf{{"failures", support::FaultyDisk::kFailure},
                                                                  {"power-cuts", support::FaultyDisk::kPowerCut},
                                                                  {"full-disks", support::FaultyDisk::kFull}};
  const auto fault = faultOf.at(mode);
  std::vector<long> writes;
  for (long at = first; at <= faults.operations() + 1; at += stride) writes.push_back(at);
  const auto failures =
      faults.playAt(fault, writes, [](const std::string& failure) { std::fprintf(stderr, "%s\n", failure.c_str()); });
  abuse::Tally tally{{mode + " that broke a rule", std::ssize(failures)}, {mode, std::ssize(writes)}};
  if (first == 1 && fault == support::FaultyDisk::kFailure) {
    tally["writes and syncs in a session"] = faults.operations();
    tally["milliseconds a session"] = std::lround(1000 * faults.seconds());
  }
  return tally;
}

}  // namespace

int main(int count, char** arguments) try {
  if (count == 5 && arguments[1] == std::string("faults")) {
    const abuse::Tally tally = faultEach(arguments[2], std::stol(arguments[3]), std::stol(arguments[4]));
    for (const auto& [name, times] : tally) std::printf("%ld\t%s\n", times, name.c_str());
    return tally.at(arguments[2] + std::string(" that broke a rule")) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  if (count != 5 || !kSets.contains(arguments[1])) throw std::invalid_argument("see tools/abuse --help");
  const abuse::Tally tally =
      run(kSets.at(arguments[1]), std::stoul(arguments[2]), arguments[3], std::stoi(arguments[4]));
  for (const auto& [name, times] : tally) std::printf("%ld\t%s\n", times, name.c_str());
  return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return EXIT_FAILURE;
}
