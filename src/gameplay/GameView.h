#pragma once

#include "core/views/BaseView.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Menu.h"
#include "gameplay/GameController.h"
#include "gameplay/GameModel.h"
#include "gameplay/Piece.h"

class Celebration;
class GameGrid;
class TileRack;

// The five backgrounds that the player can give the board.
enum _PuzzleBgColors : int { kPuzzleBg1, kPuzzleBg2, kPuzzleBg3, kPuzzleBg4, kPuzzleBg5, kPuzzleBgCount };

// The screen on which a puzzle is played: the tools at the top, the board, and under it the tray, or in its place the
// panel of actions. Leaving it frees the pieces and their textures; the game lives on in the database.
class GameView : public BaseView {
 public:
  static engine::Ref<GameView> create() { return createNode<GameView>(); }

  // GameViewLayout.cpp
  bool init() override;
  void GetComponentsHeight(float& trayHeight, float& boardHeight) const;

  // GameView.cpp. The controller cleans and loads before it switches here.
  bool CleanGameView();
  bool LoadGameView();
  void Initialize() override;
  void Cleanup() override;
  void LoadDataInUI() override;
  void UpdateDataInUI() override;
  void UnLoadUITasks() override;

  void OnGameGridComplete(EventGameGridComplete*);
  void OnBannerAdAvailable(EventBannerAdAvailable*) { updateBanner(); }
  void OnResetIAPFlags(EventResetGameIAPFlags*) { ResetIAPProcessingFlags(false); }
  void OnEconomyChanged(EventEconomyChanged*) { showHintCount(); }

  TileRack& board() const { return *ptrBoard; }
  GameGrid& tray() const { return *ptrTray; }
  GameController& controller() { return controller_; }

  // GameViewButtons.cpp
  void menuCallbackOnBack(Node*);
  void menuCallbackLockBoard(Node*);
  void menuCallbackUseHint(Node*);
  void menuCallbackMagnifyBoard(Node*);
  void menuCallbackNormalPuzzleImg(Node*) { PerformPuzzleControlScaling(kMagnifyNone); }
  void menuCallback125ScalePuzzleImg(Node*) { PerformPuzzleControlScaling(kMagnifyDouble); }
  void menuCallback150ScalePuzzleImg(Node*) { PerformPuzzleControlScaling(kMagnifyTriple); }
  void menuCallbackShowPuzzleImage(Node*);
  void menuCallbackShowRewardAd(Node*);
  void OnToggleShowPuzzleActions(Node*);
  void menuCallbackPuzzleChangeBg(Node*);
  void menuCallbackPuzzleChangeBg1(Node*) { ChangePuzzleBgColor(kPuzzleBg1); }
  void menuCallbackPuzzleChangeBg2(Node*) { ChangePuzzleBgColor(kPuzzleBg2); }
  void menuCallbackPuzzleChangeBg3(Node*) { ChangePuzzleBgColor(kPuzzleBg3); }
  void menuCallbackPuzzleChangeBg4(Node*) { ChangePuzzleBgColor(kPuzzleBg4); }
  void menuCallbackPuzzleChangeBg5(Node*) { ChangePuzzleBgColor(kPuzzleBg5); }
  void menuCallbackPuzzleMoveIn(Node*);
  void menuCallbackPuzzleMoveOut(Node*);
  void menuCallbackPuzzleEdges(Node*);

  // No button or flow leads to these.
  void menuCallbackLeftNav(Node*);
  void menuCallbackRightNav(Node*) {}
  void onTakeScreenshot();
  void OnGameLevelCompleteFound();
  void ShowWordFoundAppreciation() {}  // this screen has no notice to show it in
  void OnPlayLevelDoneMessage();
  void onPlayMoveBonusVault();
  void MoveWordCoinsToBasket(int) {}
  void OnShowNotificationEnablePopup();
  void OnShowATTForiOS();

 private:
  using Handler = void (GameView::*)(Node*);

  // What the player has switched on. Every game starts with none of it.
  struct Tools {
    bool boardLocked = false;
    bool pictureShown = false;
    bool magnifyPanelOpen = false;
    _MagnifyPuzzleState magnification = kMagnifyNone;
    bool actionsOpen = false;
    bool backgroundsOpen = false;
    bool edgesOnly = false;
  };

  engine::Ref<engine::MenuItem> button(const engine::Ref<Node>& image, Handler handler);
  engine::Ref<engine::MenuItem> button(const std::string& file, Handler handler);
  void addTopBar();
  engine::Ref<engine::Sprite> hintImage();
  void addMagnifyPanel(engine::Sprite& magnifyImage);
  void addTrayAndBoard();
  void addActionsPanel();
  void addActionsToggle();
  void addBackgroundsPopup(engine::Sprite& backgroundsImage);
  static void AddTextLabelForAction(engine::Sprite& image, const std::string& text, engine::Size size);

  bool isRunning() const;
  void ResetIAPProcessingFlags(bool busy);
  void toggle(bool Tools::*tool);
  void applyTools();
  void SwitchMagnifyIndicator();
  void PerformPuzzleControlScaling(_MagnifyPuzzleState state);
  void ChangePuzzleBgColor(_PuzzleBgColors color);

  void showHintCount();
  void updateBanner();
  void ShowInterstitAdIfPresent();
  void OnShowRatingPopup();
  void onStopConfetti();
  void OnPlayLevelDone();

  GameModel model_;
  GameController controller_{this, &model_};

  GameGrid* ptrTray = nullptr;
  TileRack* ptrBoard = nullptr;
  Celebration* ptrCelebration = nullptr;
  engine::Label* ptrHintCount = nullptr;
  engine::Sprite* ptrLockImage = nullptr;
  engine::Sprite* ptrEyeImage = nullptr;
  engine::Sprite* ptrEdgesImage = nullptr;
  engine::Sprite* ptrToggleImage = nullptr;
  Node* ptrToggle = nullptr;
  Node* ptrActionsPanel = nullptr;
  Node* ptrBackgroundsPopup = nullptr;
  Node* ptrMagnifyPanel = nullptr;
  Node* ptrMagnifyIndicator = nullptr;
  std::vector<Node*> lstMagnifyOptions;

  Tools tools;
  bool bBusy = false;  // a hint is being placed, or the screen is being left

  Subscription gridCompleted_{this, &GameView::OnGameGridComplete};
  Subscription bannerAvailable_{this, &GameView::OnBannerAdAvailable};
  Subscription hintPlaced_{this, &GameView::OnResetIAPFlags};
  Subscription economyChanged_{this, &GameView::OnEconomyChanged};
};
