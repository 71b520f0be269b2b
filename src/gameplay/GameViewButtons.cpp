/*
 * Answers the taps on the play screen's buttons. The switches live in one Tools struct: a handler
 * changes a field and then calls applyTools, which brings the nodes in line with the whole struct,
 * so no handler has to know which other nodes its switch affects. Hints and leaving also share
 * bBusy, which keeps one from starting during the other.
 */
#include <utility>

#include "android/FirebaseEventsManager.h"
#include "core/services/GlobalSettingManager.h"
#include "core/views/Navigation.h"
#include "core/views/ViewManager.h"
#include "economy/AdManager.h"
#include "economy/EconomyManager.h"
#include "engine/system/Format.h"
#include "gameplay/GameGrid.h"
#include "gameplay/GameView.h"
#include "gameplay/TileRack.h"

// Takes a pointer to a member, so one function flips whichever switch it is given, as in
// toggle(&Tools::edgesOnly).
void GameView::toggle(bool Tools::*tool) {
  tools.*tool = !(tools.*tool);
  applyTools();
}

void GameView::applyTools() {
  ptrBoard->SetBoardLock(tools.boardLocked);
  ptrLockImage->setImage(tools.boardLocked ? "LockButton.png" : "UnLockButton.png");

  ptrBoard->ShowPuzzleImage(tools.pictureShown);
  ptrEyeImage->setImage(tools.pictureShown ? "EyeCloseButton.png" : "EyeButton.png");

  ptrMagnifyPanel->setVisible(tools.magnifyPanelOpen);
  SwitchMagnifyIndicator();

  // The tray and the actions panel share one place, so at most one of them shows. With actionsOpen
  // alone set, the panel replaces the tray; with pictureShown set, both are hidden, and the toggle
  // too.
  ptrTray->ShowGameGrid(!tools.pictureShown && !tools.actionsOpen);
  ptrActionsPanel->setVisible(!tools.pictureShown && tools.actionsOpen);
  ptrToggle->setVisible(!tools.pictureShown);
  ptrToggleImage->setImage(tools.actionsOpen ? "Tray_RightShow.png" : "Tray_LeftShow.png");
  ptrBackgroundsPopup->setVisible(tools.backgroundsOpen);
  ptrEdgesImage->setImage(tools.edgesOnly ? "MoveEdgesFilled.png" : "MoveEdgesEmpty.png");
}

// The magnification is used as an index, so the options must be listed in the order of the values
// of _MagnifyPuzzleState. The indicator is a single node that moves to the chosen option, where a
// z of -1 puts it behind the image.
void GameView::SwitchMagnifyIndicator() {
  lstMagnifyOptions[tools.magnification]->adopt(*ptrMagnifyIndicator,
                                                {.at = lstMagnifyOptions[0]->size().centre(), .z = -1});
}

void GameView::menuCallbackOnBack(Node*) {
  // The exchange sets the flag and tests its old value in one step, so a second tap, or a tap
  // while a hint is being placed, goes no further.
  if (std::exchange(bBusy, true) || !isRunning()) return;
  returnToCollection(model_.getGameData().isDailyPuzzle, model_.GetPlayingSublevel());
}

void GameView::menuCallbackLeftNav(Node*) {
  if (!bBusy) ViewManager::GetInstance()->switchView(kViewSublevel);
}

void GameView::menuCallbackLockBoard(Node*) {
  if (isRunning()) toggle(&Tools::boardLocked);
}

void GameView::menuCallbackUseHint(Node*) {
  EconomyManager* economy = EconomyManager::getInstance();
  if (bBusy || !isRunning() || !economy->CanUseHint()) return;
  // Set before the board starts, so that another tap can't ask for a second hint.
  // EventResetGameIAPFlags clears it.
  ResetIAPProcessingFlags(true);
  // The spending is passed in as a callback, which leaves the moment of payment to the board. The
  // event is logged only if the reveal succeeds.
  if (!ptrBoard->RevealPuzzlePiece([economy] { return economy->UseHint(1); })) return;
  FirebaseEventsManager::LogSpendIAP("Hints", "Puzzle", 1, 0, 0);
  UpdateDataInUI();
}

void GameView::menuCallbackMagnifyBoard(Node*) {
  if (isRunning()) toggle(&Tools::magnifyPanelOpen);
}

void GameView::PerformPuzzleControlScaling(_MagnifyPuzzleState state) {
  // Choosing a scale also closes the panel. Board and tray are given the same state, and
  // applyTools then moves the indicator.
  tools.magnification = state;
  tools.magnifyPanelOpen = false;
  ptrBoard->SetPuzzleScaleMode(state);
  ptrTray->SetPuzzleScaleMode(state);
  applyTools();
}

void GameView::menuCallbackShowPuzzleImage(Node*) {
  if (isRunning()) toggle(&Tools::pictureShown);
}

void GameView::menuCallbackShowRewardAd(Node*) {
  if (!isRunning()) return;
  // The flag is here only because the call needs a variable to fill; its value isn't used.
  if (bool isInterstitial = false; AdManager::getInstance()->IsAdRewardVideoAvailable(isInterstitial)) {
    AdManager::getInstance()->PlayAd(kAdRewardVideo, false);
  } else {
    GlobalSettingManager::getInstance()->ShowToastMessage("Reward video!",
                                                          "Reward video are not available! please try later");
  }
}

void GameView::OnToggleShowPuzzleActions(Node*) { toggle(&Tools::actionsOpen); }
void GameView::menuCallbackPuzzleChangeBg(Node*) { toggle(&Tools::backgroundsOpen); }
void GameView::menuCallbackPuzzleEdges(Node*) { toggle(&Tools::edgesOnly); }
void GameView::menuCallbackPuzzleMoveIn(Node*) { ptrBoard->MoveInPuzzlePieces(); }
// The edges switch moves nothing itself. It is read here, at the next "Move out".
void GameView::menuCallbackPuzzleMoveOut(Node*) { ptrBoard->MoveOutPuzzlePieces(tools.edgesOnly); }

void GameView::ChangePuzzleBgColor(_PuzzleBgColors color) {
  // The enum counts from 0 and the files from 1, so kPuzzleBg3, which is 2, gives PuzzleBg3.png. A
  // value out of range falls back to PuzzleBg1.png.
  const bool known = color >= kPuzzleBg1 && color < kPuzzleBgCount;
  ptrBoard->ChangePuzzleBg(engine::format("PuzzleBg%d.png", known ? color + 1 : 1));
  tools.backgroundsOpen = false;
  applyTools();
}
