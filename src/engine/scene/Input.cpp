/*
 * Passes touches to the nodes of the scene and key releases to listeners. touchDown offers a new
 * finger to the nodes under it, topmost first, and those that accept become its claimants; later
 * moves and the end go to them alone, wherever the finger is. Handlers may change the scene or end
 * touches while they run, so the loops work on held references and check again before each call.
 */
#include "engine/scene/Input.h"

#include <map>
#include <ranges>

#include "engine/scene/Screen.h"
#include "engine/scene/Stage.h"

namespace engine::input {
namespace {

struct Finger {
  Touch touch;
  // Weak, so that a finger does not keep a removed node alive; a node that is gone is skipped.
  std::vector<std::weak_ptr<Node>> claimants;
  // Tells a loop still running in touchDown or touchMove that a handler has ended this finger.
  bool ended = false;
};

std::map<int, Ref<Finger>> fingers;
std::vector<std::function<void(Key)>> keyListeners;

// In drawing order, leaving out what is hidden or clipped away at this point.
void collectListeners(const Ref<Node>& node, Vec2 point, std::vector<Ref<Node>>& listeners) {
  if (!node->isVisible() || (node->clipsChildren() && !node->covers(point))) return;
  const auto& children = node->children();
  auto child = children.begin();
  // Counts on the children being sorted by z: those below 0 are drawn before their parent, the
  // others after it.
  for (; child != children.end() && (*child)->z() < 0; ++child) collectListeners(*child, point, listeners);
  if (node->touchMode() != TouchMode::kIgnore) listeners.push_back(node);
  for (; child != children.end(); ++child) collectListeners(*child, point, listeners);
}

// Climbs to the root, which must be the current scene; a node taken out of the tree fails here.
bool isOnShow(const Node& node) {
  return node.isVisible() && (node.parent() ? isOnShow(*node.parent()) : &node == stage::scene());
}

Ref<Finger> findFinger(int id) {
  const auto found = fingers.find(id);
  return found == fingers.end() ? nullptr : found->second;
}

void finish(int id, void (Node::*notify)(const Touch&)) {
  const Ref<Finger> finger = findFinger(id);
  if (!finger) return;
  // Erased before anyone is told, so a handler that ends the same touch again finds nothing and no
  // claimant hears of it twice.
  fingers.erase(id);
  finger->ended = true;
  for (const auto& claimant : finger->claimants) {
    if (const Ref<Node> node = claimant.lock()) ((*node).*notify)(finger->touch);
  }
}

}  // namespace

void touchDown(int id, Vec2 pixel) {
  // An id still in use means its end never came, so the old claimants are released first.
  cancelTouch(id);
  if (!stage::scene()) return;
  const Ref<Finger> finger = fingers[id] = std::make_shared<Finger>(Finger{{id, screen::toWorld(pixel)}});

  std::vector<Ref<Node>> listeners;
  collectListeners(stage::scene()->shared_from_this(), finger->touch.location, listeners);
  for (const Ref<Node>& node : listeners | std::views::reverse) {
    // Asked again for each node, as an earlier handler may have hidden or removed it since the
    // list was made.
    if (!isOnShow(*node) || !node->onTouchBegan(finger->touch)) continue;
    // The node accepted a finger that its own handler ended. It was not yet a claimant, so finish
    // could not tell it.
    if (finger->ended) return node->onTouchCancelled(finger->touch);
    finger->claimants.push_back(node);
    if (node->touchMode() == TouchMode::kSwallow) return;
  }
}

void touchMove(int id, Vec2 pixel) {
  const Ref<Finger> finger = findFinger(id);
  if (!finger) return;
  finger->touch.location = screen::toWorld(pixel);
  for (const auto& claimant : finger->claimants) {
    if (const Ref<Node> node = claimant.lock(); node && !finger->ended) node->onTouchMoved(finger->touch);
  }
}

void touchUp(int id, Vec2 pixel) { endTouch({id, screen::toWorld(pixel)}); }

void endTouch(const Touch& touch) {
  // The final location is stored first, since finish passes on the finger's own touch.
  if (const Ref<Finger> finger = findFinger(touch.id)) finger->touch = touch;
  finish(touch.id, &Node::onTouchEnded);
}

void cancelTouch(int id) { finish(id, &Node::onTouchCancelled); }

// Looks up the first finger anew each time, because handlers may change the map.
void cancelAllTouches() {
  while (!fingers.empty()) cancelTouch(fingers.begin()->first);
}

// Nothing listens for a press: keys act when they are released.
void keyDown(Key) {}

void keyUp(Key key) {
  // Goes through a copy, as a listener that adds another could move the vector's contents. The new
  // one hears the next key.
  for (const auto& listener : std::vector(keyListeners)) listener(key);
}

void addKeyReleaseListener(std::function<void(Key)> listener) { keyListeners.push_back(std::move(listener)); }

}  // namespace engine::input
