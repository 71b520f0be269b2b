/*
 * Builds one tile of the quest list from a quest record. The texts come first because they give
 * the height for what stands below them: a progress bar while the quest is under way, the claim
 * button once the target is reached. The row of rewards is added in both cases. A tile doesn't
 * update itself, so a change in progress needs a new one.
 */
#include "popups/QuestTile.h"

#include <algorithm>

#include "core/services/LanguageManager.h"
#include "core/views/CustomSlider.h"
#include "core/views/Ui.h"
#include "engine/system/Format.h"
#include "popups/GiftPopupView.h"

using namespace engine;

namespace {

constexpr const char* kBarImage = "BadgeCompleteOuter.png";
constexpr std::uint8_t kTileOpacity = 125;
constexpr float kOutline = 2;

int percentDone(const _QuestData& quest) {
  // Multiplied as a 64-bit number, since 100 times a large progress could overflow an int. The
  // result is rounded down, so 3 of 7 gives 42. A negative progress counts as 0, and a target of 0
  // or less gives 0 instead of a division by zero.
  return quest.target > 0 ? static_cast<int>(100LL * std::max(quest.progress, 0) / quest.target) : 0;
}

}  // namespace

Ref<QuestTile> QuestTile::create(const _QuestData& quest, Button::Handler onClaim) {
  const auto tile = std::make_shared<QuestTile>();
  // The image has to be set before the items are added, because they are placed and sized by the
  // tile's width and height.
  tile->setImage("LevelTile.png");
  tile->setColor(kBlack);
  tile->setOpacity(kTileOpacity);
  tile->AddSublevelItems(quest, std::move(onClaim));
  return tile;
}

void QuestTile::AddSublevelItems(const _QuestData& quest, Button::Handler onClaim) {
  const float middle = addTexts(quest);
  // Progress equal to the target, such as 10 of 10, already counts as done. Below it the claim
  // handler is dropped unused.
  if (quest.progress < quest.target) {
    addProgress(quest, middle);
  } else {
    addClaimButton(quest.id, middle, std::move(onClaim));
  }
  addRewards(quest.rewards);
}

TextStyle QuestTile::textStyle(float shareOfHeight, float outline) const {
  return ui::outlined(shareOfHeight * height(), outline);
}

float QuestTile::addTexts(const _QuestData& quest) {
  const TextStyle style = textStyle(0.1f);
  const float line = Label::lineHeight(style);
  add(Label::create(quest.questType == _QuestData::kDaily ? "Daily Quest" : "Quest", style),
      {.at = Vec2{width() / 2, height() - 0.75f * line}});
  add(Label::create(quest.name, style), {.at = Vec2{width() / 2, height() - 2 * line}});
  // Three bar heights below the centre of the name, which leaves room for the enlarged bar and the
  // count above it.
  return height() - 2 * line - 3 * measure(kBarImage).height;
}

void QuestTile::addProgress(const _QuestData& quest, float y) {
  Slider* bar = add(Slider::create(kBarImage, "BadgeCompleteInner.png"), {.at = Vec2{width() / 2, y}});
  CustomSlider::SetInnerColor(*bar, CustomSlider::kProgressColor);
  bar->setScale(1.5f);
  // This is reached only below the target, so the bar never looks full: 199 of 200 gives 99.
  bar->setPercent(percentDone(quest));

  const auto count = Label::create(format("%d/%d", quest.progress, quest.target), textStyle(0.1f, kOutline));
  add(count, {.at = Vec2{0.8f * width(), y + 1.5f * count->height()}});
}

void QuestTile::addClaimButton(int questId, float y, Button::Handler onClaim) {
  Button* button = add(Button::create("PlayButton.png", std::move(onClaim)), {.at = Vec2{width() / 2, y}});
  // One handler can serve many tiles, because the id tells it which quest was tapped.
  button->setUserData(questId);
  button->add(Label::create(localized("quest_claim_reward"), ui::bold(ui::white(0.6f * button->height()))),
              {.at = button->size().centre()});
}

void QuestTile::addRewards(const std::vector<_QuestReward>& rewards) {
  // The coin picture sets the spacing whatever the rewards are, so the rows of different tiles
  // look alike.
  const Size unit = measure(GiftPopupView::pictureOf(kEconomyCoins));
  Menu::Items items;
  for (const auto& [kind, amount] : rewards) {
    const std::string image = GiftPopupView::pictureOf(kind);
    // A kind without a picture is left out, and the row closes up around it.
    if (image.empty()) continue;

    const auto picture = Sprite::create(image);
    picture->setScale(0.75f);
    picture->add(Label::create(format("+%d", amount), textStyle(0.15f, kOutline)),
                 {.at = picture->size().at(1, 0.5f), .anchor = anchor::kLeft});
    items.push_back(MenuItem::create(picture));
  }
  // Just two rewards get a spacer between them, which widens the gap from one coin width to 1 +
  // 1/3 + 1. The amounts stick out to the right of their pictures and need the room.
  if (items.size() == 2) items.insert(items.begin() + 1, ui::spacer({unit.width / 3, unit.height}));

  // Only a row of pictures: a finger that comes down on one must still scroll the list.
  add(Menu::row(items, unit.width), {.at = Vec2{width() / 2, 0.75f * unit.height}})->setEnabled(false);
}
