#pragma once

namespace support {

// A disk under the game's database connections that counts the writes and syncs of every file they open, and can go
// wrong at one of them, numbered from 1. A failure refuses that one, as a full disk refuses a write, and lets the rest
// through. A power cut drops whatever each file was given since its last sync, as a disk's cache would lose it, and
// ends the process there and then with kPowerCutStatus.
//
// One at a time, made before the connection is opened: it goes under connections opened from then on.
//
//   support::FaultyDisk disk(support::FaultyDisk::kFailure, 12);
//   support::Player player;
class FaultyDisk {
 public:
  enum Fault { kNone, kFailure, kPowerCut, kFull };  // a full disk refuses that write or sync and every one after it
  static constexpr int kPowerCutStatus = 75;

  explicit FaultyDisk(Fault fault = kNone, long at = 0);
  FaultyDisk(const FaultyDisk&) = delete;
  ~FaultyDisk();

  long operations() const;  // writes and syncs so far
  bool hasFailed() const;

  // The disk fills up: from the next write or sync on, every one is refused.
  void fillUp();
  // The same from the next sync on, so that the commit which that sync ends is written but reported as failed.
  void fillUpAtNextSync();
  // Room again: nothing more is refused, on the connections opened since as on those opened before.
  void makeRoom();
  // Puts the game's file on this disk by closing the game's connection, so that the next one opens here, and writes
  // once, so that the next sync is a commit's and not a new log's: ready for fillUpAtNextSync.
  void takeOverTheGamesFile();
};

}  // namespace support
