#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

#include "Bench.h"
#include "core/GameApplication.h"
#include "core/LoadingView.h"
#include "database/LocalDBHelper.h"
#include "engine/scene/Stage.h"
#include "engine/system/Files.h"
#include "support/ChildProcess.h"
#include "support/Headless.h"
#include "support/Jvm.h"

namespace {

constexpr int kRepetitions = 9;  // a start varies much from run to run, and the median of more holds steadier
constexpr double kTarget = 1.5;
constexpr double kCheckTarget = 0.1;

struct Start {
  double platform;  // loading the library and opening the window
  double game;      // from the launch callback to the end of the last step, with every frame drawn

  double ratio() const { return game / platform; }
};

// This program is linked with the library, so its loading is timed in another.
double libraryLoadMilliseconds() {
  const std::string command = "'" JAVA "' '" LOAD_LIBRARY_SOURCE "' '" + support::buildFolder() + "libtarnwhistle.so'";
  FILE* output = popen(command.c_str(), "r");
  double milliseconds = 0;
  const bool read = output && std::fscanf(output, "%lf", &milliseconds) == 1;
  if (output) pclose(output);
  if (!read) throw std::runtime_error("cannot load the library into a JVM");
  return milliseconds;
}

Start startGame(const std::string& dataFolder) {
  const double library = libraryLoadMilliseconds();
  support::runHeadless();
  const support::Jvm jvm({.dataFolder = dataFolder});
  engine::files::setWritableFolder(dataFolder);

  GameApplication game;
  engine::window::setAttributes(game.contextAttributes());
  const double window = bench::milliseconds([] { support::openHeadlessWindow(kDesignSize.mid); });

  return {library + window, bench::milliseconds([&] {
            engine::app::launch(game);
            while (LoadingManager::GetInstance()->GetLoadingState() == kLoadingPending) {
              engine::window::drawFrame();
              engine::stage::advance(1.0f / 60);
            }
          })};
}

Start startInOwnProcess(const std::string& dataFolder) {
  static auto* shared =
      static_cast<Start*>(mmap(nullptr, sizeof(Start), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  if (!support::childSucceeds(support::startChild([&] { *shared = startGame(dataFolder); }))) {
    throw std::runtime_error("the game did not start");
  }
  return *shared;
}

// What a later start spends on checking that the save file can be used, in a process of its own. The check's connection
// is its own, but the file's key, which any start must derive once, is derived before, as by the first opening.
double saveCheckMilliseconds(const std::string& dataFolder) {
  static auto* shared =
      static_cast<double*>(mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  const auto check = [&] {
    engine::files::setWritableFolder(dataFolder);
    LocalDBHelper& helper = *LocalDBHelper::getInstance();
    database::Connection* connection = nullptr;
    if (!helper.GetDBConnection(connection)) throw std::runtime_error("cannot open the save file");
    *shared = bench::milliseconds([&] {
      if (!helper.WhyLocalDBUnusable().empty()) throw std::runtime_error("the save file cannot be used");
    });
  };
  if (!support::childSucceeds(support::startChild(check))) throw std::runtime_error("the check did not run");
  return *shared;
}

double median(std::array<double, kRepetitions> values) {
  std::ranges::sort(values);
  return values[kRepetitions / 2];
}

Start medianStart(std::array<Start, kRepetitions> starts) {
  std::ranges::sort(starts, {}, &Start::ratio);
  return starts[kRepetitions / 2];
}

bench::Row medianRow(const std::string& name, const std::array<Start, kRepetitions>& starts) {
  const Start median = medianStart(starts);
  return {name, median.game, median.platform, kTarget};
}

const bench::Measurement kStart("start", [] {
  std::array<Start, kRepetitions> first, later;
  std::array<double, kRepetitions> checks;
  for (int i = 0; i < kRepetitions; ++i) {
    const support::TemporaryFolder data;
    first[i] = startInOwnProcess(data.path());
    later[i] = startInOwnProcess(data.path());
    checks[i] = saveCheckMilliseconds(data.path());
  }
  return bench::Rows{medianRow("first start / library and window", first),
                     medianRow("later start / library and window", later),
                     {"save file check / later start", median(checks), medianStart(later).game, kCheckTarget}};
});

}  // namespace
