/*
 * Carries a start from the tap to the announcement of the game, as a chain of steps on timers.
 * `start_` is set for the whole of it and keeps a second start out. A missing picture is fetched
 * first; then it is rendered to a square file, cut into textures and, for a new game, recorded.
 * Failures go through `cancelStart`, which stops the timers, releases the pieces and takes down
 * the wait popup.
 */
#include <utility>

#include "android/FirebaseEventsManager.h"
#include "core/services/GlobalSettingManager.h"
#include "core/services/LanguageManager.h"
#include "core/views/ViewManager.h"
#include "database/LocalDBManager.h"
#include "engine/graphics/Capture.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "generation/GameOptionsView.h"
#include "generation/GeneratePuzzleHelper.h"
#include "generation/PieceCutter.h"
#include "online/FetchImageOp.h"
#include "online/NetworkManager.h"
#include "online/NetworkServer.h"

namespace files = engine::files;

namespace {

// The board's cells are measured for pieces cut from a picture of this size.
constexpr int kPictureSide = 1200;

constexpr float kPollSeconds = 0.1f;
constexpr char kNextStepTimer[] = "next step";
constexpr char kDownloadTimer[] = "download";  // runs for as long as the picture is awaited

std::string puzzleImagePath() { return files::writableFolder() + kPuzzleImageFile; }

}  // namespace

void GameOptionsView::OnStartGame(engine::Node*) {
  if (start_) return;
  if (hasSavedGame()) {
    ViewManager::GetInstance()->showPopupView(kViewChooseContinuePopup);
  } else {
    begin({nPuzzleDims, chosenMode(), GeneratePuzzleHelper::getInstance()->GetCurrentPuzzleId(), false});
  }
}

void GameOptionsView::OnLoadExistingPuzzle(EventLoadExistingPuzzle* event) {
  // The saved record is required, as the size, the mode and the shape are all read from it.
  if (!event || start_ || !isVisible() || !hasSavedGame()) return;
  begin({static_cast<_enumPuzzlePieceCount>(savedGameState.puzzleType),
         static_cast<_enumPuzzlePlayMode>(savedGameState.playMode), savedGameState.shapeId, true});
}

void GameOptionsView::begin(const Start& start) {
  // Set before the first step, which can fail at once: `cancelStart` does nothing without it, and
  // the wait popup would stay up.
  start_ = start;
  fireEvent(EventShowWait());
  StartPuzzleGeneration();
}

void GameOptionsView::StartPuzzleGeneration() {
  if (files::exists(picturePath())) return SaveImageJpgAsPngForPuzzle();

  const bool online = NetworkManager::getInstance()->GetNetworkAvailable();
  FirebaseEventsManager::LogEventOneParam("internet_conn", online ? "YES" : "NO", 0);
  // The no-internet flag stays clear: with it, the network's return would log in anew and leave for the categories.
  online ? fetchPicture() : failForWantOfPicture();
}

// A server that stays silent would use up all its attempts long after the player's patience.
void GameOptionsView::fetchPicture() {
  bImageDownloaded = false;
  // The timer must run before the request goes out, because `Callback` takes an answer without it
  // for one that came too late.
  after(kDownloadTimeoutSeconds, kDownloadTimer, [this] { failForWantOfPicture(); });
  OnScheduleCheckForImageDownload();
  NetworkServer::FetchImageData(nChildlevelId, strImageURL, picturePath(), false, this, bDailyPuzzle, false, nullptr);
}

void GameOptionsView::Callback(BaseNetworkOp* operation, const void*) {
  const FetchImageOp* fetch = FetchImageOp::from(operation);
  if (!fetch) return;
  // A saved file is recorded even if the start was cancelled meanwhile, so this comes before the
  // answer is matched to the screen.
  const bool saved = fetch->GetFileOperationsSucess();
  if (saved)
    LocalDBManager::getInstance()->setChildleveImageLocalPath(fetch->nId, fetch->strImageFetchURL, fetch->bFlag);

  // Drops an answer that comes after the timeout or a cancel, or that belongs to another picture
  // than the one now chosen.
  if (!hasTimer(kDownloadTimer) || fetch->nId != nChildlevelId || fetch->bFlag != bDailyPuzzle) return;
  cancelTimer(kDownloadTimer);
  // Only the flag is set here; the poll finds it on its next round and goes on from there.
  bImageDownloaded = saved;
  if (saved) return;
  // A picture that arrived but could not be written wants space, not a network.
  fetch->GetStatus() == BaseNetworkOp::kSuccess ? failForWantOfSpace() : failForWantOfPicture();
}

void GameOptionsView::OnScheduleCheckForImageDownload() {
  // Taking the flag back as it is read lets one download lead to one rendering.
  if (std::exchange(bImageDownloaded, false)) return SaveImageJpgAsPngForPuzzle();
  after(kPollSeconds, kNextStepTimer, [this] { OnScheduleCheckForImageDownload(); });
}

void GameOptionsView::SaveImageJpgAsPngForPuzzle() {
  // Removed first, so that a failure below cannot leave the former game's picture to be cut.
  files::remove(puzzleImagePath());
  const auto picture = engine::Sprite::create(picturePath());
  // The file may be removed below and fetched again under the same path, where a remembered
  // texture would stand in for the new one.
  engine::textures::forget(picturePath());
  if (!picture->texture()) {
    files::remove(picturePath());  // so that the next start fetches it anew
    return failForWantOfPicture();
  }

  picture->setAnchor(engine::anchor::kBottomLeft);
  picture->scaleToFill({kPictureSide, kPictureSide});
  if (engine::renderToImage(*picture, kPictureSide, kPictureSide).savePng(puzzleImagePath())) {
    saveToPngFileCallback();
  } else {
    engine::log("The puzzle's picture could not be written");
    failForWantOfSpace();
  }
}

void GameOptionsView::saveToPngFileCallback() {
  // Waiting on a named timer, here and before the last step, lets a frame pass in between and
  // gives `cancelStart` something to stop.
  after(0, kNextStepTimer, [this] { OnTriggerGeneratePuzzlePieces(); });
}

void GameOptionsView::OnTriggerGeneratePuzzlePieces() {
  if (!GeneratePuzzlePieces()) return failForWantOfSpace();
  after(0, kNextStepTimer, [this] { OnTriggerLoadPuzzlePieces(); });
}

bool GameOptionsView::GeneratePuzzlePieces() {
  const std::string piecesFolder = files::writableFolder() + "Puzzle/";
  // The folder is emptied as a whole, since a smaller grid would not overwrite all the files of a
  // larger one.
  files::removeFolder(piecesFolder);
  files::createFolder(piecesFolder);

  PieceMap map;
  // Size and shape index come from the start and not from the selector, so a continued game is cut
  // in the shape it was saved with.
  PuzzleGenerator::getInstance()->GeneratePuzzleWithCustom(map, start_->size, start_->nCombinationIndex);
  GlobalSettingManager& settings = *GlobalSettingManager::getInstance();
  settings.PerformPuzzleColorMapCleanup();
  settings.SetCurrentPuzzleMap(map);
  settings.SetCurrentPuzzleMapSize(start_->size);
  // The textures are stored by column first and then row. A false answer from the cut is reported
  // as a lack of space.
  return cutPicture(puzzleImagePath(), map, start_->size, [&](int column, int row, engine::Image piece) {
    settings.GetPuzzleColorTextureMap()[column][row] = engine::Texture::create(std::move(piece));
  });
}

void GameOptionsView::OnTriggerLoadPuzzlePieces() {
  // Copied, because `start_` is emptied before the announcement is made.
  const Start start = *start_;
  int puzzleId = savedGameState.puzzleId;
  // A continued game skips the recording and keeps its stored id.
  if (!start.continued && !LocalDBManager::getInstance()->markPuzzleStarted(
                              nChildlevelId, start.size, start.mode, start.nCombinationIndex, puzzleId, bDailyPuzzle)) {
    engine::log("The new game could not be recorded, and would lose every move");
    return cancelStart();  // the player has been told, as of every write that the file refuses
  }

  start_.reset();  // from here on the pieces are the game's, and leaving this screen must not release them
  fireEvent(announcement(start, puzzleId));
  // Moves on only after a new game was announced, so a start that failed or was cancelled uses up
  // no combination.
  if (!start.continued) GeneratePuzzleHelper::getInstance()->IncrementPuzzleCombination();
}

EventSublevelChanged GameOptionsView::announcement(const Start& start, int puzzleId) const {
  EventSublevelChanged game;
  // A continued game goes by the sublevel it was saved under, which may differ from the one the
  // player came through.
  game.nSublevelId = start.continued ? savedGameState.sublevelId : nSublevelId;
  game.nChildlevelId = nChildlevelId;
  game.nPuzzleId = puzzleId;
  game.bExistingGame = start.continued;
  game.bAlreadyCompleted = isCompleted(start.size, start.mode);
  game.bDailyPuzzle = bDailyPuzzle;
  game.nPieceCount = start.size;
  game.nPlayMode = start.mode;
  return game;
}

void GameOptionsView::cancelStart() {
  // Without a start this does nothing. That makes repeated calls harmless, and it keeps the
  // cleanup below away from pieces that already belong to a running game.
  if (!std::exchange(start_, std::nullopt)) return;
  cancelTimer(kNextStepTimer);
  cancelTimer(kDownloadTimer);
  GlobalSettingManager::getInstance()->PerformPuzzleColorMapCleanup();
  fireEvent(EventHideWait());
}

void GameOptionsView::failForWantOfPicture() {
  cancelStart();
  GlobalSettingManager::getInstance()->ShowToastMessage(localized("head_internetconn"), localized("no_internetconn"));
}

void GameOptionsView::failForWantOfSpace() {
  cancelStart();
  GlobalSettingManager::getInstance()->ShowNotSavedToast();
}

std::string GameOptionsView::picturePath() const { return files::writableFolder() + strImageURL; }
