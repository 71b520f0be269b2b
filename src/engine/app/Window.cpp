/*
 * Opens the game's one window with its OpenGL ES context and puts the scene on it. Attributes and
 * preferred size are only stored until open reads them, so they must be set before it. From then
 * on each frame first takes over the window's present pixel size, then gathers the scene and
 * compares it with the look last shown; only a difference is drawn and swapped in.
 */
#include "engine/app/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/graphics/Capture.h"
#include "engine/graphics/Gl.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Screen.h"
#include "engine/system/Format.h"
#include "engine/system/Log.h"

namespace engine::window {
namespace {

constexpr int kAspectWidth = 9;
constexpr int kAspectHeight = 16;
constexpr float kShareOfDisplay = 0.9f;  // leaves room for the title bar

// Never closed: the window and its context serve until the process ends.
SDL_Window* handle = nullptr;
Attributes wanted;
Size preferredSize;
bool fitsDisplay = false;
std::string error;
std::string fitting;
// Empty until the first frame and after forgetFrame. An empty value equals no look, so the next
// frame is drawn.
std::optional<Renderer::Look> shown;

// Its result is false by design: a caller can return it directly or chain it after a failed
// condition with ||.
bool fail(std::string why) {
  error = std::move(why);
  log("%s", error.c_str());
  return false;
}

bool isSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Left to itself, SDL falls back to a driver that shows nothing.
bool startVideo() {
  if (!isSet("SDL_VIDEODRIVER")) {
    const bool wayland = isSet("WAYLAND_DISPLAY");
    if (!wayland && !isSet("DISPLAY")) return fail("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set.");
    // SDL tries the listed drivers in order. Override priority is needed because isSet takes an
    // empty variable for unset, and an ordinary hint would yield to it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11", SDL_HINT_OVERRIDE);
  }
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the signals are the JVM's
  // Fingers arrive as events of their own. If SDL also made mouse events of them, one tap would
  // count as two touches.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 || fail(std::string("The display can't be opened: ") + SDL_GetError());
}

void requestContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, wanted.redBits);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, wanted.greenBits);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, wanted.blueBits);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, wanted.alphaBits);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, wanted.depthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, wanted.stencilBits);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, wanted.samples > 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, wanted.samples);
}

SDL_Rect usableDisplay() {
  // These values stay in place if SDL leaves the rectangle untouched.
  SDL_Rect display{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(0, &display);
  return display;
}

// What was asked for, unless it is to fit the display and does not: then as large as the window that nobody asked for.
SDL_Point initialSize() {
  const SDL_Rect display = usableDisplay();
  const auto [width, height] = preferredSize;
  const bool fits = width <= static_cast<float>(display.w) && height <= static_cast<float>(display.h);
  // A width of 0 means that no size was asked for.
  if (width > 0 && (fits || !fitsDisplay)) {
    return {static_cast<int>(width), static_cast<int>(height)};
  }
  if (width <= 0) {
    // Counting in whole units keeps the shape exactly 9:16. A display of 1920x1080 holds min(213,
    // 67) = 67 units; nine tenths of that, cut to 60, make a window of 540x960.
    const int unit = static_cast<int>(kShareOfDisplay * std::min(display.w / kAspectWidth, display.h / kAspectHeight));
    return {unit * kAspectWidth, unit * kAspectHeight};
  }

  // The tighter side sets the scale for both. 1080x1920 on a display of 1920x1080 gives 0.9 *
  // 0.5625 = 0.50625, so the window is 547x972.
  const float scale = kShareOfDisplay * std::min(static_cast<float>(display.w) / width, display.h / height);
  const SDL_Point fitted{static_cast<int>(std::lround(scale * width)), static_cast<int>(std::lround(scale * height))};
  fitting = format("a window of %.0fx%.0f would not fit the display of %dx%d, so it is %dx%d", width, height, display.w,
                   display.h, fitted.x, fitted.y);
  log("%s", fitting.c_str());
  return fitted;
}

// A window manager may give the window another size than was asked for, at any time.
void followFrameSize() {
  SDL_Point pixels{};
  SDL_GL_GetDrawableSize(handle, &pixels.x, &pixels.y);
  screen::setFrameSize({static_cast<float>(pixels.x), static_cast<float>(pixels.y)});
}

}  // namespace

void setAttributes(const Attributes& attributes) { wanted = attributes; }
void setPreferredSize(Size pixels, bool fitDisplay) {
  preferredSize = pixels;
  fitsDisplay = fitDisplay;
}

bool open(const std::string& title) {
  if (handle) return true;
  if (!startVideo()) return false;
  // SDL reads these attributes when it creates the window and the context, so they come before
  // both.
  requestContext();
  const SDL_Point size = initialSize();
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
  // The handle is set only once both exist. After a failure the window is destroyed and isOpen
  // stays false, so open can be called again.
  if (!window || !SDL_GL_CreateContext(window)) {
    fail(std::string("No window with OpenGL ES 2 can be opened: ") + SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    return false;
  }
  handle = window;
  // Each swap waits for the display's refresh.
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
  followFrameSize();
  log("Drawing with %s on %s", reinterpret_cast<const char*>(glGetString(GL_RENDERER)), SDL_GetCurrentVideoDriver());
  return true;
}

bool isOpen() { return handle != nullptr; }
std::string lastError() { return error; }
std::string fittedSize() { return fitting; }

// A window 500 points wide with a frame of 1000 pixels doubles both coordinates. Before there is a
// window, the point comes back as it was.
Vec2 toPixel(Vec2 point) {
  int width = 0;
  if (handle) SDL_GetWindowSize(handle, &width, nullptr);
  return width > 0 ? point * (screen::frameSize().width / width) : point;
}

void drawFrame() {
  forgetFrame();
  drawFrameIfChanged();
}

bool drawFrameIfChanged() {
  if (!handle) return false;
  followFrameSize();
  Renderer frame = gatherScene();
  Renderer::Look look = frame.look();
  // Gathering the scene is done for every call; drawing, swapping and waiting are saved when
  // nothing changed.
  if (look == shown) return false;
  shown = std::move(look);
  frame.finish(kBlack);
  SDL_GL_SwapWindow(handle);
  // Blocks until the graphics driver has carried out all commands, which the swap alone does not
  // promise.
  glFinish();
  return true;
}

void forgetFrame() { shown.reset(); }

}  // namespace engine::window
