/*
 * Launches the game in a JVM and drives it frame by frame. The constructor sets the server
 * addresses, data folder, log, clock and window size before app::launch, and then, unless told
 * otherwise, steps until loading ends. wait and waitUntil are both built on step, so their
 * durations are counted in frames, not in real time. The log file doubles as the record of the
 * sounds played.
 */
#include "support/Player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "core/GameApplication.h"
#include "core/LoadingView.h"
#include "engine/net/Http.h"
#include "engine/scene/Stage.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Links.h"
#include "engine/system/Log.h"
#include "engine/system/MainThread.h"
#include "online/ServerAddresses.h"
#include "support/ChildProcess.h"
#include "support/Headless.h"

using namespace engine;

namespace support {
namespace {

constexpr char kLogFile[] = "log.txt";
constexpr char kNoServer[] = "http://127.0.0.1:9/";
constexpr float kPopIn = 0.25f;

Jvm::Options deviceFor(const Player::Options& options) {
  runHeadless();  // while there is one thread only
  const std::string content = options.contentFolder.empty() ? buildFolder() + "content" : options.contentFolder;
  return {.dataFolder = options.dataFolder,
          .contentFolder = options.serveContent ? content : "",
          .offline = options.offline,
          .hostClasses = options.hostClasses};
}

}  // namespace

std::time_t localTime(int year, int month, int day, int hour, int minute) {
  // An isdst of -1 lets mktime work out whether daylight saving time applies.
  std::tm local{
      .tm_min = minute, .tm_hour = hour, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900, .tm_isdst = -1};
  return std::mktime(&local);
}

Player::Player(const Options& options) : jvm_(deviceFor(options)), game_(std::make_unique<GameApplication>()) {
  if (!options.serveContent) ServerAddresses::pointAllAt(kNoServer);
  files::setWritableFolder(dataFolder());
  openLog(dataFolder() + kLogFile);
  clock::setTime(options.time);
  setUrlOpener([this](const std::string& url) {
    openedUrls_.push_back(url);
    return true;
  });

  window::setPreferredSize(options.screen.width > 0 ? options.screen : kDesignSize.at(options.set));
  if (!app::launch(*game_)) throw std::runtime_error(window::lastError());
  if (!options.load) return;

  finishLoading();
  if (options.acceptNotice && isOpen(kViewConsentPopup)) {
    wait(kPopIn);
    tapText("OK");
  }
}

// Defined here, where GameApplication is a complete type, as unique_ptr needs. Members go in
// reverse order, so the game is destroyed before the JVM.
Player::~Player() = default;

void Player::step(int frames) {
  while (frames-- > 0) {
    jvm_.settle();  // so that a callback from Java always arrives in the same frame
    // When nothing is animating no frame passes, yet posted work still runs, and so does the
    // watcher.
    app::isAnimating() ? stage::advance(kFrame) : mainThread::runPosted();
    if (watch_) watch_();
  }
}

// wait(0.25f) steps 15 frames; anything under half a frame rounds down to none.
void Player::wait(float seconds) { step(static_cast<int>(std::lround(seconds / kFrame))); }

void Player::draw() { window::drawFrame(); }

void Player::waitUntil(const std::function<bool()>& condition, float mostSeconds) {
  // The condition is checked before the first frame, so none passes if it already holds. The
  // default limit of 60 seconds is about 3600 frames, however long they really take.
  for (float waited = 0; !condition(); waited += kFrame) {
    if (waited > mostSeconds) throw std::runtime_error("waited in vain; on show: " + testing::PrintToString(texts()));
    if (http::isBusy()) http::waitForActivity(std::chrono::milliseconds(10));
    step();
  }
}

void Player::waitForDownloads() {
  waitUntil([] { return !http::isBusy(); });
}

void Player::finishLoading() {
  waitUntil([] { return LoadingManager::GetInstance()->GetLoadingState() == kLoadingIdle; });
}

void Player::goToBackground() { app::enterBackground(); }

void Player::returnToForeground() { app::enterForeground(); }

void Player::comeBackAt(std::time_t time) {
  goToBackground();
  // The clock jumps while the game is in the background, so it meets the new time on its return.
  clock::setTime(time);
  returnToForeground();
  wait(kPopIn);
}

std::vector<std::string> Player::log() const {
  std::vector<std::string> lines;
  std::ifstream file(dataFolder() + kLogFile);
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Player::takeSounds() {
  const std::string mark = "audio: ";
  const std::vector<std::string> lines = log();
  std::vector<std::string> sounds;
  // logLinesHeard_ keeps its place between calls, so a sound is handed out once. A line ending in
  // "audio: music stopped" yields "music stopped".
  for (; logLinesHeard_ < lines.size(); ++logLinesHeard_) {
    const std::string& line = lines[logLinesHeard_];
    if (const auto at = line.find(mark); at != line.npos) sounds.push_back(line.substr(at + mark.size()));
  }
  return sounds;
}

void playEarlier(const Player::Options& options, const std::function<void(Player&)>& play) {
  // The child makes its own Player and with it its own JVM, so this process can still start one
  // afterwards.
  const int child = startChild([&] {
    Player player(options);
    if (play) play(player);
  });
  if (!childSucceeds(child)) throw std::runtime_error("the earlier start of the game failed");
}

}  // namespace support
