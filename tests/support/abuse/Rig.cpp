/*
 * Drives the real game one step at a time and checks it after each step. The public methods update
 * the fingers, the tally or the state of the line, then hand a description and an action to
 * take(), which records the event, calls the hooks around the action and runs check(). The screens
 * are checked from the first step, but the pieces and the ledger only once loading is over.
 * Downloads are answered from passFrames(), so they move on only as frames pass.
 */
#include "support/abuse/Rig.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "core/LoadingView.h"
#include "engine/net/Http.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/system/Clock.h"
#include "engine/system/Format.h"

using namespace engine;

namespace abuse {
namespace {

// Runs while player_ is being initialised, so the time zone is set and the launch hook called
// before the game exists.
support::Player::Options prepareLaunch(const Rig::Options& options) {
  // The game shuffles by the clock and counts days by the calendar, so a replay needs the same time zone.
  setenv("TZ", "UTC", true);
  tzset();
  options.beforeStep(Step::kLaunch);
  return {.set = options.set, .dataFolder = options.dataFolder, .serveContent = false, .load = false};
}

// Keeps one unit inside the visible area: with x from 0 to 480, a point at 500 becomes 479.
Vec2 onScreen(Vec2 point) {
  const Rect area = screen::visibleRect();
  return {std::clamp(point.x, area.x + 1, area.x + area.width - 1), std::clamp(point.y, area.y + 1, area.top() - 1)};
}

std::string describe(const char* verb, int finger, Vec2 point) {
  return format("finger %d %s at %.1f, %.1f", finger, verb, point.x, point.y);
}

}  // namespace

// player_ is built from options_, not from the parameter, which has been moved from by then. This
// needs options_ to be declared before player_.
Rig::Rig(Options options) : options_(std::move(options)), player_(prepareLaunch(options_)) {
  options_.afterStep(Step::kLaunch);
}

void Rig::touchDown(int finger, Vec2 point) {
  touchUp(finger);
  fingers_[finger] = point = onScreen(point);
  // The new finger is already entered, so with two fingers this holds only if the other one was
  // down before.
  if (std::ranges::all_of(fingers_, &std::optional<Vec2>::has_value)) ++tally_["touches with a second finger"];
  take(Step::kTouchDown, describe("down", finger, point), [&] { player_.touchDown(point, finger); });
}

void Rig::touchMove(int finger, Vec2 point) {
  if (!isDown(finger)) return;
  fingers_[finger] = point = onScreen(point);
  take(Step::kTouchMove, describe("moves", finger, point), [&] { player_.touchMove(point, finger); });
}

void Rig::touchUp(int finger) {
  if (!isDown(finger)) return;
  // The slot is emptied before the step, so the check that follows sees the finger as up. The lift
  // happens at the last stored point.
  const Vec2 point = *std::exchange(fingers_[finger], std::nullopt);
  if (ledger_) ledger_->noteLift(point);
  take(Step::kTouchUp, describe("up", finger, point), [&] { player_.touchUp(point, finger); });
}

void Rig::pressBack() {
  ++tally_["back keys"];
  take(Step::kBackKey, "back key", [this] { player_.pressBack(); });
}

void Rig::stayAway(std::time_t seconds) {
  ++tally_["stays in the background"];
  // The fingers are forgotten without a lift, so a later touchMove() or touchUp() for them does
  // nothing until they come down again.
  fingers_ = {};
  take(Step::kLifeCycle, "to the background", [this] { player_.goToBackground(); });
  // The clock moves between the two steps, so the game finds the time gone when it returns.
  clock::setTime(clock::now() + seconds);
  take(Step::kLifeCycle, format("back after %ld s", seconds), [this] { player_.returnToForeground(); });
}

void Rig::setOnline(bool online) {
  if (!online) ++tally_["losses of the network"];
  take(Step::kConnection, online ? "online" : "offline", [&] { player_.device().setOnline(online); });
}

void Rig::setLine(FickleServer::Answer answer, int delayFrames) {
  answer_ = answer;
  answerDelay_ = delayFrames;
}

void Rig::passFrames(int frames) {
  while (frames-- > 0) {
    take(Step::kFrame, {}, [this] { player_.step(); });
    framesAwaited_ = http::isBusy() ? framesAwaited_ + 1 : 0;
    // With a delay of 2, two busy frames pass and the third brings the answer; with 0, the first
    // busy frame does. A frame with no request under way sets the count back to 0.
    if (framesAwaited_ <= answerDelay_) continue;
    ++tally_[answer_ == FickleServer::kWhole ? "downloads" : "downloads that failed"];
    take(Step::kDownload, format("the server gives answer %d", answer_), [this] { server_.answerAll(answer_); });
  }
}

void Rig::take(Step step, const std::string& description, const std::function<void()>& action) {
  if (step != Step::kFrame) {
    // A random player aims at what it sees, so any difference in the game soon shows in the events.
    const std::string line =
        format("event %ld, frame %ld, %s: ", ++events_, stage::frameNumber(), screens_.describe().c_str()) +
        description;
    // Multiplying by 31 makes the order count, so the same events in another order give another
    // fingerprint. Frames are not hashed themselves, but their number is part of each line.
    fingerprint_ = fingerprint_ * 31 + std::hash<std::string>{}(line);
    if (options_.trace) std::fprintf(stderr, "%s\n", line.c_str());
  }
  options_.beforeStep(step);
  action();
  options_.afterStep(step);
  check(step);
}

void Rig::check(Step step) {
  screens_.check(step);
  // The ledger is made at the first check that finds loading over, which is also what turns
  // isLoaded() true.
  if (LoadingManager::GetInstance()->GetLoadingState() != kLoadingIdle) return;
  if (!ledger_) ledger_.emplace(player_, tally_);

  // Asked once, so that both checks judge the step by the same answer. The pieces go first, and
  // the ledger is then given their game.
  const bool stored = ledger_->hasDatabaseChanged();
  pieces_.check(step, stored, std::ranges::any_of(fingers_, &std::optional<Vec2>::has_value));
  ledger_->check(step, stored, pieces_.game());
}

}  // namespace abuse
