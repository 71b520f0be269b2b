#pragma once

#include <string>
#include <vector>

#include "engine/scene/Emitter.h"
#include "engine/scene/Node.h"

namespace engine {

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
  int count() const { return static_cast<int>(living_.size()); }

 protected:
  void draw(Renderer& renderer, const Transform& toWorld, Color tint) const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float radialAcceleration;
    float tangentialAcceleration;
    float age = 0;
    float lifespan;
    float startSize;
    float endSize;
    float startSpin;
    float endSpin;
    Color startColor;
    Color endColor;
  };

  void advance(float seconds);
  void emit(float seconds);
  Particle newParticle() const;
  void move(Particle& particle, float seconds) const;

  Emitter emitter_;
  std::vector<Particle> living_;
  bool emitting_ = false;
  float elapsed_ = 0;
  float due_ = 0;  // particles owed to the emission rate; the fraction carries over to the next frame
};

}  // namespace engine
