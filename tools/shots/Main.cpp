// take-screenshots DIR [NAME...]: writes DIR/SET/NAME.png for the named shots, or for all.

#include <algorithm>
#include <cstdio>
#include <map>

#include "Shot.h"
#include "engine/system/Files.h"
#include "support/ChildProcess.h"

namespace {

const std::map<std::string, ResolutionSet> kSets = {
    {"mid", ResolutionSet::kMid}, {"sd", ResolutionSet::kSD}, {"hd", ResolutionSet::kHD}, {"ssd", ResolutionSet::kSSD}};

// Shots in other files register during static initialisation, whose order between files is not
// fixed. A static inside the function is built at the first call, so the map is there for
// whichever comes first.
std::map<std::string, const Shot*>& allShots() {
  static std::map<std::string, const Shot*> shots;
  return shots;
}

void take(const Shot& shot, ResolutionSet set, const std::string& path) {
  // A copy, because the shot is shared by all sets and only the set differs.
  support::Player::Options options = shot.options;
  options.set = set;
  support::Player player(options);
  shot.arrange(player);
  player.saveScreenshot(path);
}

bool takeOnAllSets(const Shot& shot, const std::string& folder) {
  std::map<std::string, int> children;
  // All children are started before any is waited for, so the sets run side by side, each game in
  // a process of its own.
  for (const auto& entry : kSets) {
    const std::string path = folder + "/" + entry.first + "/" + shot.name + ".png";
    engine::files::createFolder(folder + "/" + entry.first);
    children[path] = support::startChild([&] { take(shot, entry.second, path); });
  }

  bool allTaken = true;
  for (const auto& [path, child] : children) {
    const bool taken = support::childSucceeds(child);
    std::printf("%s%s\n", taken ? "" : "FAILED: ", path.c_str());
    allTaken &= taken;
  }
  return allTaken;
}

int printUsage() {
  std::fprintf(stderr, "usage: tools/screenshots DIR [NAME...]\nnames:");
  for (const auto& [name, shot] : allShots()) std::fprintf(stderr, " %s", name.c_str());
  std::fprintf(stderr, "\n");
  return 2;
}

}  // namespace

Shot::Shot(std::string name, std::function<void(support::Player&)> arrange, support::Player::Options options)
    : name(std::move(name)), arrange(std::move(arrange)), options(std::move(options)) {
  // Keeps a pointer, so a Shot must stay where it is while the map is in use, as the static
  // constants do. The parameter of the same name has been moved from, hence this->name.
  allShots()[this->name] = this;
}

int main(int count, char** arguments) {
  if (count < 2) return printUsage();
  const std::vector<std::string> names(arguments + 2, arguments + count);
  // All names are checked before the first shot, so a misspelt one costs no time. With no names
  // the test passes and every shot is taken.
  if (!std::ranges::all_of(names, [](const std::string& name) { return allShots().contains(name); }))
    return printUsage();

  bool allTaken = true;
  for (const auto& [name, shot] : allShots()) {
    // The &= does not skip its right side, so one failed shot does not keep the later ones from
    // being taken. A name given twice is still taken once.
    if (names.empty() || std::ranges::count(names, name)) allTaken &= takeOnAllSets(*shot, arguments[1]);
  }
  return allTaken ? 0 : 1;
}
