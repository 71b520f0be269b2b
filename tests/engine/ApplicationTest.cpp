/*
 * Drives the engine's main loop with made-up SDL events and checks what reaches the application
 * and its scene. The fixture launches a witness that is both application and scene root, and the
 * events are queued before the loop starts. The loop takes them in order until it meets the quit
 * event, after which the witness's notes are compared. Other tests look at when frames are drawn,
 * at work posted while in the background, and at opening the window itself.
 */
#include "engine/app/Application.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>

#include "engine/graphics/Texture.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/system/Format.h"
#include "engine/system/MainThread.h"
#include "support/Headless.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Notes all that the engine tells it.
struct Witness : Application, Node {
  bool onLaunch() override {
    support::openHeadlessWindow({200, 400});
    setTouchMode(TouchMode::kSwallow);
    // This needs the witness to be owned by a shared pointer already, which is why the fixture
    // creates it with make_shared.
    stage::setScene(shared_from_this());
    input::addKeyReleaseListener(
        [this](input::Key key) { heard.push_back(key == input::Key::kBack ? "back" : "key"); });
    return true;
  }
  void onBackground() override {
    heard.push_back("background");
    app::stopAnimation();
  }
  void onForeground() override {
    heard.push_back("foreground");
    app::startAnimation();
  }

  bool onTouchBegan(const Touch& touch) override {
    note("began", touch);
    return true;
  }
  void onTouchMoved(const Touch& touch) override { note("moved", touch); }
  void onTouchEnded(const Touch& touch) override { note("ended", touch); }
  void onTouchCancelled(const Touch&) override { heard.push_back("cancelled"); }
  void note(const char* what, const Touch& touch) {
    // SDL counts y downwards and the scene upwards, so in this window of 200 x 400 a click at (10,
    // 100) is noted as "10,300".
    heard.push_back(format("%s %.0f,%.0f", what, touch.location.x, touch.location.y));
  }

  std::vector<std::string> heard;
};

SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
  // SDL_Event is a union whose members all begin with the type, so filling in one member is
  // enough. Fields not named are zero.
  return {.button = {.type = type, .button = which, .x = x, .y = y}};
}
SDL_Event motion(Uint32 held, int x, int y) {
  return {.motion = {.type = SDL_MOUSEMOTION, .state = held, .x = x, .y = y}};
}
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  // SDL gives finger positions as fractions of the window: (0.5, 0.25) becomes 100,300 in the
  // scene.
  return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
}
SDL_Event keyUp(SDL_Keycode key) { return {.key = {.type = SDL_KEYUP, .keysym = {.sym = key}}}; }
SDL_Event windowEvent(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

class Running : public testing::Test {
 protected:
  // The witness is declared further down but already exists here, because members are initialised
  // before the constructor's body runs.
  Running() { app::launch(*witness); }

  static void send(std::vector<SDL_Event> events) {
    // SDL copies the event into its queue, so the vector may go away before the loop runs.
    for (SDL_Event& event : events) SDL_PushEvent(&event);
  }

  static void runUntilClosed(std::vector<SDL_Event> events) {
    send(std::move(events));
    // The quit event goes in last, so the loop handles all the others before it returns.
    send({{.type = SDL_QUIT}});
    app::runLoop();
  }

  Ref<Witness> witness = std::make_shared<Witness>();
};

TEST_F(Running, TheLeftButtonIsAFingerAndEscapeTheBackKey) {
  // The first motion has no button held and the right button is no finger, so neither leaves a
  // note.
  runUntilClosed({motion(0, 1, 1), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 100),
                  motion(SDL_BUTTON_LMASK, 15, 100), motion(SDL_BUTTON_LMASK, 20, 110),
                  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 0),
                  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 20, 110), keyUp(SDLK_a), keyUp(SDLK_ESCAPE)});
  EXPECT_THAT(witness->heard,
              ElementsAre("began 10,300", "moved 15,300", "moved 20,290", "ended 20,290", "key", "back"));
}

TEST_F(Running, AHeldMouseThatLeavesTheWindowStaysOnItsEdge) {
  // Positions outside are clamped to the window: (-50, 900) becomes 0,0 and (700, -30) becomes
  // 200,400.
  runUntilClosed({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 100), motion(SDL_BUTTON_LMASK, -50, 900),
                  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 700, -30)});
  EXPECT_THAT(witness->heard, ElementsAre("began 10,300", "moved 0,0", "ended 200,400"));
}

TEST_F(Running, AFrameIsDrawnOnlyWhenItWouldDifferOrTheWindowWasUncovered) {
  const auto picture = [] { return Texture::create(Image::clear(8, 8)); };
  Sprite* sprite = witness->add(Sprite::create(picture()), {.at = Vec2{50, 50}});
  // The changes build on one another. Hiding the sprite comes last, since changes to a hidden
  // sprite would not alter the picture.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"first", [] {}},
      {"moved",
       [&] {
         sprite->setPosition({50.5f, 50});
       }},
      {"faded", [&] { sprite->setOpacity(100); }},
      {"new texture, perhaps at the old address",
       [&] {
         // Letting go of the old texture first allows the new one to get the same address, so
         // comparing addresses alone could miss the change.
         sprite->setTexture(nullptr);
         sprite->setTexture(picture());
       }},
      {"uncovered", [] { runUntilClosed({windowEvent(SDL_WINDOWEVENT_EXPOSED)}); }},
      {"hidden", [&] { sprite->setVisible(false); }},
  };
  for (const auto& [name, change] : changes) {
    change();
    EXPECT_TRUE(window::drawFrameIfChanged()) << name;
    EXPECT_FALSE(window::drawFrameIfChanged()) << name;
  }
}

TEST_F(Running, RealFingersAreToldApartAndMinimisingCancelsThem) {
  // A restore without a minimise before it does nothing, and neither does the second minimise.
  // Finger 7 has been lifted, so finger 8 is the one touch left to cancel, and that comes before
  // the background call.
  runUntilClosed({windowEvent(SDL_WINDOWEVENT_RESTORED), finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
                  finger(SDL_FINGERDOWN, 8, 0.1f, 0.5f), finger(SDL_FINGERUP, 7, 0.5f, 0.25f),
                  windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
                  windowEvent(SDL_WINDOWEVENT_RESTORED)});
  EXPECT_THAT(witness->heard,
              ElementsAre("began 100,300", "began 20,200", "ended 100,300", "cancelled", "background", "foreground"));
}

TEST_F(Running, InTheBackgroundFramesStopButPostedWorkIsDone) {
  // The value -1 would show that the posted work never ran.
  long framesInBackground = -1;
  send({windowEvent(SDL_WINDOWEVENT_MINIMIZED)});
  mainThread::post([&] {
    framesInBackground = stage::frameNumber();
    // Nothing else restores the window, so frames can start again only if posted work is done in
    // the background.
    send({windowEvent(SDL_WINDOWEVENT_RESTORED)});
  });
  witness->after(0.03f, "end", app::quit);

  app::runLoop();

  EXPECT_EQ(framesInBackground, 0);
  EXPECT_GT(stage::frameNumber(), 0);
}

TEST(Window, ByDefaultIsNineToSixteenFitsTheDisplayAndLeavesSignalsAlone) {
  std::signal(SIGTERM, SIG_DFL);
  support::openHeadlessWindow({});
  SDL_Rect display;
  SDL_GetDisplayBounds(0, &display);
  EXPECT_EQ(screen::frameSize().width * 16, screen::frameSize().height * 9);
  EXPECT_NEAR(screen::frameSize().height / display.h, 0.9, 0.05);
  // std::signal returns the handler it replaces. SDL can install one of its own for SIGTERM, so
  // getting the default back shows that opening the window left it alone.
  EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL);
}

TEST(Window, WithoutADisplayFailsAndSaysWhy) {
  // SDL_VIDEODRIVER goes too, since it could name a driver that needs no display.
  for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(variable);
  EXPECT_FALSE(window::open("test"));
  EXPECT_THAT(window::lastError(), testing::HasSubstr("no display"));

  setenv("DISPLAY", "/no/such/display", true);
  EXPECT_FALSE(window::open("test"));
  EXPECT_THAT(window::lastError(), testing::HasSubstr("display can't be opened"));
  EXPECT_FALSE(window::isOpen());
}

}  // namespace
