// abuse-game SET SEED (events | trace | kills) COUNT: one run of tools/abuse. Prints what it covered, a count a line.

#include <gtest/gtest.h>

#include <cstdio>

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

}  // namespace

int main(int count, char** arguments) try {
  if (count != 5 || !kSets.contains(arguments[1])) throw std::invalid_argument("see tools/abuse --help");
  const abuse::Tally tally =
      run(kSets.at(arguments[1]), std::stoul(arguments[2]), arguments[3], std::stoi(arguments[4]));
  for (const auto& [name, times] : tally) std::printf("%ld\t%s\n", times, name.c_str());
  return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return EXIT_FAILURE;
}
