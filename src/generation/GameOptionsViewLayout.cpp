/*
 * Builds the options screen from the top down, with y growing upward. Each part hangs from the
 * height it is given and returns the one for the next, so the order of the calls in `init` is the
 * order on the screen. The frame must exist before the reward indicator, which sits on it, and
 * before the selector, whose heading takes its size from it. Once the play button's lower edge is
 * known, the whole is shifted to bring a cropped header back into view.
 */
#include <algorithm>
#include <cmath>

#include "core/services/LanguageManager.h"
#include "core/views/Ui.h"
#include "engine/scene/Label.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Shape.h"
#include "engine/widgets/Switch.h"
#include "generation/GameOptionsView.h"
#include "generation/PuzzleSelectDim.h"

using engine::Label;
using engine::Menu;
using engine::Sprite;
using engine::Vec2;
namespace anchor = engine::anchor;

namespace {

constexpr int kZSelector = 1;
// The picture is put into the frame later and without a z of its own; this keeps the lines and the
// reward above it.
constexpr int kZAbovePicture = 10;
constexpr float kPreviewLineWidth = 2;

}  // namespace

bool GameOptionsView::init() {
  if (!BaseView::init()) return false;
  fTopOffset = ui::topOffset();
  float y = addHeader(height() - fTopOffset);
  y = addPictureFrame(y);
  addRewardIndicator();
  y = addSelector(y);
  y = addRotationSwitch(y);
  keepInView(addPlayButton(y));
  Cleanup();
  return true;
}

float GameOptionsView::addHeader(float top) {
  ptrTopTray = add(Sprite::create("TopTray.png"), {.at = Vec2{width() / 2, top}, .anchor = anchor::kTop});
  const auto back = ui::button("BackButton.png", std::bind_front(&GameOptionsView::menuCallbackOnBack, this));
  ptrTopTray->add(Menu::create({back}), {.at = Vec2{back->width(), ptrTopTray->height() / 2}});
  ptrTopTray->add(Label::create("Select Difficulty", ui::bold(ui::white(ptrTopTray->height() * 0.5f))),
                  {.at = ptrTopTray->size().centre()});
  // Leaves a gap of a quarter of the tray's height: a tray 100 high hung at 1900 answers 1775.
  return top - 1.25f * ptrTopTray->height();
}

float GameOptionsView::addPictureFrame(float top) {
  ptrPictureFrame = add(Sprite::create("ImagetoSolve.png"), {.at = Vec2{width() / 2, top}, .anchor = anchor::kTop});
  // As a child of the frame, the preview is drawn in coordinates that start at the frame's own
  // corner.
  ptrPreviewDrawNode = ptrPictureFrame->add(engine::Shape::create(kPreviewLineWidth), {.z = kZAbovePicture});
  return top - ptrPictureFrame->height();
}

void GameOptionsView::addRewardIndicator() {
  Sprite* indicator =
      ptrPictureFrame->add(Sprite::create("RewardInd.png"),
                           {.at = ptrPictureFrame->size().at(0.5f, 0), .anchor = anchor::kBottom, .z = kZAbovePicture});
  const auto fromMiddle = [&](float dx) { return engine::Placement{.at = indicator->size().centre() + Vec2{dx, 0}}; };

  const auto coin = Sprite::create("Coin.png");
  coin->setScale(1.3f);
  indicator->add(coin, fromMiddle(-2.5f * coin->width()));
  ptrRewardLabel = indicator->add(Label::create("", ui::white(coin->height() * 0.8f)), fromMiddle(-coin->width()));

  const float starWidth = Sprite::measure("StarEmptyHolder.png").width;
  for (std::size_t i = 0; i < lstFilledStars.size(); ++i) {
    // The stars stand one, two and three widths right of the middle, and the tick at four and a
    // half: for a width of 40, at 40, 80, 120 and 180.
    Sprite* holder = indicator->add(Sprite::create("StarEmptyHolder.png"), fromMiddle((i + 1) * starWidth));
    lstFilledStars[i] = holder->add(Sprite::create("StarFilledHolder.png"), {.at = holder->size().centre()});
  }
  ptrDoneTick = indicator->add(Sprite::create("LevelDoneCheck.png"), fromMiddle(4.5f * starWidth));
}

float GameOptionsView::addSelector(float top) {
  const auto heading = Label::create("Pieces", ui::bold(ui::brown(ptrPictureFrame->height() * 0.07f)));
  add(heading, {.at = Vec2{width() / 2, top - heading->height()}});

  ptrPuzzleSelectDim = add(PuzzleSelectDim::create(), {.z = kZSelector});
  ptrPuzzleSelectDim->registerDimOptionCallback([this] { onChangedPuzzleDimsSelect(); });
  // The selector is placed by its lower edge, on a whole unit: a heading that ends at 700.6 over a
  // background 180 high gives 520.
  const float bottom = std::trunc(heading->bounds().y - ptrPuzzleSelectDim->GetBgSize().height);
  ptrPuzzleSelectDim->setPosition({0, bottom});
  return bottom;
}

float GameOptionsView::addRotationSwitch(float top) {
  ptrRotateSwitch = add(ui::onOffSwitch(std::bind_front(&GameOptionsView::valueRotateOptionChanged, this)));
  const float y = top - ptrRotateSwitch->height() - fTopOffset / 2;
  ptrRotateSwitch->setPosition({width() / 2, y});

  const auto icon = Sprite::create("RotatePiece.png");
  // With the middle at 540, an icon 60 wide and a switch 160 wide, the icon is placed at 540 - 60
  // - 80 = 400.
  add(icon, {.at = Vec2{width() / 2 - icon->width() - ptrRotateSwitch->width() / 2, y}});
  // This is the switch's position and not its lower edge, and the play button's distance is
  // counted from there.
  return y;
}

float GameOptionsView::addPlayButton(float top) {
  const auto play = ui::button("PlayButton.png", {localized("start_game"), 0.4f},
                               std::bind_front(&GameOptionsView::OnStartGame, this));
  add(Menu::create({play}), {.at = Vec2{width() / 2, top - 1.2f * play->height() - fTopOffset / 2}});
  // The button lies inside a menu, so its bounds are taken in world units, as `keepInView`
  // compares them with the visible part of the screen.
  return play->worldBounds().y;
}

// Where the frame crops the header, everything moves down as far as there is room, and then the header alone.
void GameOptionsView::keepInView(float bottom) {
  const engine::Rect visible = engine::screen::visibleRect();
  const auto lower = [](Node& node, float distance) { node.setPosition(node.position() - Vec2{0, distance}); };
  // Answers how far the header sticks out above the visible part, but no more than the room and
  // never less than 0. A header up to 2000 on a screen visible up to 1940 sticks out by 60; a room
  // of 45 allows 45, and a negative room gives 0.
  const auto croppedUpTo = [&](float room) {
    return std::max(0.0f, std::min(ptrTopTray->bounds().top() - visible.top(), room));
  };

  // Taken once before the loop, which moves the header and would change the measure halfway.
  const float drop = croppedUpTo(bottom - visible.y);
  for (const auto& part : children()) {
    // The background stays, or it would uncover a strip at the top.
    if (part.get() != ptrBackground) lower(*part, drop);
  }
  // Measured anew after the common move. In the example 15 are still cropped, and the header takes
  // them if its gap to the frame is at least that wide.
  lower(*ptrTopTray, croppedUpTo(ptrTopTray->bounds().y - ptrPictureFrame->bounds().top()));
}
