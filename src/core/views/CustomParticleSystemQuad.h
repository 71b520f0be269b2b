#pragma once

#include "engine/scene/Particles.h"

// Particles scaled to the screen, which can start over at an interval and flicker between two pictures.
class CustomParticleSystemQuad : public engine::Particles {
 public:
  enum Mode { kPlain = 0, kFlickering = 1, kRepeating = 2 };

  // Null when the definition can't be read.
  static engine::Ref<CustomParticleSystemQuad> create(Mode mode, const std::string& definition,
                                                      const std::string& pictureA, const std::string& pictureB,
                                                      float interval, float motionFactor, float spreadFactor);

  void resetSystem();
  void stopSystem();

  void onSwitchTextureloop();
  void onInvokeResetSystem() { restart(); }

 private:
  bool initWithFile(Mode mode, const std::string& definition, const std::string& pictureA, const std::string& pictureB,
                    float interval, float motionFactor, float spreadFactor);
  void scaleEmitter(float motionFactor, float spreadFactor);

  Mode nMode = kPlain;
  engine::Ref<engine::Texture> textureA;
  engine::Ref<engine::Texture> textureB;
  float fInterval = 0;
};
