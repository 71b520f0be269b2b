#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Action.h"

namespace engine {

class Renderer;
class Schedule;

template <class T>
using Ref = std::shared_ptr<T>;

inline constexpr int kNoTag = -1;

// Where a child goes. What is left out stays as the child has it.
struct Placement {
  std::optional<Vec2> at;
  std::optional<Vec2> anchor;
  std::optional<int> z;
  std::optional<int> tag;
};

struct Touch {
  int id = 0;  // the finger; the same from began to ended
  Vec2 location;
};

// Whether the listeners beneath also hear of a touch that a node claims.
enum class TouchMode { kIgnore, kShare, kSwallow };

// One thing in the scene. A parent owns its children, so a plain pointer to a child is good for as long as the child
// stays in the tree. Nodes are always held by a Ref, and any callback may add or remove any node, timer or action.
//
//   Sprite* bar = add(Sprite::create("TopTray.png"), {.at = size().at(0.5f, 1), .anchor = anchor::kTop, .z = 2});
class Node : public std::enable_shared_from_this<Node> {
 public:
  static Ref<Node> create();

  Node();
  Node(const Node&) = delete;
  virtual ~Node();

  // A child that has another parent leaves it first, keeping its timers and actions.
  template <class T>
  T* add(const Ref<T>& child, const Placement& placement = {}) {
    adopt(*child, placement);
    return child.get();
  }
  void adopt(Node& child, const Placement& placement = {});

  // Removal ends the timers and actions of the node and of all beneath it.
  void removeFromParent();
  void removeChild(int tag);
  void removeAllChildren();

  Node* parent() const { return parent_; }

  // In drawing order: by z, then by arrival. Those below z 0 are drawn behind their parent.
  const std::vector<Ref<Node>>& children() const { return children_; }

  // The first child with this tag, or null when there is none or it is no T.
  template <class T = Node>
  T* child(int tag) const {
    return dynamic_cast<T*>(findChild(tag));
  }

  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  int z() const { return z_; }
  void setZ(int z);  // a new z puts the node above its siblings of that z
  void raise();      // above its siblings of its z

  // A number for the owner's own use, such as the row a tile shows.
  int userData() const { return userData_; }
  void setUserData(int data) { userData_ = data; }

  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  Vec2 scale() const { return scale_; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  void setScale(Vec2 scale) { scale_ = scale; }
  void scaleToFill(Size size);  // stretches the node to cover exactly this size
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }

  // Before scaling. Children are placed in this space, whose origin is the node's lower-left corner.
  Size size() const { return size_; }
  float width() const { return size_.width; }
  float height() const { return size_.height; }
  void setSize(Size size) { size_ = size; }

  Transform toParentTransform() const;
  Transform toWorldTransform() const;
  Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
  Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
  Rect bounds() const { return toParentTransform().boundsOf(Rect::of(size_)); }  // in the parent's space
  Rect worldBounds() const { return toWorldTransform().boundsOf(Rect::of(size_)); }
  bool covers(Vec2 world) const { return Rect::of(size_).contains(toLocal(world)); }

  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  bool isShown() const;  // visible, and so is everything above it

  // Colour and opacity reach the children only where a node asks for that.
  Color color() const { return color_; }
  void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }  // keeps the opacity
  std::uint8_t opacity() const { return color_.a; }
  void setOpacity(std::uint8_t opacity) { color_.a = opacity; }
  void setCascadesColor(bool cascades) { cascadesColor_ = cascades; }
  void setCascadesOpacity(bool cascades) { cascadesOpacity_ = cascades; }

  // Actions and timers run while the node is in the scene, hidden or not. An action with a tag replaces the running
  // one of that tag.
  void run(Action action, int tag = kNoTag);
  void stopActions();
  bool hasActions() const;

  // A timer is known by its name; none fires in the frame that set it. `after` replaces a pending timer of that name,
  // while a running `every` keeps its beat.
  void after(float seconds, std::string_view name, std::function<void()> callback);
  void every(float seconds, std::string_view name, std::function<void()> callback);
  void everyFrame(std::string_view name, std::function<void(float seconds)> callback);
  void cancelTimer(std::string_view name);
  void cancelAllTimers();
  bool hasTimer(std::string_view name) const;

  // A touch is offered to the shown listeners in reverse drawing order, wherever on the screen it is. Those that
  // claim it, by answering true, hear the rest of it.
  TouchMode touchMode() const { return touchMode_; }
  void setTouchMode(TouchMode mode) { touchMode_ = mode; }
  virtual bool onTouchBegan(const Touch&) { return false; }
  virtual void onTouchMoved(const Touch&) {}
  virtual void onTouchEnded(const Touch&) {}
  virtual void onTouchCancelled(const Touch&) {}

  // What lies outside a clipping node's rectangle is neither drawn nor touched.
  bool clipsChildren() const { return clipsChildren_; }
  void setClipsChildren(bool clips) { clipsChildren_ = clips; }

  // Draws the node and all beneath it.
  void render(Renderer& renderer, const Transform& parentToWorld = {}, Color inherited = kWhite) const;

  // Advances the timers and actions of the node and all beneath it by one frame.
  void advanceTree(float seconds);

 protected:
  // Draws the node alone. `tint` is its colour and opacity with whatever it inherits.
  virtual void draw(Renderer&, const Transform& /*toWorld*/, Color /*tint*/) const {}

  // The position then names the lower-left corner; the anchor still is what the node scales and turns about.
  void placeByCorner() { placedByCorner_ = true; }

 private:
  Node* findChild(int tag) const;
  void insertChild(Ref<Node> child);
  Ref<Node> detach();
  void stopTree();
  void collectBusy(std::vector<Ref<Node>>& busy);
  Schedule& schedule();

  Node* parent_ = nullptr;
  std::vector<Ref<Node>> children_;
  std::unique_ptr<Schedule> schedule_;
  Vec2 position_;
  Vec2 anchor_;
  Vec2 scale_{1, 1};
  Size size_;
  float rotation_ = 0;
  Color color_;
  int z_ = 0;
  int tag_ = kNoTag;
  int userData_ = 0;
  TouchMode touchMode_ = TouchMode::kIgnore;
  bool visible_ = true;
  bool placedByCorner_ = false;
  bool clipsChildren_ = false;
  bool cascadesColor_ = false;
  bool cascadesOpacity_ = false;
};

}  // namespace engine
