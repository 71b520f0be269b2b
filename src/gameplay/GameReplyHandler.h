#pragma once

#include <string>

#include "online/PlayerStateReceiver.h"

// The side of GameController that hears the game server's answers to "a picture was started" and "was completed".
//
// The context of a regular picture's operation is the picture's id itself, made with `contextOfPicture`. That of a
// daily puzzle's is made with `contextOfDailyPuzzle`, and is freed here however the operation ends.
class GameReplyHandler : public PlayerStateReceiver {
 public:
  static const void* contextOfPicture(int childlevelId);
  static const void* contextOfDailyPuzzle(const std::string& puzzleId);

  void Callback(BaseNetworkOp* operation, const void* context) override;
  void OnAbandoned(BaseNetworkOp* operation, const void* context) override;

  void FetchDataAndPopulateDB(BaseNetworkOp* operation);

  // An id below 1 writes nothing.
  void UpdateSublevelStarted(int childlevelId);
  void UpdateSublevelCompleted(int childlevelId);

  void UpdateDailyPuzzleStarted(const std::string&) {}
  void UpdateDailyPuzzleCompleted(const std::string&) {}

 protected:
  ~GameReplyHandler() = default;

 private:
  void onPictureReply(BaseNetworkOp& operation, int childlevelId);
};
