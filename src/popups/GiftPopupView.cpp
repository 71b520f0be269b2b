/*
 * Takes a gift from the offer to the hand-over. Boxes, slots and labels are placed once; after
 * that, offer() fills the slots and shows closed boxes, and a tap swaps the closed box for its
 * opening twin and passes the rewards to the animation. When the animation ends, the derived class
 * is told to hand them over. The list of waiting rewards ties these steps together: offer() fills
 * it, the tap empties it, and while it is empty a tap has no effect.
 */
#include "popups/GiftPopupView.h"

#include <algorithm>
#include <utility>

#include "core/services/LanguageManager.h"
#include "engine/system/Format.h"

using namespace engine;

namespace {

// Indexed by BoxColour and used to build image names, so the order must be that of the enum.
constexpr const char* kColourNames[] = {"Blue", "Red", "Yellow"};
constexpr float kBoxGap = 0.2f;  // in widths of a closed box

// Above the reward point, in heights of a box's bottom.
constexpr float kPeak = 1.5f;
constexpr float kShown = 0.5f;

// Grown to twice their size, rewards stand at least this many box widths apart.
constexpr float kShownDistance = 1.4f;

// -1 for the left, 0 for the middle, 1 for the right.
float sideOf(std::size_t index, std::size_t count) { return count == 1 ? 0 : 2.0f * index / (count - 1) - 1; }

}  // namespace

std::string GiftPopupView::pictureOf(_enumEconomyType kind) {
  return kind == kEconomyCoins ? "DailyRewardCoin.png" : kind == kEconomyHints ? "DailyRewardHint.png" : "";
}

void GiftPopupView::addGifts(const Look& look) {
  showCloseButton(false);
  addTitle(look.titleKey, {.drop = 1});
  addMessage(look.messageKey);
  const Sprite* banner = addBanner();
  addBoxes(banner->position() - Vec2{0, banner->height() + 0.5f * Sprite::measure("BlueFullBox.png").height});
  // Has to follow addBoxes, which sets the reward point that the pictures are placed at.
  addSlots();

  const auto congratulations = Label::create(localized("dailyreward_congrats"), ui::brown(0.08f * frameSize().width));
  const Vec2 raise{0, look.congratulationsRaise * congratulations->height()};
  ptrCongratulations = frame()->add(congratulations, {.at = aboveRewardPoint(0, kPeak) + raise});

  // Hides the boxes, the amounts and the congratulations until there is a real offer. It comes
  // last because it touches all of them.
  offer({}, {});
}

void GiftPopupView::addBoxes(Vec2 row) {
  // Indexed by colour as well, so this order must also match the enum.
  constexpr std::array kHandlers{&GiftPopupView::menuCallbackReward1, &GiftPopupView::menuCallbackReward2,
                                 &GiftPopupView::menuCallbackReward3};
  const Size closed = Sprite::measure("BlueFullBox.png");
  Menu::Items items;
  for (const BoxColour colour : {kBlue, kRed, kYellow}) {
    const std::string name = kColourNames[colour];
    items.push_back(ui::button(name + "FullBox.png", std::bind_front(kHandlers[colour], this)));
    closedBoxes_[colour] = items.back().get();

    // Blue is 1.2 closed widths left of the middle, red at 0 and yellow 1.2 to the right. The menu
    // below has the same gap of 0.2 widths, so each opening box stands where its closed one was.
    const Vec2 home = row + closed.at((1 + kBoxGap) * (colour - kRed), -0.1f);
    openingBoxes_[colour] = frame()->add(RewardBox::create(name), {.at = home, .z = 1});
  }
  frame()->add(Menu::row(items, kBoxGap * closed.width), {.at = row, .z = 1});
  rewardPoint_ = openingBoxes_[kRed]->position() - Vec2{0, 0.7f * openingBoxes_[kBlue]->height()};
}

void GiftPopupView::addSlots() {
  for (Slot& slot : slots_) {
    slot.picture = frame()->add(Sprite::create(pictureOf(kEconomyCoins)), {.at = rewardPoint_});
    slot.picture->setVisible(false);
    AddRewardShine(*slot.picture);
    slot.amount = frame()->add(Label::create("+30", ui::bold(ui::brown(0.07f * frameSize().width))));
  }
}

void GiftPopupView::AddRewardShine(Sprite& reward) {
  // As a child of the picture the shine moves with it. It lies behind the picture, and the tag
  // lets the animation find it.
  reward.add(Sprite::create("RewardShine.png"),
             {.at = reward.size().centre(), .z = -1, .tag = RewardAnimation::kTagShine});
}

bool GiftPopupView::offer(const std::vector<_QuestReward>& rewards, const std::vector<BoxColour>& boxes) {
  // The slots are used again for each offer, so a running animation must let go of their pictures
  // before fill() changes them.
  animation_.stop();
  showAmounts(0);
  waiting_.clear();

  std::vector<_QuestReward> shown = rewards;
  // Filtered before the cut to three, so that a reward that can't be shown takes no slot: coins
  // 30, hints 0, coins 5 and hints 2 give 30, 5 and 2.
  std::erase_if(shown, [](const _QuestReward& reward) { return reward.amount < 1 || pictureOf(reward.kind).empty(); });
  const std::size_t count = std::min(shown.size(), kMostRewards);
  for (std::size_t index = 0; index < count; ++index) fill(index, count, shown[index]);

  ShowRewards(count > 0 ? boxes : std::vector<BoxColour>{});
  return count > 0;
}

void GiftPopupView::fill(std::size_t index, std::size_t count, const _QuestReward& reward) {
  const Slot& slot = slots_[index];
  const float side = sideOf(index, count);
  // Two rewards stand at -1 and 1, already two box widths apart. Three would be only one apart, so
  // they are spread to -1.4, 0 and 1.4.
  const Vec2 showPoint = aboveRewardPoint(count == kMostRewards ? kShownDistance * side : side, kShown);
  slot.picture->setImage(pictureOf(reward.kind));
  slot.amount->setText(format("+%d", reward.amount));
  slot.amount->setPosition({showPoint.x, slot.amount->height()});
  waiting_.push_back({slot.picture, reward.amount, aboveRewardPoint(side, kPeak), showPoint});
}

void GiftPopupView::ShowAndAnimate(BoxColour colour) {
  if (waiting_.empty()) return;
  // Asked before anything is hidden or played, so a refusal only has to withdraw the offer.
  if (!claimAtOpening()) {
    offer({}, {});
    return;
  }
  // Taken now because the exchange below empties the list, while onShown needs the number later.
  const std::size_t count = waiting_.size();
  ShowRewards({});
  animation_.play({
      .box = openingBoxes_[colour],
      .entrance = act::sequence({act::moveTo(0.25f, rewardPoint_), act::scaleTo(0.25f, 1.2f)}),
      .rewards = std::exchange(waiting_, {}),
      .flight = flight(),
      .onShown = [this, count] { showAmounts(count); },
      .onEnded =
          [this] {
            // The amounts go first, since the hand-over may close the popup.
            showAmounts(0);
            onRewardsHandedOver();
          },
  });
}

void GiftPopupView::ShowRewards(const std::vector<BoxColour>& boxes) {
  // Hiding all three first makes the argument the exact set on show; an empty one leaves no box.
  for (MenuItem* box : closedBoxes_) box->setVisible(false);
  for (const BoxColour colour : boxes) closedBoxes_[colour]->setVisible(true);
}

void GiftPopupView::showAmounts(std::size_t count) {
  ptrCongratulations->setVisible(count > 0);
  for (std::size_t index = 0; index < slots_.size(); ++index) slots_[index].amount->setVisible(index < count);
}

Vec2 GiftPopupView::aboveRewardPoint(float boxWidths, float boxHeights) const {
  return rewardPoint_ + openingBoxes_[kBlue]->size().at(boxWidths, boxHeights);
}
