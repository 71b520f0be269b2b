/*
 * Loads a particle definition, scales its emitter to the caller's factors and drives it with two
 * named timers. `resetSystem` starts the timers that the mode calls for and restarts the
 * particles; `stopSystem` cancels both and stops them. The flicker timer swaps the emitter's
 * texture between the two pictures.
 */
#include "core/views/CustomParticleSystemQuad.h"

#include "engine/graphics/Texture.h"

using namespace engine;

namespace {
constexpr char kFlickerTimer[] = "flicker";
constexpr char kRepeatTimer[] = "repeat";
}  // namespace

Ref<CustomParticleSystemQuad> CustomParticleSystemQuad::create(Mode mode, const std::string& definition,
                                                               const std::string& pictureA, const std::string& pictureB,
                                                               float interval, float motionFactor, float spreadFactor) {
  auto system = std::make_shared<CustomParticleSystemQuad>();
  const bool loaded = system->initWithFile(mode, definition, pictureA, pictureB, interval, motionFactor, spreadFactor);
  return loaded ? system : nullptr;
}

bool CustomParticleSystemQuad::initWithFile(Mode mode, const std::string& definition, const std::string& pictureA,
                                            const std::string& pictureB, float interval, float motionFactor,
                                            float spreadFactor) {
  nMode = mode;
  fInterval = interval;
  // The other modes ignore both picture names.
  if (mode == kFlickering) {
    textureA = textures::load(pictureA);
    textureB = textures::load(pictureB);
  }
  // Has to come before the scaling, which multiplies the loaded values in place.
  if (!load(definition)) return false;
  scaleEmitter(motionFactor, spreadFactor);
  return true;
}

// Base and variance shrink or grow together, so a speed of 100 give or take 20 becomes 50 give or
// take 10 at a factor of 0.5. The motion factor covers the particles' sizes too. A second call
// would compound the first: 0.5 twice leaves a quarter.
void CustomParticleSystemQuad::scaleEmitter(float motionFactor, float spreadFactor) {
  Emitter& source = emitter();
  source.gravity = source.gravity * motionFactor;
  for (auto* value : {&source.speed, &source.tangentialAcceleration, &source.radialAcceleration, &source.startSize,
                      &source.endSize}) {
    value->base *= motionFactor;
    value->variance *= motionFactor;
  }
  source.positionVariance = source.positionVariance * spreadFactor;
}

void CustomParticleSystemQuad::resetSystem() {
  if (nMode == kFlickering) every(0.1f, kFlickerTimer, [this] { onSwitchTextureloop(); });
  // Flickering uses both timers: the picture changes every 0.1 s while the whole system starts
  // over every fInterval seconds.
  if (nMode == kFlickering || nMode == kRepeating) every(fInterval, kRepeatTimer, [this] { onInvokeResetSystem(); });
  restart();
}

void CustomParticleSystemQuad::stopSystem() {
  cancelTimer(kFlickerTimer);
  // Left running, this timer would start the particles again after the stop.
  cancelTimer(kRepeatTimer);
  stop();
}

void CustomParticleSystemQuad::onSwitchTextureloop() {
  // Whatever texture is set other than textureA, such as one from the definition, gives way to
  // textureA first.
  emitter().texture = emitter().texture == textureA ? textureB : textureA;
}
