/*
 * Simulates particles in the node's own space and draws each as a textured square. restart sets a
 * frame timer that calls advance, which emits, moves and then drops the expired; the timer ends
 * itself once emission is over and the last particle is gone. Emission ends through stop or when
 * the emitter's duration runs out.
 */
#include "engine/scene/Particles.h"

#include <algorithm>
#include <numbers>
#include <random>

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

constexpr std::string_view kTimer = "particles";

// A generator of its own, so that confetti never changes what the game's random numbers give.
float pick(Varying<float> value) {
  static std::minstd_rand generator;
  return value.base + value.variance * std::uniform_real_distribution(-1.0f, 1.0f)(generator);
}

Color pickColor(const Emitter::VaryingColor& color) {
  const auto channel = [&](int i) { return static_cast<std::uint8_t>(std::clamp(pick(color[i]), 0.0f, 1.0f) * 255); };
  return {channel(0), channel(1), channel(2), channel(3)};
}

Color mix(Color from, Color to, float share) {
  const auto channel = [&](float a, float b) { return static_cast<std::uint8_t>(std::lerp(a, b, share)); };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

Vec2 anticlockwise(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  return {std::cos(radians), std::sin(radians)};
}

Vec2 leftOf(Vec2 direction) { return {-direction.y, direction.x}; }

}  // namespace

Ref<Particles> Particles::create(const std::string& definitionFile) {
  auto particles = std::make_shared<Particles>();
  particles->load(definitionFile);
  return particles;
}

bool Particles::load(const std::string& definitionFile) {
  const std::optional<Emitter> loaded = Emitter::load(definitionFile);
  emitter_ = loaded.value_or(Emitter{});
  return loaded.has_value();
}

void Particles::restart() {
  living_.clear();
  emitting_ = true;
  elapsed_ = 0;
  due_ = 0;
  // everyFrame keeps a timer that is already running, so restarting in mid-play does not advance
  // the particles twice a frame.
  everyFrame(kTimer, [this](float seconds) { advance(seconds); });
}

void Particles::stop() { emitting_ = false; }

bool Particles::isEmitting() const { return emitting_; }

void Particles::advance(float seconds) {
  if (emitting_) emit(seconds);
  for (Particle& particle : living_) move(particle, seconds);
  // This comes after the move, so a particle picked with a lifespan of 0 or less goes before it is
  // drawn, and draw can divide by the lifespan.
  std::erase_if(living_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
  if (!emitting_ && living_.empty()) cancelTimer(kTimer);
}

void Particles::emit(float seconds) {
  if (emitter_.duration >= 0 && elapsed_ + seconds >= emitter_.duration) {
    // The last frame counts only up to the duration: at 1.95 s of 2, a frame of 0.1 s emits for
    // 0.05 s. A negative duration never runs out.
    seconds = emitter_.duration - elapsed_;
    emitting_ = false;
  }
  elapsed_ += seconds;
  const float lifespan = emitter_.lifespan.base > 0 ? emitter_.lifespan.base : emitter_.lifespan.variance;
  if (lifespan <= 0) return;
  const auto room = static_cast<float>(emitter_.maxParticles - count());
  // The rate aims to keep maxParticles alive: 100 of them living 2 s each make 5 due in 0.1 s. The
  // cap at the free room keeps a debt from building up while the system is full.
  for (due_ = std::min(due_ + emitter_.maxParticles * seconds / lifespan, room); due_ >= 1; --due_) {
    living_.push_back(newParticle());
  }
}

Particles::Particle Particles::newParticle() const {
  // Picked first, because a negative base for the end size means that the particle keeps its start
  // size.
  const float startSize = std::max(pick(emitter_.startSize), 0.0f);
  return {
      .position = {pick({0, emitter_.positionVariance.x}), pick({0, emitter_.positionVariance.y})},
      .velocity = anticlockwise(pick(emitter_.angle)) * pick(emitter_.speed),
      .radialAcceleration = pick(emitter_.radialAcceleration),
      .tangentialAcceleration = pick(emitter_.tangentialAcceleration),
      .lifespan = pick(emitter_.lifespan),
      .startSize = startSize,
      .endSize = emitter_.endSize.base < 0 ? startSize : std::max(pick(emitter_.endSize), 0.0f),
      .startSpin = pick(emitter_.startSpin),
      .endSpin = pick(emitter_.endSpin),
      .startColor = pickColor(emitter_.startColor),
      .endColor = pickColor(emitter_.endColor),
  };
}

void Particles::move(Particle& particle, float seconds) const {
  const float distance = particle.position.length();
  // At the very centre there is no outward direction, so both pulls are zero there.
  const Vec2 outward = distance > 0 ? particle.position / distance : Vec2{};
  const Vec2 pull = outward * particle.radialAcceleration + leftOf(outward) * particle.tangentialAcceleration;
  particle.velocity += (emitter_.gravity + pull) * seconds;
  particle.position += particle.velocity * seconds;
  particle.age += seconds;
}

void Particles::draw(Renderer& renderer, const Transform& toWorld, Color tint) const {
  for (const Particle& particle : living_) {
    const float share = particle.age / particle.lifespan;
    // The vector's length is the size and its direction the spin, negated so that positive spin
    // turns clockwise. Size 32 at spin 90 gives (0, -32), and leftOf makes the other side (32, 0).
    const Vec2 side = anticlockwise(-std::lerp(particle.startSpin, particle.endSpin, share)) *
                      std::lerp(particle.startSize, particle.endSize, share);
    renderer.draw({.texture = emitter_.texture.get(),
                   .area = {-0.5f, -0.5f, 1, 1},
                   .tint = mix(particle.startColor, particle.endColor, share) * tint,
                   .blend = emitter_.additive ? Blend::kAdditive : Blend::kNormal},
                  toWorld * Transform{side, leftOf(side), particle.position});
  }
}

}  // namespace engine
