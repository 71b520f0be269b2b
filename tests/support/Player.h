#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "core/services/Resolution.h"
#include "core/views/ViewManager.h"
#include "engine/scene/Label.h"
#include "support/Jvm.h"
#include "support/OptionsScreen.h"

class GameApplication;

namespace support {

// In the process's time zone; months count from 1.
std::time_t localTime(int year, int month, int day, int hour = 12, int minute = 0);

// Someone who plays the real game: headless, in a real JVM, through the engine's real input. A process has one at most.
// Time passes only with the frames that are stepped, and nothing is drawn unless asked for. Points are in the scene's
// units. Whatever can't be done, such as tapping what isn't there, throws.
//
//   Player player({.set = ResolutionSet::kHD});
//   player.pressBack();
//   player.tapText("No");
//
// The verbs of one screen are free functions on a Player, in a file of their own beside this one.
class Player {
 public:
  static constexpr float kFrame = 1.0f / 60;

  struct Options {
    ResolutionSet set = ResolutionSet::kMid;
    engine::Size screen;  // in pixels; when given, the game chooses the set from it
    std::time_t time = localTime(2024, 6, 15);
    std::string dataFolder;     // a temporary one when empty
    std::string contentFolder;  // the built content when empty
    bool serveContent = true;   // otherwise every request finds no server
    bool offline = false;       // what the device reports
    bool hostClasses = true;    // otherwise no bridge finds its Java class; needs serveContent off
    bool load = true;           // otherwise it stops right after the launch callback
    bool acceptNotice = true;   // taps OK on the notice of the terms when it opens
  };

  Player() : Player(Options{}) {}
  explicit Player(const Options& options);
  ~Player();

  // Time.
  void step(int frames = 1);
  void wait(float seconds);
  void draw();
  // Calls `watch` after each frame stepped from now on, as a player's eyes would take it in.
  void watchEachFrame(std::function<void()> watch) { watch_ = std::move(watch); }

  // Steps until it holds, giving real time to requests that are under way.
  void waitUntil(const std::function<bool()>& condition, float mostSeconds = 60);
  void waitForDownloads();
  void finishLoading();

  // The app's life. No frame passes in the background.
  void goToBackground();
  void returnToForeground();
  void comeBackAt(std::time_t time);  // both, and then the frames that the daily tasks take

  // Fingers and keys. These four take no time.
  void touchDown(engine::Vec2 point, int finger = 0);
  void touchMove(engine::Vec2 point, int finger = 0);
  void touchUp(engine::Vec2 point, int finger = 0);
  void pressBack();

  // A tap waits out a button's bounce, so its callback has run afterwards.
  void tap(engine::Vec2 point);
  void tap(const engine::Node* node);
  void tapImage(const std::string& name);
  void tapText(const std::string& text);

  // `slide` moves a finger that is down, one move a frame. `drag` also puts it down and lifts it.
  void slide(engine::Vec2 from, engine::Vec2 to, int moves = 8, int finger = 0);
  void drag(engine::Vec2 from, engine::Vec2 to, int moves = 8);

  // From wherever the player is to the game screen, by the options screen's own controls. A new game replaces a saved
  // one.
  void startPuzzle(const Puzzle& puzzle = {});
  void continuePuzzle(const Picture& picture = {});

  // What is on show: visible and not transparent, though perhaps covered or scrolled away. Lists are in drawing order;
  // the single ones give the topmost, or null. A picture's name is its file's, or the end of its path.
  std::vector<engine::Node*> shownNodes() const;
  std::vector<engine::Sprite*> images(const std::string& name) const;
  engine::Sprite* image(const std::string& name) const;
  engine::Label* label(const std::string& text) const;
  std::vector<std::string> texts() const;
  bool sees(const std::string& text) const { return label(text) != nullptr; }

  template <class T>
  std::vector<T*> shown() const {
    std::vector<T*> found;
    for (engine::Node* node : shownNodes()) {
      if (T* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
  }

  ViewManager& views() const { return *ViewManager::GetInstance(); }
  _viewtypes screen() const { return views().currentViewType(); }
  bool isOpen(_viewtypes type) const;

  template <class View>
  View& view(_viewtypes type) const {
    return dynamic_cast<View&>(existingView(type));
  }

  void saveScreenshot(const std::string& path) const;

  // What has left the game.
  Jvm& device() { return jvm_; }
  const std::string& dataFolder() const { return jvm_.dataFolder(); }
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  std::vector<std::string> log() const;

  // Since the last call, as "music sounds/Main.mp3", "music stopped" or "effect sounds/sfx/click.mp3".
  std::vector<std::string> takeSounds();

 private:
  BaseView& existingView(_viewtypes type) const;

  Jvm jvm_;
  std::unique_ptr<GameApplication> game_;
  std::vector<std::string> openedUrls_;
  std::size_t logLinesHeard_ = 0;
  std::function<void()> watch_;
};

// The middle of a node, in the scene.
inline engine::Vec2 centreOf(const engine::Node* node) { return node->worldBounds().centre(); }

// An earlier start of the game, in a process of its own that ends without a goodbye. Call it before making this
// process's Player, with the same data folder. Expectations that fail in it fail the test.
void playEarlier(const Player::Options& options, const std::function<void(Player&)>& play = {});

}  // namespace support
