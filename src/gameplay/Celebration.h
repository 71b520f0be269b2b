#pragma once

#include <array>

#include "engine/scene/Particles.h"

// What plays over a finished board: confetti, a pulsing "Completed" and a firework at each turn of the pulse.
class Celebration : public engine::Node {
 public:
  Celebration();

  // Starts after a second's pause, and calls back 2.5 s later.
  void start(std::function<void()> onEnded);
  void stop();

 private:
  void OnShowBadgeConfettis(std::function<void()> onEnded);
  void ShowFirework1() { launch(*lstFireworks[0]); }
  void ShowFirework2() { launch(*lstFireworks[1]); }
  void ShowFirework3() { launch(*lstFireworks[2]); }
  void ShowFirework4() { launch(*lstFireworks[3]); }
  static void launch(engine::Particles& firework);

  std::array<engine::Particles*, 2> lstConfetti{};
  std::array<engine::Particles*, 4> lstFireworks{};
  engine::Node* ptrLabel = nullptr;
};
