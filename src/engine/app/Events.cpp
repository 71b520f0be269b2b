/*
 * Drains SDL's event queue and turns each event into a touch, a key, a background change or the
 * end of the loop. Mouse and finger positions both become frame pixels before the input code gets
 * them, so it need not know which device they came from.
 */
#include "engine/app/Events.h"

#include <SDL.h>

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"

namespace engine::app {
namespace {

// Real fingers are numbered from 1 up, so the mouse never shares a number with one of them.
constexpr int kMouseFinger = 0;

// A finger cannot leave the screen, but a held mouse can leave the window, and would drop things out of reach there.
Vec2 mousePixel(int x, int y) {
  const Vec2 pixel = window::toPixel({static_cast<float>(x), static_cast<float>(y)});
  const Size frame = screen::frameSize();
  return {std::clamp(pixel.x, 0.0f, frame.width), std::clamp(pixel.y, 0.0f, frame.height)};
}

void onMouseButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  (event.type == SDL_MOUSEBUTTONDOWN ? input::touchDown : input::touchUp)(kMouseFinger, mousePixel(event.x, event.y));
}

void onMouseMotion(const SDL_MouseMotionEvent& event) {
  // Movement with the button up is mere hovering, which a finger can't do.
  if (event.state & SDL_BUTTON_LMASK) input::touchMove(kMouseFinger, mousePixel(event.x, event.y));
}

void onFinger(const SDL_TouchFingerEvent& event, void (*tell)(int finger, Vec2 pixel)) {
  // SDL's finger ids have 64 bits. The low 24 fit an int with room for the 1 that is added.
  constexpr SDL_FingerID kFingerBits = 0xFFFFFF;
  // SDL gives a finger's place as fractions of the window: 0.5 across a frame of 1080 pixels is
  // pixel 540.
  tell(kMouseFinger + 1 + static_cast<int>(event.fingerId & kFingerBits), screen::frameSize().at(event.x, event.y));
}

void onKey(const SDL_KeyboardEvent& event) {
  // A held key repeats its down event; the game hears of one press.
  if (event.repeat) return;
  const bool back = event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK;
  (event.type == SDL_KEYDOWN ? input::keyDown : input::keyUp)(back ? input::Key::kBack : input::Key::kOther);
}

void onWindow(const SDL_WindowEvent& event) {
  // Drops the remembered picture on every window event, so the next frame is drawn even if the
  // scene is unchanged.
  window::forgetFrame();
  if (event.event == SDL_WINDOWEVENT_MINIMIZED) enterBackground();
  // A minimised window may also come back maximised. Maximising one that was in the foreground
  // does no harm, since enterForeground then does nothing.
  if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) enterForeground();
}

void dispatch(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return onMouseButton(event.button);
    case SDL_MOUSEMOTION:
      return onMouseMotion(event.motion);
    case SDL_FINGERDOWN:
      return onFinger(event.tfinger, input::touchDown);
    case SDL_FINGERMOTION:
      return onFinger(event.tfinger, input::touchMove);
    case SDL_FINGERUP:
      return onFinger(event.tfinger, input::touchUp);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return onKey(event.key);
    case SDL_WINDOWEVENT:
      return onWindow(event.window);
    case SDL_QUIT:
      return quit();
  }
}

}  // namespace

void dispatchEvents() {
  for (SDL_Event event; !hasQuit() && SDL_PollEvent(&event);) dispatch(event);
}

}  // namespace engine::app
