// What a random player does for no reason.

#include "support/abuse/RandomPlayer.h"

using support::centreOf;

namespace abuse {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kSecondsPerDay = 24 * 60 * 60;

}  // namespace

void RandomPlayer::doMischief() {
  struct Prank {
    int weight;
    void (RandomPlayer::*play)();
  };
  // The weights are relative and add up to 219, so tapAnyControl() gets 60 turns in 219 and draw()
  // one.
  static constexpr Prank kPranks[] = {
      {60, &RandomPlayer::tapAnyControl},
      {20, &RandomPlayer::tapAnywhere},
      {16, &RandomPlayer::tapTwice},
      {16, &RandomPlayer::tapTwoControlsAtOnce},
      {16, &RandomPlayer::leaveFingerDown},
      {24, &RandomPlayer::moveRestingFinger},
      {24, &RandomPlayer::swipe},
      {20, &RandomPlayer::swipeWithTwoFingers},
      {8, &RandomPlayer::pressBack},
      {6, &RandomPlayer::stayAway},
      {4, &RandomPlayer::changeNetwork},
      {4, &RandomPlayer::idle},
      {1, &RandomPlayer::draw},
  };
  const auto play = dice_.weighted(kPranks, [](const Prank& prank) { return prank.weight; }).play;
  (this->*play)();
}

void RandomPlayer::tapAnyControl() {
  const Nodes all = controls();
  // Without a control to tap, passing frames gives the screen time to move on.
  all.empty() ? rig_.passFrames(10) : tap(centreOf(dice_.oneOf(all)));
}

// The second tap, or the back key in its place, comes while the button still bounces.
void RandomPlayer::tapTwice() {
  const Nodes all = controls();
  const Vec2 point = all.empty() ? anywhere() : centreOf(dice_.oneOf(all));
  const int finger = freeFinger();
  rig_.touchDown(finger, point);
  rig_.touchUp(finger);
  // At most 11 frames, one less than the 12 after which Ledger takes a bounce to be over.
  rig_.passFrames(dice_.between(0, 11));
  dice_.chance(0.2f) ? pressBack() : tap(point);
}

void RandomPlayer::tapTwoControlsAtOnce() {
  const Nodes all = controls();
  if (all.empty()) return;
  // Both draws may hit the same control, which then gets two fingers. The points are taken before
  // the first touch, so the nodes aren't needed once a touch has set something off.
  const std::array points{centreOf(dice_.oneOf(all)), centreOf(dice_.oneOf(all))};
  for (int finger = 0; finger < Rig::kFingers; ++finger) {
    rig_.touchDown(finger, points[finger]);
    if (dice_.chance(0.5f)) rig_.touchUp(finger);
  }
  for (int finger = 0; finger < Rig::kFingers; ++finger) {
    // About half the fingers were lifted right after they went down; this lifts the others, with
    // frames in between.
    rig_.touchUp(finger);
    rig_.passFrames(dice_.between(0, 8));
  }
}

// It stays there while the screens change under it.
void RandomPlayer::leaveFingerDown() {
  const Nodes all = controls();
  const Vec2 point = all.empty() || dice_.chance(0.5f) ? anywhere() : centreOf(dice_.oneOf(all));
  // Nothing here lifts the finger again. It rests until another prank or findWayOut() does, and
  // meanwhile freeFinger() may have to hand out the other one.
  rig_.touchDown(freeFinger(), point);
}

void RandomPlayer::moveRestingFinger() {
  // The finger is picked without asking whether it is down.
  const int finger = dice_.between(0, Rig::kFingers - 1);
  dice_.chance(0.5f) ? rig_.touchMove(finger, anywhere()) : rig_.touchUp(finger);
}

void RandomPlayer::swipe() {
  const Vec2 from = anywhere();
  stroke(from, {anywhere()});
}

// On the game screen the fingers go for pieces, whether those lie in the tray or on the board.
void RandomPlayer::swipeWithTwoFingers() {
  std::array<Vec2, Rig::kFingers> points;
  for (int finger = 0; finger < Rig::kFingers; ++finger) {
    points[finger] = anywhere();
    if (player_.screen() == kViewGame) {
      const Piece& piece = table_.piece(dice_.oneOf(allCells(table_.side())));
      if (isInReach(piece)) points[finger] = centreOf(&piece);
    }
    rig_.touchDown(finger, points[finger]);
  }
  for (int moves = dice_.between(2, 60); moves > 0; --moves) {
    const int finger = dice_.between(0, Rig::kFingers - 1);
    // Goes a quarter of the way to a fresh random point: from x 0 towards 100 means 25. The finger
    // thus wanders instead of jumping across the screen.
    points[finger] = points[finger] + (anywhere() - points[finger]) * 0.25f;
    rig_.touchMove(finger, points[finger]);
    rig_.passFrames(dice_.between(0, 1));
  }
  // 1 - first is the other finger only as long as there are two of them.
  const int first = dice_.between(0, 1);
  rig_.touchUp(first);
  rig_.touchUp(1 - first);
}

void RandomPlayer::pressBack() {
  // On the game screen nine presses in ten are withheld, but the frames pass all the same.
  if (!clingsToPuzzle()) rig_.pressBack();
  rig_.passFrames(dice_.between(0, 3));
}

void RandomPlayer::stayAway() {
  // Three times in ten the absence lasts one to three days, 2 days being 172800 seconds; otherwise
  // it is two minutes at most.
  rig_.stayAway(dice_.chance(0.3f) ? dice_.between(1, 3) * kSecondsPerDay : dice_.between(0, 120));
  rig_.passFrames(dice_.between(0, 3));
}

// The device does not always know that the line is dead, and a line can be slower than the game's patience.
void RandomPlayer::changeNetwork() {
  if (dice_.chance(0.3f)) return mendNetwork();
  const bool online = dice_.chance(0.7f);
  // between() includes both ends, hence the - 1. Offline, the server does nothing but hang up;
  // online, it may give any answer, hanging up included.
  const int answer = online ? dice_.between(0, FickleServer::kAnswerCount - 1) : FickleServer::kHangUp;
  rig_.setOnline(online);
  // The delay is passed in frames: 0, 60, 180 or 2100.
  rig_.setLine(FickleServer::Answer(answer), dice_.oneOf(std::array{0, 1, 3, 35}) * kFramesPerSecond);
}

void RandomPlayer::mendNetwork() {
  rig_.setOnline(true);
  rig_.setLine(FickleServer::kWhole, dice_.between(0, 20));
}

void RandomPlayer::idle() { rig_.passFrames(dice_.between(1, 2 * kFramesPerSecond)); }

void RandomPlayer::draw() {
  ++rig_.tally()["frames drawn"];
  player_.draw();
}

}  // namespace abuse
