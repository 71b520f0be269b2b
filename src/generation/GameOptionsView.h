#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/services/IRequestCallBack.h"
#include "core/views/BaseView.h"
#include "database/GameRecords.h"
#include "generation/PuzzleGenerator.h"

namespace engine {
class Label;
class Shape;
class Switch;
}  // namespace engine
class PuzzleSelectDim;

// The screen between picking a picture and playing it. The player chooses the grid and the mode, or continues the
// picture's saved game. A start then runs behind the wait popup: the picture is fetched when it is missing and
// rendered, cut on the next frame, and on the frame after recorded and announced with EventSublevelChanged.
class GameOptionsView : public BaseView, public IRequestCallBack {
 public:
  static constexpr int kTagPicture = 21;
  static constexpr float kDownloadTimeoutSeconds = 30;

  static engine::Ref<GameOptionsView> create() { return createNode<GameOptionsView>(); }

  bool init() override;
  void LoadDataInUI() override;
  void UnLoadUITasks() override;  // also cancels a start that is under way
  void Callback(BaseNetworkOp* operation, const void* context) override;
  void OnAbandoned(BaseNetworkOp* operation, const void* context) override { Callback(operation, context); }

  void OnChildlevelChanged(EventSwitchChildLevel* event);
  void OnLoadExistingPuzzle(EventLoadExistingPuzzle* event);
  void OnLoadNewGamePuzzle(EventLoadNewGamePuzzle* event);

  void onChangedPuzzleDimsSelect();
  void valueRotateOptionChanged(engine::Switch* sender);
  void OnStartGame(engine::Node* sender);
  void menuCallbackOnBack(engine::Node* sender);
  void menuCallbackOnSelectImage(engine::Node* sender);
  void menuCallbackSettings(engine::Node* sender);

  void DrawPuzzleGrid(int side);  // plain lines over the preview
  bool CleanGameOptionsView() { return bClean = true; }
  bool LoadGameOptionsView() { return false; }

 private:
  // What is being started. It is fixed at the tap, since the selector may still be gliding.
  struct Start {
    _enumPuzzlePieceCount size;
    _enumPuzzlePlayMode mode;
    int nCombinationIndex;
    bool continued;
  };

  // GameOptionsViewLayout.cpp. Each is given the height it hangs from and answers the one for the next.
  float addHeader(float top);
  float addPictureFrame(float top);
  void addRewardIndicator();
  float addSelector(float top);
  float addRotationSwitch(float top);
  float addPlayButton(float top);
  void keepInView(float bottom);

  // GameOptionsViewPreview.cpp
  void GeneratePuzzlePieces(int side);
  void GeneratePuzzleCombinations(PieceMap& map, int side) const;
  void RenderPuzzleCombinations(const PieceMap& map, int side);

  // GameOptionsView.cpp
  void showPicture();
  void resetChoice();
  void showChoice();
  bool hasSavedGame() const { return savedGameState.puzzleType != kGridNone; }
  _enumPuzzlePlayMode chosenMode() const { return bRotationMode ? kPlayModeRotation : kPlayModeNormal; }
  bool isCompleted(_enumPuzzlePieceCount size, _enumPuzzlePlayMode mode) const;

  // GameOptionsViewStart.cpp
  void begin(const Start& start);
  void StartPuzzleGeneration();
  void fetchPicture();
  void OnScheduleCheckForImageDownload();
  void SaveImageJpgAsPngForPuzzle();
  void saveToPngFileCallback();
  void OnTriggerGeneratePuzzlePieces();
  bool GeneratePuzzlePieces();
  void OnTriggerLoadPuzzlePieces();
  EventSublevelChanged announcement(const Start& start, int puzzleId) const;
  void cancelStart();
  void failForWantOfPicture();
  void failForWantOfSpace();  // a file of the new game could not be written
  std::string picturePath() const;

  int nSublevelId = 0;
  int nChildlevelId = 0;
  std::string strIcon;
  std::string strImageURL;
  bool bDailyPuzzle = false;
  _PuzzleGameState savedGameState;

  _enumPuzzlePieceCount nPuzzleDims = kGrid4x4;
  bool bRotationMode = false;
  bool bDimsSelectedOnce = false;  // the choice that the screen opens with makes no click
  bool bClean = false;

  std::optional<Start> start_;
  bool bImageDownloaded = false;

  float fTopOffset = 0;
  PieceMap mapPreviewPieces;
  engine::Sprite* ptrTopTray = nullptr;
  engine::Sprite* ptrPictureFrame = nullptr;
  engine::Shape* ptrPreviewDrawNode = nullptr;
  PuzzleSelectDim* ptrPuzzleSelectDim = nullptr;
  engine::Switch* ptrRotateSwitch = nullptr;
  engine::Label* ptrRewardLabel = nullptr;
  std::array<engine::Sprite*, 3> lstFilledStars{};
  engine::Sprite* ptrDoneTick = nullptr;

  Subscription picturePicked_{this, &GameOptionsView::OnChildlevelChanged};
  Subscription continueChosen_{this, &GameOptionsView::OnLoadExistingPuzzle};
  Subscription newGameChosen_{this, &GameOptionsView::OnLoadNewGamePuzzle};
};
