/*
 * Builds the nodes of the play screen once, in init, and leaves the screen hidden. Sizes come from
 * shares of the window and from the measures of the images, with factors for each resolution set.
 * The scene tree owns the nodes; the view keeps plain pointers to those that it changes later. The
 * tray and board come before the actions panel and its toggle, which take their places from the
 * tray.
 */
#include "core/services/Resolution.h"
#include "core/views/Ui.h"
#include "engine/scene/Screen.h"
#include "gameplay/Celebration.h"
#include "gameplay/GameGrid.h"
#include "gameplay/GameView.h"
#include "gameplay/TileRack.h"

using namespace engine;

namespace {

// Shares of the window's height.
constexpr PerResolution<float> kTrayHeight{.mid = 0.15f, .sd = 0.125f, .hd = 0.12f, .ssd = 0.125f};
// At mid, the tray and the board take 0.15 + 0.72 = 0.87 of the height, which leaves 0.13 for the
// strip below them and the bar above.
constexpr PerResolution<float> kBoardHeight{.mid = 0.72f, .sd = 0.7f, .hd = 0.75f, .ssd = 0.7f};

// The share of the top bar's spare width that goes into the gap after the back button.
constexpr PerResolution<float> kTopBarSlackUsed{.mid = 1, .sd = 1, .hd = 1, .ssd = 0.7f};
// The gap between actions is in widths of the PuzzleBGHolder image and the text size in heights of
// it. The gap between backgrounds is in widths of the first sample.
constexpr PerResolution<float> kActionGap{.mid = 0.5f, .sd = 0.7f, .hd = 0.5f, .ssd = 0.5f};
constexpr PerResolution<float> kActionTextSize{.mid = 0.25f, .sd = 0.2f, .hd = 0.25f, .ssd = 0.25f};
constexpr PerResolution<float> kBackgroundGap{.mid = 0.25f, .sd = 0.25f, .hd = 0.5f, .ssd = 0.25f};

constexpr Color kMagnifyPanelColor{167, 103, 47};
constexpr Color kMagnifyIndicatorColor{94, 60, 27};

// The higher value is drawn on top: the buttons cover the playfield, and the celebration covers
// both.
enum Layering { kZPlayfield = 2, kZButtons = 10, kZCelebration = 20 };

}  // namespace

bool GameView::init() {
  if (!BaseView::init()) return false;
  addTopBar();
  // Must run before the next two calls, which read the position of ptrTray; the panel also reads
  // its size.
  addTrayAndBoard();
  addActionsPanel();
  addActionsToggle();
  ptrCelebration = add(std::make_shared<Celebration>(), {.z = kZCelebration});
  setVisible(false);
  return true;
}

void GameView::GetComponentsHeight(float& trayHeight, float& boardHeight) const {
  trayHeight = kTrayHeight.current() * height();
  boardHeight = kBoardHeight.current() * height();
}

Ref<MenuItem> GameView::button(const Ref<Node>& image, Handler handler) {
  // bind_front fixes the view as the object, and the Node* remains as the argument to be given at
  // the tap. The button must therefore not outlive the view.
  return ui::button(image, std::bind_front(handler, this));
}

Ref<MenuItem> GameView::button(const std::string& file, Handler handler) {
  return button(Sprite::create(file), handler);
}

void GameView::addTopBar() {
  const Ref<Sprite> back = Sprite::create("BackButton.png");
  const Ref<Sprite> lock = Sprite::create("UnLockButton.png");
  const Ref<Sprite> magnify = Sprite::create("MagnifyButton.png");
  const Ref<Sprite> eye = Sprite::create("EyeButton.png");
  const Ref<Sprite> video = Sprite::create("AdsButton.png");
  // A size's at() takes fractions from the bottom left, so (1, 0) puts the badge on the lower
  // right corner.
  video->add(Sprite::create("RewardHint.png"), {.at = video->size().at(1, 0)});
  // The panel becomes a child of the button's image, so its place follows the button wherever the
  // row puts it.
  addMagnifyPanel(*magnify);
  ptrLockImage = lock.get();
  ptrEyeImage = eye.get();

  // The back button's height is the unit of the whole row.
  const float unit = back->height();
  const auto gap = [unit](float width) { return ui::spacer({width, unit}); };
  // Six buttons of about one unit and four gaps of a half take 8 units, and the 9.5 in the wide
  // gap keeps 1.5 more free. In a window 20 units wide, 10.5 are spare: the gap takes them all at
  // mid, but 0.7 of them, or 7.35, at ssd.
  const Ref<Menu> menu = Menu::row({
      gap(0),
      button(back, &GameView::menuCallbackOnBack),
      gap(kTopBarSlackUsed.current() * (width() - 9.5f * unit)),
      button(lock, &GameView::menuCallbackLockBoard),
      gap(unit / 2),
      button(hintImage(), &GameView::menuCallbackUseHint),
      gap(unit / 2),
      button(magnify, &GameView::menuCallbackMagnifyBoard),
      gap(unit / 2),
      button(eye, &GameView::menuCallbackShowPuzzleImage),
      gap(unit / 2),
      button(video, &GameView::menuCallbackShowRewardAd),
  });
  Sprite* bar = add(Sprite::create("TopTray.png"),
                    {.at = Vec2{width() / 2, ui::headerTop()}, .anchor = anchor::kTop, .z = kZButtons});
  bar->add(menu, {.at = bar->size().centre()});
}

Ref<Sprite> GameView::hintImage() {
  Ref<Sprite> image = Sprite::create("IdeaButton.png");
  Sprite* badge = image->add(Sprite::create("CountIndicator.png"));
  // The 999 stands only until showHintCount writes the player's number.
  ptrHintCount = badge->add(Label::create("999", ui::white(badge->height() / 2)), {.at = badge->size().centre()});
  return image;
}

void GameView::addMagnifyPanel(Sprite& magnifyImage) {
  const Size size = magnifyImage.size();
  // The panel hangs from the middle of the image's lower edge. Three options as tall as the image
  // and two gaps of a quarter need 3.5 heights, so 4.5 leaves half a height free at either end.
  ptrMagnifyPanel = magnifyImage.add(Sprite::solid({1.5f * size.width, 4.5f * size.height}, kMagnifyPanelColor),
                                     {.at = size.at(0.5f, 0), .anchor = anchor::kTop});
  const Menu::Items options{button("MagnifyButton.png", &GameView::menuCallbackNormalPuzzleImg),
                            button("MagnifyPlusButton.png", &GameView::menuCallback125ScalePuzzleImg),
                            button("MagnifyPlusPlusButton.png", &GameView::menuCallback150ScalePuzzleImg)};
  ptrMagnifyPanel->add(Menu::column(options, size.height / 4), {.at = ptrMagnifyPanel->size().centre()});
  // The order of this list is the meaning of its indexes: SwitchMagnifyIndicator looks options up
  // by magnification.
  for (const Ref<MenuItem>& option : options) lstMagnifyOptions.push_back(option->image());
  // At 1.15 times the option's size, the indicator shows as a rim around it. The first option is
  // only its starting place.
  ptrMagnifyIndicator = lstMagnifyOptions[0]->add(Sprite::solid(options[0]->size() * 1.15f, kMagnifyIndicatorColor));
}

void GameView::addTrayAndBoard() {
  float trayHeight = 0, boardHeight = 0;
  GetComponentsHeight(trayHeight, boardHeight);
  // Measured from the bottom. With a button 100 high, a tray of 150 and an offset of 50, the tray
  // starts at 100 + 30 + 40 = 170, and the board on top of it at 320.
  const float trayY = Sprite::measure("BackButton.png").height + 0.2f * trayHeight + 0.8f * ui::topOffset();

  ptrTray = add(GameGrid::create(), {.at = Vec2{0, trayY}, .z = kZPlayfield});
  ptrBoard = add(TileRack::create(), {.at = Vec2{0, trayY + trayHeight}, .z = kZPlayfield});
  // Each half is given a pointer to the other, so both must exist before either is initialized.
  ptrTray->InitializeGameGrid(width(), trayHeight, ptrBoard);
  ptrBoard->InitializeTileRack(width(), boardHeight, ptrTray);
}

void GameView::addActionsPanel() {
  const Size size = Sprite::measure("PuzzleBGHolder.png");
  Menu::Items actions;
  // The plain pointer that this returns stays valid after the local Ref is gone, because the
  // button stored in actions holds the image.
  const auto addAction = [&](const char* file, const char* text, Handler handler) {
    const Ref<Sprite> image = Sprite::create(file);
    AddTextLabelForAction(*image, text, size);
    actions.push_back(button(image, handler));
    return image.get();
  };
  // The popup hangs on the image of the first action, so its position is relative to that button.
  addBackgroundsPopup(*addAction("PuzzleBGHolder.png", "Backgrounds", &GameView::menuCallbackPuzzleChangeBg));
  addAction("PiecesMoveIn.png", "Move in", &GameView::menuCallbackPuzzleMoveIn);
  addAction("PiecesMoveOut.png", "Move out", &GameView::menuCallbackPuzzleMoveOut);
  ptrEdgesImage = addAction("MoveEdgesEmpty.png", "Edges", &GameView::menuCallbackPuzzleEdges);

  // Lies exactly where the tray does; applyTools decides which of the two is seen.
  ptrActionsPanel = add(Sprite::create("PuzzlePieceHolder.png"),
                        {.at = ptrTray->position(), .anchor = anchor::kBottomLeft, .z = kZPlayfield});
  // Half an action's width to the right of the centre, which leaves room for the toggle at the
  // tray's left corner.
  ptrActionsPanel->add(Menu::row(actions, kActionGap.current() * size.width),
                       {.at = ptrTray->size().centre() + size.at(0.5f, 0)});
}

// The negative height puts the text under the image. For a size 100 high at mid, the text is 25
// high and sits 15 below the lower edge.
void GameView::AddTextLabelForAction(Sprite& image, const std::string& text, Size size) {
  image.add(Label::create(text, ui::outlined(kActionTextSize.current() * size.height, 1)),
            {.at = Vec2{image.width() / 2, -0.15f * size.height}});
}

void GameView::addBackgroundsPopup(Sprite& backgroundsImage) {
  // The popup's lower left corner lies half an image to the left of the button and half an image
  // above its top.
  ptrBackgroundsPopup =
      backgroundsImage.add(Sprite::create("PuzzleAllBgs.png"),
                           {.at = backgroundsImage.size().at(-0.5f, 1.5f), .anchor = anchor::kBottomLeft});
  // Listed in the order of _PuzzleBgColors, each sample with the handler for its own number.
  const Menu::Items samples{button("PuzzleBg1_small.png", &GameView::menuCallbackPuzzleChangeBg1),
                            button("PuzzleBg2_small.png", &GameView::menuCallbackPuzzleChangeBg2),
                            button("PuzzleBg3_small.png", &GameView::menuCallbackPuzzleChangeBg3),
                            button("PuzzleBg4_small.png", &GameView::menuCallbackPuzzleChangeBg4),
                            button("PuzzleBg5_small.png", &GameView::menuCallbackPuzzleChangeBg5)};
  ptrBackgroundsPopup->add(Menu::row(samples, kBackgroundGap.current() * samples[0]->width()),
                           {.at = ptrBackgroundsPopup->size().at(0.5f, 0.6f), .z = kZButtons});
}

void GameView::addActionsToggle() {
  const Ref<Sprite> image = Sprite::create("Tray_LeftShow.png");
  ptrToggleImage = image.get();
  const Vec2 trayCorner{screen::visibleRect().x, ptrTray->position().y};  // narrow frames crop the tray's sides
  // For an image 100 wide and 80 high, this is 45 to the right of the corner and 40 above it.
  ptrToggle = add(Menu::create({button(image, &GameView::OnToggleShowPuzzleActions)}),
                  {.at = trayCorner + image->size().at(0.45f, 0.5f), .z = kZButtons});
}
