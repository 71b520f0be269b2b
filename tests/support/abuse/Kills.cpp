/*
 * Kills replays of one random run at chosen moments and checks that what is left on the disk still
 * holds together. playAndKill journals an undisturbed run, then for each kill draws a step and a
 * share of its time and replays the seed in a child that sets a timer on itself. It compares the
 * pictures with those of the whole run and starts the game again on the same folder in a second
 * child, which checks the holdings and plays on. All this needs a replay to take the same steps as
 * the journal.
 */
#include "support/abuse/Kills.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "database/BoardTables.h"
#include "engine/system/Files.h"
#include "engine/system/Format.h"
#include "support/ChildProcess.h"
#include "support/Database.h"
#include "support/abuse/Journal.h"
#include "support/abuse/RandomPlayer.h"

namespace fs = std::filesystem;
using engine::format;
using support::sql;

namespace abuse {
namespace {

constexpr int kPiecesLockedInRun = 10;
constexpr int kEventsAfterRestart = 50;

// How likely a step is to be aimed at. The caps keep the few long steps from drawing all the fire.
using Aim = long (*)(const Journal::Entry& entry);
// Taken in turn: kill 0 aims at the loading, 1 at downloads, 2 at steps that store, 3 at any step
// by its time. A loading step of 200 ms weighs only 50'000.
constexpr Aim kAims[] = {
    [](const Journal::Entry& entry) { return entry.loading ? std::min(entry.microseconds, 50'000L) : 0; },
    [](const Journal::Entry& entry) { return entry.step == Step::kDownload ? entry.microseconds : 0; },
    [](const Journal::Entry& entry) { return entry.changes.empty() ? 0 : std::min(entry.microseconds, 2'000L); },
    [](const Journal::Entry& entry) { return entry.microseconds; },
};

// How far a replay has got, in memory that outlives it.
struct Progress {
  std::size_t begun, ended;
};

// Nothing in the process can catch SIGKILL, so no destructor or flush runs. 1'500'000 becomes 1 s
// and 500'000'001 ns; the extra 1 is there because a time of zero would disarm the timer.
void killMeIn(long microseconds) {
  sigevent signal{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
  const itimerspec when{.it_value = {microseconds / 1'000'000, microseconds % 1'000'000 * 1000 + 1}};
  timer_t timer;
  if (timer_create(CLOCK_MONOTONIC, &signal, &timer) || timer_settime(timer, 0, &when, nullptr)) std::abort();
}

void playRun(const Rig::Options& options, unsigned seed) {
  Rig rig(options);
  RandomPlayer(rig, seed).playUntil([&] { return rig.tally()["pieces locked"] >= kPiecesLockedInRun; });
}

Progress replayAndKill(Rig::Options options, unsigned seed, std::size_t step, long microseconds) {
  // Shared and anonymous, so the counts start at zero and the parent can still read them when the
  // child is dead.
  void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  Progress& progress = *static_cast<Progress*>(shared);
  // step counts from 0, so the timer starts as the step of that index begins.
  options.beforeStep = [&](Step) { progress.begun++ == step ? killMeIn(microseconds) : void(); };
  options.afterStep = [&](Step) { ++progress.ended; };

  const support::TemporaryFolder scratch;  // for what the replay has no time to clear away
  const int child = support::startChild([&] {
    setenv("TMPDIR", scratch.path().c_str(), true);
    playRun(options, seed);
    // The replay may be faster than the journal's run and end before the timer fires, so it waits
    // here for the kill. If the step was never reached, no timer is set and the child just ends.
    if (progress.begun > step) pause();
  });
  int status = 0;
  waitpid(child, &status, 0);
  const Progress reached = progress;
  munmap(shared, sizeof(Progress));
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw Fault("the replay ended before it was killed");
  return reached;
}

// The run that was not killed has the whole of every picture.
void checkPictures(const std::string& folder, const std::string& wholeFolder, Tally& tally) {
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path& path = entry.path();
    const std::string name = path.lexically_relative(folder);
    if (path.extension() == ".part") ++tally["files left half-written, under another name"];
    if (!name.starts_with("data/") || (path.extension() != ".jpg" && path.extension() != ".png")) continue;
    const auto bytes = engine::files::read(path);
    // The rubbish page counts as whole, since the server may send it in place of a picture.
    if (bytes != FickleServer::kRubbishBody && bytes != engine::files::read(wholeFolder + name)) {
      throw Fault(name + " is half-written");
    }
  }
}

// Of the step that was under way, any part may have been stored.
void checkHoldings(Holdings before, Holdings after) {
  Holdings found = readHoldings();
  // The braces copy the three maps, so [] may add names to the originals during the loop. A
  // missing name reads as empty, which finds lost entries and surplus ones. With coins at 100
  // before and 90 after, either passes but 95 does not.
  for (const Holdings& names : {before, after, found}) {
    for (const auto& [name, unused] : names) {
      if (found[name] == before[name] || found[name] == after[name]) continue;
      throw Fault(name + " is \"" + found[name] + "\", but \"" + before[name] + "\" had been stored");
    }
  }
}

// The rig compares the board with the database as soon as it is on show.
bool continueLatestGame(Rig& rig, bool daily) {
  const std::string pictures = database::twinTable("Childlevel", daily);
  // The picture's index is the number of pictures in its collection with a smaller id, so the
  // first has 0.
  const std::string latest = sql("SELECT SublevelId, (SELECT count(*) FROM " + pictures +
                                 " p WHERE p.Sublevelid = g.SublevelId AND p.Childlevelid < g.Childlevelid) FROM " +
                                 database::gameTable(daily) + " g WHERE CurrentPlayMode ORDER BY Started DESC LIMIT 1");
  support::Picture picture{.daily = daily};
  if (std::sscanf(latest.c_str(), "%d|%d", &picture.collection, &picture.index) != 2) return false;
  rig.player().continuePuzzle(picture);
  rig.passFrames(1);
  return true;
}

void startAgain(const Rig::Options& options, unsigned seed, const Holdings& before, const Holdings& after) {
  Rig rig(options);
  RandomPlayer player(rig, seed);
  while (!rig.isLoaded()) rig.passFrames(1);
  // Comes before any play, which would change the holdings.
  checkHoldings(before, after);
  player.findWayOut();
  if (!continueLatestGame(rig, false)) continueLatestGame(rig, true);
  player.playUntil([&] { return rig.events() >= kEventsAfterRestart; });
}

const char* whereKilled(const Journal& journal, Progress progress) {
  // begun counts the step under way, so its entry is one lower. Equal counts mean that the last
  // step had ended and no other had begun.
  const Journal::Entry& entry = journal.entries().at(progress.begun - 1);
  if (entry.loading) return "kills in the first start";
  if (progress.begun == progress.ended) return "kills between two steps";
  if (entry.step == Step::kDownload) return "kills in a download";
  return entry.changes.empty() ? "kills in another step" : "kills in a step that stores";
}

}  // namespace

void playAndKill(ResolutionSet set, unsigned seed, int kills, Tally& tally) {
  const support::TemporaryFolder whole;
  const Journal journal({set, whole.path()}, [seed](const Rig::Options& options) { playRun(options, seed); });

  Dice dice(seed);
  for (int kill = 0; kill < kills; ++kill) {
    // Must stay a reference into the journal's entries, since the step's index is worked out from
    // its address.
    const Journal::Entry& target = dice.weighted(journal.entries(), kAims[kill % std::size(kAims)]);
    const support::TemporaryFolder data;
    const Rig::Options options{set, data.path()};
    const Progress progress =
        replayAndKill(options, seed, &target - journal.entries().data(), dice.share() * target.microseconds);

    checkPictures(data.path(), whole.path(), tally);
    // With 8 steps begun and 7 ended, the holdings must lie between those after 7 and after 8
    // steps.
    const int restart = support::startChild(
        [&] { startAgain(options, seed + kill, journal.after(progress.ended), journal.after(progress.begun)); });
    if (!support::childSucceeds(restart)) throw Fault(format("after kill %d, in step %zu", kill + 1, progress.begun));
    ++tally["kills"];
    ++tally[whereKilled(journal, progress)];
  }
}

}  // namespace abuse
