/*
 * Sets off a finished board's effects from nodes built once in the constructor, so that playing
 * them only restarts what already hangs in the scene. A timer leads to the confetti and then to
 * one action sequence on the label, which launches the fireworks between its steps and ends with
 * the caller's callback. Stopping has to undo both the timer and the sequence, since either may be
 * the one pending.
 */
#include "gameplay/Celebration.h"

#include "core/services/AudioManager.h"
#include "core/views/Ui.h"
#include "engine/scene/Screen.h"

using namespace engine;

namespace {

constexpr float kPause = 1;
constexpr float kPulseSeconds = 0.5f;
constexpr float kLarge = 1.5f;
constexpr float kSmall = 0.5f;

}  // namespace

Celebration::Celebration() {
  const Size window = screen::size();
  const Vec2 inset{0, ui::topOffset()};
  lstConfetti = {add(Particles::create("particles/Confetti1.plist"), {.at = window.at(0.5f, 1)}),
                 add(Particles::create("particles/Confetti2.plist"), {.at = window.at(0.5f, 1)})};

  // The lower two spots are raised by twice the top offset and the upper two lowered by one. In a
  // window of 1000 x 2000 with an offset of 50 they are (250, 600), (750, 1450), (250, 1450) and
  // (750, 600), so the fireworks alternate between bottom and top.
  const std::array spots{window.at(0.25f, 0.25f) + inset * 2, window.at(0.75f, 0.75f) - inset,
                         window.at(0.25f, 0.75f) - inset, window.at(0.75f, 0.25f) + inset * 2};
  for (int index = 0; const Vec2 spot : spots) {
    lstFireworks[index++] = add(Particles::create("particles/firework1.plist"), {.at = spot});
  }

  ptrLabel = add(Label::create("Completed", ui::outlined(0.1f * window.width, 2)));
  ptrLabel->setPosition(window.centre() + Vec2{0, ptrLabel->height() / 2} - inset);
  ptrLabel->setVisible(false);
}

void Celebration::start(std::function<void()> onEnded) {
  after(kPause, "start", [this, onEnded = std::move(onEnded)] { OnShowBadgeConfettis(onEnded); });
}

void Celebration::OnShowBadgeConfettis(std::function<void()> onEnded) {
  for (Particles* confetti : lstConfetti) confetti->restart();
  // Each pulse ends in its call, so the fireworks go off at 0.5, 1, 1.5 and 2 s. The last scaling
  // back to 1 takes the sequence to 2.5 s, when onEnded runs.
  const auto pulse = [this](float scale, void (Celebration::*then)()) {
    return act::sequence({act::scaleTo(kPulseSeconds, scale), act::call(std::bind_front(then, this))});
  };
  ptrLabel->setVisible(true);
  ptrLabel->run(act::sequence({pulse(kLarge, &Celebration::ShowFirework1), pulse(kSmall, &Celebration::ShowFirework2),
                               pulse(kLarge, &Celebration::ShowFirework3), pulse(kSmall, &Celebration::ShowFirework4),
                               act::scaleTo(kPulseSeconds, 1), act::call(std::move(onEnded))}));
}

void Celebration::launch(Particles& firework) {
  firework.restart();
  AudioManager::getInstance()->PlayLevelCompleteFirework();
}

// Cancelling the timers covers a start still in its pause. Stopping the label's actions drops the
// remaining fireworks together with the final onEnded, and may cut a pulse halfway, hence the
// reset of the scale.
void Celebration::stop() {
  cancelAllTimers();
  for (Particles* confetti : lstConfetti) confetti->stop();
  ptrLabel->stopActions();
  ptrLabel->setScale(1);
  ptrLabel->setVisible(false);
}
