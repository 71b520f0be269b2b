/*
 * Shows what a finished puzzle brought. The completion event fills the model, and the view copies
 * the coins from it; LoadDataInUI() then picks one of two courses by that number. With coins, the
 * reward animation runs through its callbacks from the opening box to the landing in the balance.
 * Without, the box opens on a caption that stays for a while. Both courses end in
 * MovetoNextGame(), so the player has nothing to press.
 */
#include "gameplay/GameLevelSubCompletedView.h"

#include "core/services/GlobalSettingManager.h"
#include "core/services/Resolution.h"
#include "core/views/HeaderBar.h"
#include "core/views/Navigation.h"
#include "core/views/Ui.h"
#include "database/LocalDBManager.h"
#include "engine/system/Format.h"

using namespace engine;

namespace {

constexpr Color kDimming{0, 0, 0, 125};
constexpr int kTagBoxShine = 30;
constexpr float kSecondsShut = 1;
constexpr float kSecondsAlreadyDone = 2;

// From the right edge to where the coins land, in widths of the coin holder.
constexpr PerResolution<float> kBalanceInset{.mid = 0.5f, .sd = 0.5f, .hd = 1, .ssd = 0.5f};

}  // namespace

void GameLevelSubCompletedController::OnChildlevelCompleted(EventChildlevelCompleted* event) {
  if (!event) return;
  model_.SetModelData(event->nLevelId, event->nSublevelId, event->nStarsWon, event->nCoinsWon, event->strLevelName,
                      event->bDailyPuzzle, event->bAlreadyCompleted);
  // The model must be filled before this, because loading the view reads the coins from it.
  // GameController fires the event before it switches to this screen.
  view_.CleanGameLevelSubCompletedView();
  view_.LoadGameLevelSubCompletedView();
}

bool GameLevelSubCompletedView::init() {
  if (!BaseView::init()) return false;
  addHeader();
  addReward();
  setVisible(false);
  return true;
}

void GameLevelSubCompletedView::addHeader() {
  const auto blank = std::bind_front(&BaseView::menuCallbackBlank, this);
  ptrHeader = add(HeaderBar::create({.buttons = HeaderBar::backAndSettings(blank, blank), .reservedButtonWidths = 3}));

  // This is where the flying coins end. On a screen 1000 wide with a coin holder of 200, an inset
  // of 0.5 puts it at x = 900. It depends on the header's size and position, so the header has to
  // be added first.
  balancePosition = {width() - kBalanceInset.current() * ptrHeader->coinHolder()->width(),
                     ptrHeader->position().y - 0.8f * Sprite::measure("SettingsButton.png").height};
  GlobalSettingManager::getInstance()->SetBasketWorldPos(toWorld(balancePosition));
}

void GameLevelSubCompletedView::addReward() {
  const Vec2 centre = size().centre();
  Sprite* backdrop = add(Sprite::solid(size(), kDimming), {.at = centre, .z = 10});

  // The box, the coin and the captions are children of the backdrop and share its centre, ordered
  // by z: the coin lies below the box and the captions above both. The shine is the box's own
  // child, behind it, and so grows with the box's scale too.
  ptrBox = backdrop->add(RewardBox::create("Blue"), {.at = centre, .z = 1});
  ptrBox->setScale(1.5f);
  ptrShine =
      ptrBox->add(Sprite::create("RewardShine.png"), {.at = ptrBox->size().centre(), .z = -1, .tag = kTagBoxShine});
  ptrShine->setScale(2);

  ptrRewardCoin = backdrop->add(Sprite::create("RewardCoin.png"), {.at = centre});
  ptrRewardCoin->setScale(2);
  ptrRewardCoin->setVisible(false);

  const auto addCaption = [&](const char* text) {
    Label* label = backdrop->add(Label::create(text, ui::outlined(0.08f * width(), 2)),
                                 {.at = centre - Vec2{0, 2.5f * ptrRewardCoin->height()}, .z = 2});
    label->setVisible(false);
    return label;
  };
  // The text is only a placeholder; onMoveCoinDownAndShowReward() puts in the real amount before
  // the label is shown.
  ptrRewardLabel = addCaption("+300");
  ptrAlreadyDone = addCaption("Already Done!");
}

bool GameLevelSubCompletedView::LoadGameLevelSubCompletedView() {
  nCoinsWon = model_.GetCoinsWon();
  return true;
}

void GameLevelSubCompletedView::LoadDataInUI() {
  _UserDetails player;
  // The coins are already in the stored balance, so they are taken off here for the flight to add
  // them again. With 1300 stored and 300 won, the header starts at 1000 and shows 1300 on landing.
  // If the player can't be read, the header is left as it is.
  if (LocalDBManager::getInstance()->getUserDetails(player)) ptrHeader->showCoins(player.coins - nCoinsWon);

  if (nCoinsWon > 0) {
    handOverCoins();
  } else {
    ptrBox->setVisible(true);
    // The box stays shut for a second here as well; with coins, the delay given as the entrance
    // does the same.
    after(kSecondsShut, "open", [this] { ptrBox->open([this] { onAlreadyDoneLevel(); }); });
  }
  ptrShine->run(act::forever(act::rotateBy(0.5f, 20)), kTagBoxShine);
}

void GameLevelSubCompletedView::handOverCoins() {
  const Vec2 centre = size().centre();
  const Vec2 aboveBox = centre + Vec2{0, 0.5f * ptrBox->height() + ptrBox->lid()->height()};
  // The callbacks follow the coins: the amount appears with the coin, disappears when the flight
  // begins, and the header reads the stored balance once they land. Leaving the screen waits for
  // onEnded.
  animation_.play({
      .box = ptrBox,
      .entrance = act::delay(kSecondsShut),
      .rewards = {{.sprite = ptrRewardCoin, .amount = nCoinsWon, .peak = centre, .showPoint = centre}},
      .flight = RewardAnimation::curveToBalance(aboveBox, balancePosition),
      .copiesZ = 2,
      .onShown = [this] { onMoveCoinDownAndShowReward(); },
      .onFlying = [this] { ptrRewardLabel->setVisible(false); },
      .onLanded = [this] { ptrHeader->showStoredCoins(); },
      .onEnded = [this] { MovetoNextGame(); },
  });
}

void GameLevelSubCompletedView::onMoveCoinDownAndShowReward() {
  ptrRewardLabel->setText(format("+%d", nCoinsWon));
  ptrRewardLabel->setVisible(true);
}

void GameLevelSubCompletedView::onAlreadyDoneLevel() {
  ptrAlreadyDone->setVisible(true);
  after(kSecondsAlreadyDone, "leave", [this] { onAlreadyDoneCleanup(); });
}

void GameLevelSubCompletedView::onAlreadyDoneCleanup() {
  ptrAlreadyDone->setVisible(false);
  // The box is put away before leaving, because the same view and box serve the next finished
  // puzzle.
  ptrBox->putAway();
  MovetoNextGame();
}

// The daily flag goes along with the sublevel's id, as it does when GameController returns without
// a reward.
void GameLevelSubCompletedView::MovetoNextGame(float) { returnToCollection(model_.IsDPMode(), model_.GetSublevelId()); }
