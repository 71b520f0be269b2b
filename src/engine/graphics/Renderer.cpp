/*
 * Collects quads during a frame and paints them together in finish. draw records each visible quad
 * with its place in pixels and the clip then in force. finish drops what lies beneath a
 * canvas-filling opaque quad, sorts the rest into Batches by OpenGL state, clears the canvas and
 * issues one draw call for each batch. It also empties the items, so look has to be called before
 * it.
 */
#include "engine/graphics/Renderer.h"

#include <algorithm>

#include "engine/graphics/Gl.h"
#include "engine/graphics/Page.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

constexpr Rect kUnitSquare{0, 0, 1, 1};
// Two triangles that share the diagonal from {1, 0} to {0, 1}.
constexpr Vec2 kTriangleCorners[] = {{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}};

// A change of state costs about as much as this many blended pixels, so smaller quads all use the most general state.
constexpr float kWorthItsOwnState = 256 * 256;

Transform unitSquareTo(Rect rect) { return {{rect.width, 0}, {0, rect.height}, rect.origin()}; }

// The pixels whose centres lie in the rectangle.
Rect wholePixels(Rect rect) {
  // Both edges are rounded, not the width: from 0.4 to 2.6 gives 0 to 3, the pixels with centres
  // at 0.5, 1.5 and 2.5.
  const Vec2 low{std::round(rect.x), std::round(rect.y)};
  return {low.x, low.y, std::round(rect.right()) - low.x, std::round(rect.top()) - low.y};
}

bool isOpaque(const Quad& quad) {
  return quad.blend == Blend::kNormal && quad.tint.a == 255 && (!quad.texture || quad.texture->isOpaque());
}

// With premultiplied colours, what has no alpha is added to what lies beneath.
Color vertexColor(const Quad& quad) {
  Color color = quad.tint.premultiplied();
  if (quad.blend == Blend::kAdditive) color.a = 0;
  return color;
}

}  // namespace

// Sorts quads into draw calls. A quad joins an earlier call of its state unless it overlaps something drawn since.
class Renderer::Batches {
 public:
  explicit Batches(Size canvas) : canvas_(canvas) {}

  void add(const Item& item) {
    const PageSlot* slot = item.quad.texture ? &item.quad.texture->mipmapFor(shownSize(item)) : nullptr;
    const Rect visible = item.bounds.intersection(item.clip);
    Batch& batch = batchFor(stateOf(item, slot, visible), visible);
    batch.covered.push_back(visible);

    // Maps 0 to -1 and the canvas's full width or height to 1, so on a canvas 800 wide pixel 400
    // lands at 0.
    const Transform toDevice = Transform{{2 / canvas_.width, 0}, {0, 2 / canvas_.height}, {-1, -1}} * item.unitToPixels;
    const Transform toPage = slot ? slot->toPage() * unitSquareTo(item.quad.source) : Transform{};
    const Color color = vertexColor(item.quad);
    for (Vec2 corner : kTriangleCorners)
      batch.vertices.push_back({toDevice.apply(corner), toPage.apply(corner), color});
  }

  int draw() const {
    for (const Batch& batch : batches_) gl::drawTriangles(batch.state, batch.vertices);
    return static_cast<int>(batches_.size());
  }

 private:
  struct Batch {
    gl::State state;
    std::vector<gl::Vertex> vertices;
    std::vector<Rect> covered;
  };

  // Of the whole texture, of which the quad may show only a part.
  static Size shownSize(const Item& item) {
    // A quad 100 pixels wide that shows half the texture's width asks for a texture 200 wide. The
    // source may be negative where it flips the picture, hence the absolute values.
    return {item.unitToPixels.xAxis.length() / std::abs(item.quad.source.width),
            item.unitToPixels.yAxis.length() / std::abs(item.quad.source.height)};
  }

  // Blending can be left out only for opaque quads, and the untinted shader ignores the vertex
  // colour, so that colour must be white. A quad of 100 x 100 pixels keeps both on, while 256 x
  // 256 is just large enough to differ. A clip that cuts nothing off is replaced by the canvas, so
  // that quads under different clips can share a call.
  gl::State stateOf(const Item& item, const PageSlot* slot, Rect visible) const {
    const bool large = visible.width * visible.height >= kWorthItsOwnState;
    return {.texture = slot ? slot->glTexture() : 0,
            .blends = !(large && isOpaque(item.quad)),
            .tints = !(large && vertexColor(item.quad) == kWhite),
            .scissor = item.clip.encloses(item.bounds) ? Rect::of(canvas_) : item.clip};
  }

  // Searches from the newest batch back. An equal state wins even where the quad overlaps that
  // batch, because triangles within a call are drawn in order. Overlap with a batch of another
  // state ends the search, since joining an older one would put the quad beneath it. The reference
  // holds only until the next batch is added.
  Batch& batchFor(const gl::State& state, Rect visible) {
    for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
      if (batch->state == state) return *batch;
      if (std::ranges::any_of(batch->covered, [&](Rect other) { return other.overlaps(visible); })) break;
    }
    return batches_.emplace_back(Batch{state});
  }

  Size canvas_;
  std::vector<Batch> batches_;
};

Renderer::Renderer(Size canvas, const Transform& worldToPixels)
    : canvas_(canvas), worldToPixels_(worldToPixels), clips_{Rect::of(canvas)} {}

void Renderer::draw(const Quad& quad, const Transform& toWorld) {
  if (quad.tint.a == 0 || !shows(toWorld.boundsOf(quad.area))) return;
  const Transform unitToPixels = worldToPixels_ * toWorld * unitSquareTo(quad.area);
  items_.push_back({quad, unitToPixels, unitToPixels.boundsOf(kUnitSquare), clips_.back()});
}

void Renderer::pushClip(Rect world) {
  // Rounded to whole pixels because the scissor takes integers, and cut to the current clip so
  // that nesting can only narrow it.
  clips_.push_back(wholePixels(worldToPixels_.boundsOf(world)).intersection(clips_.back()));
}

// Must pair with a pushClip: draw and shows read the last clip, so the canvas's own has to remain.
void Renderer::popClip() { clips_.pop_back(); }

bool Renderer::shows(Rect world) const {
  const Rect visible = worldToPixels_.boundsOf(world).intersection(clips_.back());
  return visible.width > 0 && visible.height > 0;
}

Renderer::Look Renderer::look() const {
  Look look;
  look.reserve(items_.size());
  for (const auto& [quad, unitToPixels, bounds, clip] : items_) {
    // The serial stands in for the texture's pointer, which may dangle by the time two looks are
    // compared; 0 means no texture.
    look.emplace_back(quad.texture ? quad.texture->serial() : 0, quad.source, quad.tint, quad.blend, unitToPixels,
                      clip);
  }
  return look;
}

bool Renderer::hidesAllBefore(const Item& item) const {
  // The bounds of a turned quad can cover the canvas while its corners leave parts bare, so only
  // upright ones count.
  const bool upright = item.unitToPixels.xAxis.y == 0 && item.unitToPixels.yAxis.x == 0;
  return upright && wholePixels(item.bounds).intersection(item.clip) == Rect::of(canvas_) && isOpaque(item.quad);
}

int Renderer::finish(Color background) {
  const auto backdrop =
      std::find_if(items_.rbegin(), items_.rend(), [&](const Item& it) { return hidesAllBefore(it); });
  // base() points one past the item found, so the step back lands on the item itself, which is
  // kept: if index 5 hides all before it, 0 to 4 go.
  if (backdrop != items_.rend()) items_.erase(items_.begin(), std::prev(backdrop.base()));

  Batches batches(canvas_);
  for (const Item& item : items_) batches.add(item);
  items_.clear();
  pages::releaseUnused();

  glViewport(0, 0, static_cast<GLsizei>(canvas_.width), static_cast<GLsizei>(canvas_.height));
  gl::clear(background);
  return batches.draw();
}

}  // namespace engine
