#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Texture;

// A value drawn anew for each particle: base, give or take up to the variance.
template <class T>
struct Varying {
  T base{};
  T variance{};
};

// What a .plist definition says of an emitter.
struct Emitter {
  Vec2 gravity;
  Vec2 positionVariance;
  Varying<float> speed;
  Varying<float> tangentialAcceleration;
  Varying<float> radialAcceleration;
  Varying<float> startSize;
  Varying<float> endSize;
  Ref<Texture> texture;
};

// Emits particles from its position. It is created stopped.
class Particles : public Node {
 public:
  // Never null: a definition that can't be read gives a system that emits nothing.
  static Ref<Particles> create(const std::string& definitionFile);

  bool load(const std::string& definitionFile);
  Emitter& emitter() { return emitter_; }

  virtual void restart();  // drops the living particles and emits from the beginning
  virtual void stop();     // emits no more; the living particles play out
  bool isEmitting() const;

 protected:
  void draw(Renderer& renderer, const Transform& toWorld, Color tint) const override;

 private:
  Emitter emitter_;
};

}  // namespace engine
