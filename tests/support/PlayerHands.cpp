/*
 * Turns gestures into raw touch and key events, converting each point to pixels as it is sent. The
 * larger gestures are built from a press, optional moves and a lift, in that order. Tapping by
 * picture or text first checks that the target is on show, and throws with its name otherwise.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/system/Format.h"
#include "support/Player.h"

using namespace engine;

namespace support {
namespace {

constexpr float kBounce = 0.25f;

}  // namespace

void Player::touchDown(Vec2 point, int finger) {
  // Only the press is checked against the visible area; a later move or lift may leave it.
  if (!engine::screen::visibleRect().contains(point)) {
    throw std::runtime_error(format("(%g, %g) is off the screen", point.x, point.y));
  }
  input::touchDown(finger, engine::screen::toPixel(point));
}

void Player::touchMove(Vec2 point, int finger) { input::touchMove(finger, engine::screen::toPixel(point)); }

void Player::touchUp(Vec2 point, int finger) { input::touchUp(finger, engine::screen::toPixel(point)); }

void Player::pressBack() {
  input::keyDown(input::Key::kBack);
  input::keyUp(input::Key::kBack);
}

void Player::tap(Vec2 point) {
  touchDown(point);
  touchUp(point);
  wait(kBounce);
}

void Player::tap(const Node* node) {
  if (!node) throw std::runtime_error("nothing to tap");
  tap(centreOf(node));
}

void Player::tapImage(const std::string& name) {
  if (!image(name)) throw std::runtime_error("no " + name + " on show");
  tap(image(name));
}

void Player::tapText(const std::string& text) {
  if (!sees(text)) throw std::runtime_error("no \"" + text + "\" among " + testing::PrintToString(texts()));
  tap(label(text));
}

// The press and the lift are the caller's. Four moves from x = 0 to 100 go to 25, 50, 75 and then
// exactly `to`, so rounding cannot leave the finger short. A step runs before each move.
void Player::slide(Vec2 from, Vec2 to, int moves, int finger) {
  for (int move = 1; move <= moves; ++move) {
    step();
    touchMove(move == moves ? to : from + (to - from) * move / moves, finger);
  }
}

void Player::drag(Vec2 from, Vec2 to, int moves) {
  touchDown(from);
  slide(from, to, moves);
  touchUp(to);
}

}  // namespace support
