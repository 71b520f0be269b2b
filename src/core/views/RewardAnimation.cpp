/*
 * Runs a chain in which each step ends by starting the next: entrance, lid, rise, growth, flight
 * and cleanup. play() records where the box and the rewards stand, and stop() puts them back from
 * that record. From the rise to the launch the last reward's sprite keeps the time; after that,
 * one chosen copy does. The script's nodes are held by plain pointers, so they must outlive the
 * animation or its stop().
 */
#include "core/views/RewardAnimation.h"

#include <algorithm>

#include "core/services/AudioManager.h"

using namespace engine;

namespace {

constexpr float kLidSeconds = 0.25f;
constexpr float kRiseSeconds = 0.25f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kShowSeconds = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr float kSecondsBetweenCopies = 0.05f;
constexpr int kMostCopies = 3;

// An amount of 2 sends 2 copies, and 50 sends 3.
int copiesOf(const RewardAnimation::Reward& reward) { return std::min(reward.amount, kMostCopies); }

// Stops the shine, whose turning has no end of its own. The reward's own actions are left to the
// caller.
void hide(Sprite& reward) {
  reward.setVisible(false);
  if (Node* shine = reward.child(RewardAnimation::kTagShine)) shine->stopActions();
}

}  // namespace

Ref<RewardBox> RewardBox::create(const std::string& colour) {
  const auto box = std::make_shared<RewardBox>();
  // The image comes first, because the lid is placed by the box's size.
  box->setImage(colour + "BoxBottom.png");
  box->lid_ = box->add(Sprite::create(colour + "BoxTop.png"),
                       {.at = box->size().at(-0.1f, 0.8f), .anchor = anchor::kBottomLeft, .z = 1});
  box->setVisible(false);
  return box;
}

void RewardBox::open(std::function<void()> then) {
  // The turn is relative, so putAway has to set the lid back to 0 before the box can open properly
  // again.
  lid_->run(act::sequence({act::rotateBy(kLidSeconds, -90), act::call(std::move(then))}));
}

void RewardBox::putAway() {
  setVisible(false);
  stopActions();
  // The swing runs on the lid and not on the box, so the children are stopped too, before the
  // rotation is reset.
  for (const Ref<Node>& part : children()) part->stopActions();
  lid_->setRotation(0);
}

Action RewardAnimation::curveToBalance(Vec2 bend, Vec2 balance) {
  // The second control point lies straight under the balance, half as far below the bend as the
  // balance is above it. With the bend at y 400 and the balance at 1000 it is at 100, so the copy
  // arrives going straight up.
  return act::bezierTo(kFlightSeconds, bend, {balance.x, bend.y - 0.5f * (balance.y - bend.y)}, balance);
}

void RewardAnimation::play(Script script) {
  // A running animation is undone first; otherwise its half-moved nodes would be recorded below as
  // being at home.
  stop();
  script_ = std::move(script);
  playing_ = true;

  boxHome_ = script_.box->position();
  // One number stands for both axes, so the box must be scaled evenly.
  boxScale_ = script_.box->scale().x;
  restPoints_.clear();
  for (const Reward& reward : script_.rewards) restPoints_.push_back(reward.sprite->position());

  script_.box->setVisible(true);
  script_.box->run(act::sequence({script_.entrance, act::call([this] { onStartBoxTopMovement(); })}));
}

void RewardAnimation::stop() {
  // Before the first play there is no box to put away, and this check keeps the null pointer from
  // being used.
  if (!playing_) return;
  playing_ = false;

  ResetRewardAnimBoxes();
  // The rest points were stored in the order of the rewards, so both lists are walked in step.
  // Copies are found by tag under each reward's parent and removed until none is left, so nothing
  // else there may carry kTagCopy.
  for (auto restPoint = restPoints_.begin(); const Reward& reward : script_.rewards) {
    hide(*reward.sprite);
    reward.sprite->stopActions();
    reward.sprite->setPosition(*restPoint++);
    // The scale is not recorded: a reward is taken to rest at 1.
    reward.sprite->setScale(1);
    while (Node* copy = reward.sprite->parent()->child(kTagCopy)) copy->removeFromParent();
  }
}

void RewardAnimation::onStartBoxTopMovement() {
  script_.box->open([this] { onStartRewardAnimation(); });
}

void RewardAnimation::onStartRewardAnimation() {
  for (const Reward& reward : script_.rewards) {
    reward.sprite->setVisible(true);
    reward.sprite->run(act::moveTo(kRiseSeconds, reward.peak));
  }
  // These steps run beside the moves above, not after them, so the delay has to equal the rise
  // time.
  afterRewardsMove({act::delay(kRiseSeconds), act::call([this] { OnPlayShowReward(); }),
                    act::call([this] { onMoveRewardInForegroundAnimation(); })});
}

void RewardAnimation::OnPlayShowReward() { AudioManager::getInstance()->PlayShowLevelDoneReward(); }

void RewardAnimation::onMoveRewardInForegroundAnimation() {
  // The rewards have left the box, so it is put away here. stop() does this again, for an
  // animation cut short before this point.
  ResetRewardAnimBoxes();
  for (const Reward& reward : script_.rewards) {
    // A quarter turn takes 2 s, so in the 1.5 s of growing and showing the shine turns about 67
    // degrees.
    if (Node* shine = reward.sprite->child(kTagShine)) shine->run(act::forever(act::rotateBy(2, -90)));
    reward.sprite->run(act::together({act::moveTo(kGrowSeconds, reward.showPoint), act::scaleTo(kGrowSeconds, 2)}));
  }
  afterRewardsMove({act::delay(kGrowSeconds), act::call(script_.onShown), act::delay(kShowSeconds),
                    act::call([this] { onMoveRewardToBasket(); })});
}

void RewardAnimation::ResetRewardAnimBoxes() {
  script_.box->putAway();
  script_.box->setPosition(boxHome_);
  script_.box->setScale(boxScale_);
}

void RewardAnimation::onMoveRewardToBasket() {
  // Among equals the first is taken: amounts 1, 5 and 9 make 1, 3 and 3 copies, and the second
  // reward is chosen. As its last copy starts no earlier than any other, the cleanup it triggers
  // cuts no flight short.
  const Reward& largest = *std::ranges::max_element(script_.rewards, {}, copiesOf);
  for (const Reward& reward : script_.rewards) {
    const int copies = copiesOf(reward);
    for (int index = 0; index < copies; ++index) launchCopy(reward, index, &reward == &largest && index == copies - 1);
    hide(*reward.sprite);
  }
  script_.onFlying();
}

void RewardAnimation::launchCopy(const Reward& reward, int index, bool last) {
  // Just one copy carries the steps that call back, which is why onLanded and onEnded run once.
  // The others get an empty delay in that place.
  const auto ifLast = [&](auto step) { return last ? act::call([this, step] { (this->*step)(); }) : act::delay(0); };
  // A sibling of the reward, so the reward's position holds for it unchanged, and the flight's
  // points are in the parent's coordinates.
  Sprite* copy = reward.sprite->parent()->add(Sprite::create(reward.sprite->texture()),
                                              {.at = reward.sprite->position(), .z = script_.copiesZ, .tag = kTagCopy});
  // The third copy waits 0.1 s, flies 0.5 s and fades 0.5 s, so with three copies the whole ends
  // 1.1 s after the launch.
  copy->run(act::sequence({act::delay(index * kSecondsBetweenCopies),
                           act::together({script_.flight, act::scaleTo(kFlightSeconds, 0.5f)}),
                           ifLast(&RewardAnimation::onPlayRewardDrop), act::fadeOut(kFadeSeconds),
                           ifLast(&RewardAnimation::onCleanupAndCloseAnimationReward)}));
}

void RewardAnimation::onPlayRewardDrop() {
  AudioManager::getInstance()->PlayDropCoins();
  script_.onLanded();
}

// The callback is a copy, because it may start the next animation.
void RewardAnimation::onCleanupAndCloseAnimationReward() {
  const auto onEnded = script_.onEnded;
  // Comes before the callback, so that onEnded finds the nodes at home and isPlaying() false.
  stop();
  onEnded();
}

void RewardAnimation::afterRewardsMove(std::vector<Action> steps) {
  script_.rewards.back().sprite->run(act::sequence(std::move(steps)));
}
