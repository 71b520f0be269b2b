#pragma once

#include <array>
#include <optional>

#include "support/Player.h"
#include "support/abuse/FickleServer.h"
#include "support/abuse/Ledger.h"
#include "support/abuse/PieceWatch.h"
#include "support/abuse/ScreenWatch.h"

namespace abuse {

// The real game under watch. Whatever is done to it goes through here, one step at a time, and a step that breaks a
// rule throws a Fault. The same steps always give the same game.
class Rig {
 public:
  static constexpr int kFingers = 2;

  struct Options {
    ResolutionSet set = ResolutionSet::kMid;
    std::string dataFolder;  // a temporary one when empty
    bool trace = false;      // prints every event before it happens
    std::function<void(Step)> beforeStep = [](Step) {};
    std::function<void(Step)> afterStep = [](Step) {};
  };

  explicit Rig(Options options);  // launches; the loading takes frames

  // A point off the screen is brought to its edge. A finger that is down is lifted before it comes down again, and one
  // that is up neither moves nor lifts.
  void touchDown(int finger, engine::Vec2 point);
  void touchMove(int finger, engine::Vec2 point);
  void touchUp(int finger);
  bool isDown(int finger) const { return fingers_[finger].has_value(); }

  void pressBack();
  void stayAway(std::time_t seconds);  // to the background and back
  void setOnline(bool online);         // what the device reports

  // From now on, what is being downloaded gets this answer after so many frames.
  void setLine(FickleServer::Answer answer, int delayFrames);
  void passFrames(int frames);

  support::Player& player() { return player_; }
  bool isLoaded() const { return ledger_.has_value(); }
  ScreenWatch& screens() { return screens_; }
  long events() const { return events_; }
  Tally& tally() { return tally_; }
  std::size_t fingerprint() const { return fingerprint_; }  // of all that has happened

 private:
  void take(Step step, const std::string& description, const std::function<void()>& action);
  void check(Step step);

  Options options_;
  Tally tally_;
  support::Player player_;
  FickleServer server_;
  ScreenWatch screens_{player_, tally_};
  PieceWatch pieces_{player_, tally_};
  std::optional<Ledger> ledger_;

  std::array<std::optional<engine::Vec2>, kFingers> fingers_;
  FickleServer::Answer answer_ = FickleServer::kWhole;
  int answerDelay_ = 0;
  int framesAwaited_ = 0;
  long events_ = 0;
  std::size_t fingerprint_ = 0;
};

}  // namespace abuse
