#pragma once

#include "support/abuse/Dice.h"
#include "support/abuse/Rig.h"

namespace abuse {

// Someone who half means to play. Mere chance would hardly ever finish a puzzle, so spells of purpose alternate with
// spells of mischief, and mischief may break into any gesture. All it does follows from the seed.
class RandomPlayer {
 public:
  RandomPlayer(Rig& rig, unsigned seed) : rig_(rig), player_(rig.player()), table_(player_), dice_(seed) {}

  // A Fault that it lets through says where the run had got to.
  void playUntil(const std::function<bool()>& done);

  // Goes to the categories by the buttons on show and by waiting, over whatever line there is, or throws a Fault.
  void findWayOut();

 private:
  using Vec2 = engine::Vec2;
  using Nodes = std::vector<engine::Node*>;

  // RandomPlayer.cpp: moods, hands and eyes.
  void takeTurn();
  void changeMood();
  void tap(Vec2 point);
  bool tapImage(const std::string& name);  // false when the front view does not show it
  void stroke(Vec2 from, const std::vector<Vec2>& way);
  int freeFinger();
  Vec2 anywhere();
  bool clingsToPuzzle();
  Nodes controls();  // of the front view, within reach
  bool tapWayOut();

  // RandomMischief.cpp
  void doMischief();
  void tapAnyControl();
  void tapAnywhere() { tap(anywhere()); }
  void tapTwice();
  void tapTwoControlsAtOnce();
  void leaveFingerDown();
  void moveRestingFinger();
  void swipe();
  void swipeWithTwoFingers();
  void pressBack();
  void stayAway();
  void changeNetwork();
  void mendNetwork();
  void idle();
  void draw();

  // RandomPurpose.cpp
  void pursueGoal();
  void browse();
  void chooseAndStart();
  bool clearTable();
  void workOnPuzzle();
  void carry(const Piece& piece, Vec2 to);
  Vec2 destinationOf(const Piece& piece);
  bool isInReach(const Piece& piece) const;
  void bringIntoView(Vec2 point);

  Rig& rig_;
  support::Player& player_;
  support::Table table_;
  Dice dice_;
  float mischief_ = 0;  // the chance of it, at each turn
  long moodEnds_ = 0;   // in events
  bool interrupting_ = false;
};

}  // namespace abuse
