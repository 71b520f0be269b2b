/*
 * Plays the game at random until a given condition holds. Each turn is either a prank or a step
 * towards a goal, and mischief_ is the chance of a prank. changeMood() redraws that chance after a
 * random number of events and now and then makes the player find the way back to the level screen.
 * Touches go through rig_, mostly by way of tap() and stroke(), which grow less patient as
 * mischief_ rises.
 */
#include "support/abuse/RandomPlayer.h"

#include <algorithm>

#include "engine/graphics/Texture.h"
#include "engine/scene/Screen.h"
#include "engine/system/Format.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Switch.h"

using namespace engine;
using support::centreOf;

namespace abuse {
namespace {

constexpr int kBounceFrames = 13;
constexpr int kFramesToGetOut = 60 * 60;

void collectControls(Node& node, Rect reach, std::vector<Node*>& controls) {
  if (!node.isVisible()) return;
  const auto* item = dynamic_cast<const MenuItem*>(&node);
  // A menu item without a callback does nothing when tapped, so it is left out, while a Switch
  // counts as it is.
  const bool isControl = item ? item->hasCallback() : dynamic_cast<const Switch*>(&node) != nullptr;
  if (isControl && reach.contains(centreOf(&node))) controls.push_back(&node);
  // reach is a copy, so the new bounds hold for what lies beneath this node and not for its
  // siblings.
  if (node.clipsChildren()) reach = node.worldBounds();
  for (const Ref<Node>& child : node.children()) {
    if (child->tag() != Piece::kTag) collectControls(*child, reach, controls);
  }
}

const Sprite* findImage(const Node& node, const std::string& name) {
  if (!node.isVisible()) return nullptr;
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  // The added slashes make the match begin at a whole file name: BackButton.png fits
  // ui/BackButton.png but not ui/BigBackButton.png.
  if (sprite && sprite->texture() && ("/" + sprite->texture()->name()).ends_with("/" + name)) return sprite;
  for (const Ref<Node>& child : node.children()) {
    if (const Sprite* found = findImage(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

// The condition is asked between turns, never within one. A Fault is thrown again with the event
// count and the screens, which tell where in the run it happened.
void RandomPlayer::playUntil(const std::function<bool()>& done) {
  try {
    while (!done()) takeTurn();
  } catch (const Fault& fault) {
    throw Fault(format("after event %ld, on %s: %s", rig_.events(), rig_.screens().describe().c_str(), fault.what()));
  }
}

void RandomPlayer::takeTurn() {
  if (rig_.events() >= moodEnds_) changeMood();
  dice_.chance(mischief_) ? doMischief() : pursueGoal();
}

void RandomPlayer::changeMood() {
  // Leaving is rarer on the game screen, 1 in 10 against 7 in 10. It has to come before the next
  // line, because findWayOut() sets mischief_ to 0.
  if (rig_.events() > 0 && dice_.chance(player_.screen() == kViewGame ? 0.1f : 0.7f)) findWayOut();
  mischief_ = dice_.oneOf(std::array{0.01f, 0.05f, 0.2f, 0.5f, 0.9f});
  moodEnds_ = rig_.events() + dice_.between(100, 1500);
  if (dice_.chance(0.5f)) mendNetwork();
}

// An impatient player goes on before the button has called back.
void RandomPlayer::tap(Vec2 point) {
  const int finger = freeFinger();
  rig_.touchDown(finger, point);
  rig_.passFrames(dice_.between(0, 1));
  rig_.touchUp(finger);
  rig_.passFrames(dice_.chance(mischief_) ? dice_.between(0, kBounceFrames) : kBounceFrames);
}

bool RandomPlayer::tapImage(const std::string& name) {
  const Sprite* image = findImage(rig_.screens().front(), name);
  // After the tap the sprite may be gone, so from here on the pointer is only compared with null.
  if (image) tap(centreOf(image));
  return image != nullptr;
}

void RandomPlayer::stroke(Vec2 from, const std::vector<Vec2>& way) {
  const int finger = freeFinger();
  rig_.touchDown(finger, from);
  for (const Vec2 to : way) {
    const int moves = dice_.between(2, 36);
    for (int move = 1; move <= moves; ++move) {
      // Odd moves pass a frame and even ones none, so the finger moves twice per frame and 36
      // moves take 18 frames.
      rig_.passFrames(move % 2);
      rig_.touchMove(finger, from + (to - from) * move / moves);
      // With mischief_ at 0.2 each move has a chance of 0.01 to be interrupted. The flag keeps a
      // prank that strokes, such as swipe(), from being interrupted in turn and nesting without
      // end.
      if (interrupting_ || !dice_.chance(mischief_ / 20)) continue;
      interrupting_ = true;
      doMischief();
      interrupting_ = false;
    }
    from = to;
  }
  rig_.touchUp(finger);
}

// With both fingers down it still returns 1, so the caller may get a finger that is in use.
int RandomPlayer::freeFinger() { return rig_.isDown(0) ? 1 : 0; }

Vec2 RandomPlayer::anywhere() { return dice_.pointIn(screen::visibleRect()); }

// Starting a puzzle takes as long as a thousand touches, so a player who left at every chance would get little done.
bool RandomPlayer::clingsToPuzzle() { return rig_.screens().front().tag() == kViewGame && dice_.chance(0.9f); }

RandomPlayer::Nodes RandomPlayer::controls() {
  Nodes found;
  collectControls(rig_.screens().front(), screen::visibleRect(), found);
  // A control goes by the image it shows, itself or in a node beneath it, so the back button drops
  // out nine times in ten on the game screen.
  if (clingsToPuzzle()) std::erase_if(found, [](const Node* control) { return findImage(*control, "BackButton.png"); });
  return found;
}

void RandomPlayer::findWayOut() {
  for (int finger = 0; finger < Rig::kFingers; ++finger) rig_.touchUp(finger);
  // With no mischief tap() waits out the whole bounce, so each tap takes effect before the next
  // look.
  mischief_ = 0;
  const std::string from = rig_.screens().describe();
  // A round is counted as 26 frames, which allows 139 rounds before the player gives up.
  for (int frames = 0; frames < kFramesToGetOut; frames += 2 * kBounceFrames) {
    rig_.passFrames(kBounceFrames);
    if (rig_.screens().front().tag() == kViewLevel) {
      ++rig_.tally()["ways out found"];
      return rig_.screens().checkNothingPilesUp();
    }
    if (!tapWayOut()) rig_.passFrames(kBounceFrames);
  }
  throw Fault("there is no way out of " + from);
}

bool RandomPlayer::tapWayOut() {
  if (rig_.screens().front().tag() == kViewChooseContinuePopup) {
    tap(centreOf(player_.label("Start New")));
    return true;
  }
  // any_of stops at the first image found, so a call makes one tap at most and the order is a
  // priority: BackButton.png is tried only when no close button is in sight.
  return std::ranges::any_of(std::array{"PopupCloseButton.png", "PopupCloseButtonSmall.png", "RedFullBox.png",
                                        "BackButton.png", "CategoriesDown.png", "PlayButton.png"},
                             [this](const char* image) { return tapImage(image); });
}

}  // namespace abuse
