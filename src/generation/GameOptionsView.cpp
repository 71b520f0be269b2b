/*
 * Keeps the options screen in step with the picked picture, the chosen grid and mode, and any
 * saved game. Picking a picture stores its details, and loading the screen shows it and looks for
 * a saved game to offer. Changes of grid or mode come together in `showChoice`, which redraws the
 * cut and updates the reward and the tick. `savedGameState` decides whether a start asks to
 * continue or begins anew.
 */
#include "generation/GameOptionsView.h"

#include <utility>

#include "core/services/AudioManager.h"
#include "core/views/Navigation.h"
#include "core/views/ViewManager.h"
#include "database/LocalDBManager.h"
#include "economy/CompletionReward.h"
#include "engine/scene/Label.h"
#include "engine/system/Files.h"
#include "engine/system/Format.h"
#include "engine/widgets/Switch.h"
#include "generation/PuzzleSelectDim.h"

void GameOptionsView::OnChildlevelChanged(EventSwitchChildLevel* event) {
  if (!event) return;
  // The steps of a start read the fields set below, so one under way for the former picture has to
  // stop first.
  cancelStart();
  nSublevelId = event->nSublevelId;
  nChildlevelId = event->nChildlevelId;
  strIcon = event->strIcon;
  strImageURL = event->strImageURL;
  bDailyPuzzle = event->nGameMode == kGameModeDaily;
  ptrRotateSwitch->setOn(false);
}

void GameOptionsView::LoadDataInUI() {
  bDimsSelectedOnce = false;
  ptrPuzzleSelectDim->StartStopScheduleUpdates(true);
  ptrPuzzleSelectDim->setVisible(true);
  ptrRotateSwitch->setVisible(true);
  showPicture();

  // Emptied before the query, so that the record of a picture shown earlier cannot pass for this
  // one's.
  savedGameState = {};
  if (LocalDBManager::getInstance()->isExistingGamePresent(nChildlevelId, savedGameState, bDailyPuzzle) &&
      hasSavedGame()) {
    showChoice();
    ViewManager::GetInstance()->showPopupView(kViewChooseContinuePopup);
  } else {
    resetChoice();
  }
  AudioManager::getInstance()->PlayMainTheme();
}

void GameOptionsView::UnLoadUITasks() {
  cancelStart();
  ptrPuzzleSelectDim->StartStopScheduleUpdates(false);
  ptrPuzzleSelectDim->setVisible(false);
  ptrRotateSwitch->setVisible(false);
}

void GameOptionsView::showPicture() {
  ptrPictureFrame->removeChild(kTagPicture);
  const auto picture = engine::Sprite::create(engine::files::writableFolder() + strIcon);
  // Without a readable file the frame stays empty, as the former picture is already gone.
  if (!picture->texture()) return;
  picture->scaleToFill(ptrPictureFrame->size());
  ptrPictureFrame->add(picture, {.at = ptrPictureFrame->size().centre(), .tag = kTagPicture});
}

void GameOptionsView::OnLoadNewGamePuzzle(EventLoadNewGamePuzzle* event) {
  // Ignored during a start, whose last step still reads the saved game that a reset would empty.
  if (event && !start_) resetChoice();
}

void GameOptionsView::resetChoice() {
  savedGameState = {};
  ptrRotateSwitch->setOn(false);
  ptrPuzzleSelectDim->ReInitUI();
  // Cleared after the switch and the selector are reset, since a callback from either would set it
  // and make the opening choice click.
  bDimsSelectedOnce = false;
  onChangedPuzzleDimsSelect();
}

void GameOptionsView::valueRotateOptionChanged(engine::Switch* sender) {
  if (!sender) return;
  bRotationMode = sender->isOn();
  // A hidden screen only notes the mode; it neither clicks nor redraws.
  if (isVisible()) onChangedPuzzleDimsSelect();
}

void GameOptionsView::onChangedPuzzleDimsSelect() {
  if (std::exchange(bDimsSelectedOnce, true)) AudioManager::getInstance()->PlayClick1();
  showChoice();
}

void GameOptionsView::showChoice() {
  // The selected option is an index into `kGridSizes` and must lie within it.
  nPuzzleDims = kGridSizes[ptrPuzzleSelectDim->getSelectedOption()];
  GeneratePuzzlePieces(nPuzzleDims);

  const auto reward = CompletionReward::of(nPuzzleDims, chosenMode());
  ptrRewardLabel->setText(engine::format("+%d", reward.coins));
  // With a reward of 2, stars 0 and 1 are shown and star 2 is hidden.
  for (int star = 0; star < std::ssize(lstFilledStars); ++star) lstFilledStars[star]->setVisible(star < reward.stars);
  ptrDoneTick->setVisible(isCompleted(nPuzzleDims, chosenMode()));
}

bool GameOptionsView::isCompleted(_enumPuzzlePieceCount size, _enumPuzzlePlayMode mode) const {
  int rotateComplete = 0, normalComplete = 0, modeInProgress = 0;
  LocalDBManager::getInstance()->getCurrentPlayMode(size, nChildlevelId, rotateComplete, normalComplete, modeInProgress,
                                                    bDailyPuzzle);
  // Each mode is completed on its own, so the tick can change with the switch alone.
  return (mode == kPlayModeRotation ? rotateComplete : normalComplete) != 0;
}

void GameOptionsView::menuCallbackOnBack(engine::Node*) { returnToCollection(bDailyPuzzle, nSublevelId); }

void GameOptionsView::menuCallbackOnSelectImage(engine::Node*) {
  ViewManager::GetInstance()->switchView(kViewGameOptions);
}

void GameOptionsView::menuCallbackSettings(engine::Node*) {
  ViewManager::GetInstance()->showPopupView(kViewSettingsPopup);
}
