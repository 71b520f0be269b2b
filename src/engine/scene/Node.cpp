/*
 * Keeps the tree of nodes and draws it. Adding, raising and changing the z of a child all go
 * through adopt, which takes it out of its present parent and inserts it again by z, so children_
 * stays sorted. Rendering relies on that order to draw the children below z 0 before the node
 * itself.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <numbers>

#include "engine/graphics/Renderer.h"
#include "engine/scene/Schedule.h"

namespace engine {

Ref<Node> Node::create() { return std::make_shared<Node>(); }

Node::Node() = default;

Node::~Node() {
  // A child may outlive its parent through another Ref, so its back pointer is cleared.
  for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

void Node::adopt(Node& child, const Placement& placement) {
  // The Ref keeps the child alive between the two parents, and z_ is set before the insertion that
  // sorts by it.
  Ref<Node> owned = child.detach();
  child.position_ = placement.at.value_or(child.position_);
  child.anchor_ = placement.anchor.value_or(child.anchor_);
  child.z_ = placement.z.value_or(child.z_);
  child.tag_ = placement.tag.value_or(child.tag_);
  insertChild(std::move(owned));
}

void Node::insertChild(Ref<Node> child) {
  child->parent_ = this;
  const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
  children_.insert(place, std::move(child));
}

Ref<Node> Node::detach() {
  Ref<Node> self = shared_from_this();
  if (parent_) std::erase(parent_->children_, self);
  parent_ = nullptr;
  return self;
}

void Node::removeFromParent() { detach()->stopTree(); }

void Node::removeChild(int tag) {
  if (Node* child = findChild(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
  for (const Ref<Node>& child : std::vector(std::move(children_))) {
    child->parent_ = nullptr;
    child->stopTree();
  }
}

Node* Node::findChild(int tag) const {
  const auto found = std::ranges::find(children_, tag, &Node::tag_);
  return found == children_.end() ? nullptr : found->get();
}

void Node::setZ(int z) {
  if (parent_ && z != z_) parent_->adopt(*this, {.z = z});
  z_ = z;
}

void Node::raise() {
  if (parent_) parent_->adopt(*this);
}

void Node::scaleToFill(Size size) {
  if (size_.width > 0 && size_.height > 0) scale_ = {size.width / size_.width, size.height / size_.height};
}

Transform Node::toParentTransform() const {
  Transform transform{{scale_.x, 0}, {0, scale_.y}, {}};
  if (rotation_ != 0) {
    const float radians = rotation_ * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians), cosine = std::cos(radians);
    // With y upwards a positive angle turns clockwise: at 90 degrees the x axis becomes (0, -1).
    transform.xAxis = Vec2{cosine, -sine} * scale_.x;
    transform.yAxis = Vec2{sine, cosine} * scale_.y;
  }
  const Vec2 pivot = size_.at(anchor_.x, anchor_.y);
  // The pivot must stay put under scaling. At scale 2 a pivot of (50, 20) turns into (100, 40), so
  // the origin lies that far before the position, or (50, 20) before it when placed by the corner.
  transform.origin = position_ + ((placedByCorner_ ? pivot : Vec2{}) - transform.turn(pivot));
  return transform;
}

Transform Node::toWorldTransform() const {
  return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

void Node::render(Renderer& renderer, const Transform& parentToWorld, Color inherited) const {
  if (!visible_) return;
  const Transform toWorld = parentToWorld * toParentTransform();
  const Color tint = color_ * inherited;
  // White stops the inherited tint here, so the children of a node that does not cascade show
  // their own colours.
  Color passedOn = cascadesColor_ ? tint : kWhite;
  passedOn.a = cascadesOpacity_ ? tint.a : kWhite.a;

  if (clipsChildren_) renderer.pushClip(toWorld.boundsOf(Rect::of(size_)));
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->render(renderer, toWorld, passedOn);
  if (tint.a > 0) draw(renderer, toWorld, tint);
  for (; child != children_.end(); ++child) (*child)->render(renderer, toWorld, passedOn);
  if (clipsChildren_) renderer.popClip();
}

}  // namespace engine
