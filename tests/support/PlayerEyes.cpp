/*
 * Reads the scene as a player sees it, by walking the graph from the scene's root. One recursive
 * walk yields the shown nodes, in an order where children with negative z come before their parent
 * and the others after it. The lookups by picture or text filter that list and take the last
 * match, the one latest in that order. They return null when nothing matches, while the view and
 * screenshot helpers throw.
 */
#include <ranges>
#include <stdexcept>

#include "engine/graphics/Capture.h"
#include "engine/scene/Stage.h"
#include "support/Player.h"

using namespace engine;

namespace support {
namespace {

// An invisible node hides its whole subtree, but one with zero opacity is left out alone and its
// children are still visited. The first loop stops at the first child whose z is 0 or more, so the
// children must already be sorted by z.
void collectShown(Node& node, std::vector<Node*>& nodes) {
  if (!node.isVisible()) return;
  const auto& children = node.children();
  auto child = children.begin();
  for (; child != children.end() && (*child)->z() < 0; ++child) collectShown(**child, nodes);
  if (node.opacity() > 0) nodes.push_back(&node);
  for (; child != children.end(); ++child) collectShown(**child, nodes);
}

// The slash keeps names whole: "coin.png" matches a texture named "ui/coin.png" but not
// "ui/bigcoin.png".
bool showsFile(const Sprite& sprite, const std::string& name) {
  return sprite.texture() && (sprite.texture()->name() == name || sprite.texture()->name().ends_with("/" + name));
}

}  // namespace

std::vector<Node*> Player::shownNodes() const {
  std::vector<Node*> nodes;
  collectShown(*stage::scene(), nodes);
  return nodes;
}

std::vector<Sprite*> Player::images(const std::string& name) const {
  std::vector<Sprite*> sprites = shown<Sprite>();
  std::erase_if(sprites, [&](const Sprite* sprite) { return !showsFile(*sprite, name); });
  return sprites;
}

Sprite* Player::image(const std::string& name) const {
  const std::vector<Sprite*> sprites = images(name);
  return sprites.empty() ? nullptr : sprites.back();
}

Label* Player::label(const std::string& text) const {
  const std::vector<Label*> labels = shown<Label>();
  for (Label* label : labels | std::views::reverse) {
    if (label->text() == text) return label;
  }
  return nullptr;
}

std::vector<std::string> Player::texts() const {
  std::vector<std::string> all;
  for (const Label* label : shown<Label>()) all.push_back(label->text());
  return all;
}

bool Player::isOpen(_viewtypes type) const {
  const Node* view = stage::scene()->child(type);
  return view && view->isVisible();
}

BaseView& Player::existingView(_viewtypes type) const {
  if (!views().view(type)) throw std::runtime_error("there is no view " + std::to_string(type));
  return *views().view(type);
}

void Player::saveScreenshot(const std::string& path) const {
  if (!captureScreen().savePng(path)) throw std::runtime_error("cannot write " + path);
}

}  // namespace support
