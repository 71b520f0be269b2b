#pragma once

namespace support {

// While it lives, no file of this process can grow past `bytes`: a write that would is cut short there or refused, as
// on a disk that has just filled up. The database's own disk is FaultyDisk.
//
//   support::NoRoomPast full(100);
class NoRoomPast {
 public:
  explicit NoRoomPast(long bytes);
  NoRoomPast(const NoRoomPast&) = delete;
  ~NoRoomPast();  // the room is back
};

}  // namespace support
