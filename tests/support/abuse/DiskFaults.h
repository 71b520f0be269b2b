#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/abuse/DiskSession.h"
#include "support/abuse/Step.h"

namespace abuse {

// A short session of the real game, played by touch from a first start: it taps OK on the notice of the terms, buys a
// collection, comes back five days later, claims the gift, looks at the daily puzzles that opened, and plays a 4 x 4
// puzzle to the end: it answers the rating prompt, takes a hint, joins two pieces and locks them as a group, and
// watches a video for a hint. Then it turns the music off. Each run plays it in a child process of its own, on a disk
// that goes wrong at one write or sync, and then opens the file again. The file must agree with itself: the coins
// with the gifts, the payouts and the prices, the hints with the gifts, the videos and the hint's piece, the stars
// with the paid games, the percent with the locked pieces, the days of the daily puzzles with their months and years.
// After a failure, which the session plays on past, it must agree with what the screen showed last. Each action whose
// write the disk refused and which therefore stored other than it does on a sound disk must have shown the player the
// not-saved notice before the next action began; a write whose loss harms nothing may be explained in the log
// instead. So on a disk that stays full, but for moves that the board kept and the player was told of. After a power
// cut the file must hold what it held before the action under way or what that action stores, nothing in between.
//
// Made before any JVM or thread, since it starts children.
class DiskFaults {
 public:
  // Plays the session once on a sound disk, for its count of writes and what each action stores. Throws a Fault when
  // even that run disagrees.
  DiskFaults();

  long operations() const { return sound_->operations; }  // the writes and syncs of one session
  double seconds() const { return seconds_; }             // that one session took

  // The first, a middle and the last write of each action, where a half-done one shows, and one past the session's
  // last write.
  std::vector<long> edgesOfActions() const;

  // What disagreed, with the fault at write `at`; empty when all agreed.
  std::string play(support::FaultyDisk::Fault fault, long at) const;

  // A line for each of `writes` that disagreed, naming the mode and the write, and passed to `onFailure` as it comes.
  std::vector<std::string> playAt(support::FaultyDisk::Fault fault, const std::vector<long>& writes,
                                  const std::function<void(const std::string&)>& onFailure = {}) const;

 private:
  std::string check(support::FaultyDisk::Fault fault, long at, const std::string& file, const Report& report) const;
  // Each action whose write the disk refused, that stored less or other than it does on a sound disk, and did not tell.
  std::string untold(support::FaultyDisk::Fault fault, long at, const Report& report) const;
  // The action of the session on a sound disk that `action` of `report` stands for, or 0.
  int soundActionLike(const Report& report, int action) const;

  support::Shared<Report> sound_;
  double seconds_ = 0;
};

}  // namespace abuse
