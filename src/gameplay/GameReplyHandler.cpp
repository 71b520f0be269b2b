/*
 * Turns the game server's answers into progress in the local database. Each request carries its
 * picture as an untyped context pointer, and the operation's kind tells what that pointer holds. A
 * successful answer about a regular picture either restores the player's state from the reply, for
 * a social login with a client update, or just marks the picture as started or completed.
 */
#include "gameplay/GameReplyHandler.h"

#include <cstdint>

#include "core/views/ViewManager.h"
#include "database/LocalDBManager.h"
#include "online/BaseNetworkOp.h"

namespace {

// Null for an operation of another kind.
std::unique_ptr<const std::string> adoptDailyPuzzleId(const BaseNetworkOp& operation, const void* context) {
  // The kind alone tells a heap string from a number, so a daily operation must have been given a
  // context from contextOfDailyPuzzle.
  const bool isDaily = operation.GetKind() == kOpDailyPuzzleStart || operation.GetKind() == kOpDailyPuzzleComplete;
  return std::unique_ptr<const std::string>(isDaily ? static_cast<const std::string*>(context) : nullptr);
}

}  // namespace

const void* GameReplyHandler::contextOfPicture(int childlevelId) {
  // Picture 42 becomes the pointer value 42. Nothing is allocated, and it must not be dereferenced
  // or freed.
  return reinterpret_cast<const void*>(std::intptr_t{childlevelId});
}

const void* GameReplyHandler::contextOfDailyPuzzle(const std::string& puzzleId) {
  return std::make_unique<std::string>(puzzleId).release();
}

void GameReplyHandler::Callback(BaseNetworkOp* operation, const void* context) {
  if (!operation) return;
  // The string lives until the end of the whole if statement, so it is freed for failed operations
  // too.
  if (const auto puzzleId = adoptDailyPuzzleId(*operation, context)) {
    if (operation->Succeeded(kOpDailyPuzzleStart)) UpdateDailyPuzzleStarted(*puzzleId);
    if (operation->Succeeded(kOpDailyPuzzleComplete)) UpdateDailyPuzzleCompleted(*puzzleId);
  } else if (operation->Succeeded(kOpSublevelStart) || operation->Succeeded(kOpSublevelComplete)) {
    onPictureReply(*operation, static_cast<int>(reinterpret_cast<std::intptr_t>(context)));
  }
}

void GameReplyHandler::OnAbandoned(BaseNetworkOp* operation, const void* context) {
  adoptDailyPuzzleId(*operation, context).reset();
}

void GameReplyHandler::onPictureReply(BaseNetworkOp& operation, int childlevelId) {
  if (LocalDBManager::getInstance()->getLoginType() == kLoginSocial && operation.GetClientUpdate()) {
    FetchDataAndPopulateDB(&operation);
    ViewManager::GetInstance()->switchView(kViewLaunch);
  } else if (operation.GetKind() == kOpSublevelStart) {
    // Callback lets only successful starts and completions through, so what is not a start is a
    // completion.
    UpdateSublevelStarted(childlevelId);
  } else {
    UpdateSublevelCompleted(childlevelId);
  }
}

void GameReplyHandler::FetchDataAndPopulateDB(BaseNetworkOp* operation) { Restore(operation, false); }

void GameReplyHandler::UpdateSublevelStarted(int childlevelId) {
  if (childlevelId > 0) LocalDBManager::getInstance()->setChildlevelStartedStatus(childlevelId, 1);
}

void GameReplyHandler::UpdateSublevelCompleted(int childlevelId) {
  if (childlevelId > 0) LocalDBManager::getInstance()->setChildlevelCompletedStatus(childlevelId, 1);
}
