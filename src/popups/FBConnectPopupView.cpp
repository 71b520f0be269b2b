/*
 * Lays out the connect popup from top to bottom. Each part works out its place from the height
 * that the part above it returns, so moving one moves whatever follows. Sizes are shares of the
 * frame's width or of a picture's own size, which keeps the proportions on any screen. A tap on
 * the button needs a network: without one the player gets a message, with one the login starts and
 * the wait display is asked for.
 */
#include "popups/FBConnectPopupView.h"

#include "core/services/AudioManager.h"
#include "core/services/LanguageManager.h"
#include "core/views/Ui.h"
#include "core/views/ViewManager.h"
#include "online/LoginManager.h"
#include "online/NetworkManager.h"

using namespace engine;

namespace {
constexpr Color kFrameTint{62, 84, 128};  // white text can't be read on the frame's own cream
}

bool FBConnectPopupView::init() {
  if (!BaseSmallPopupView::init()) return false;
  frame()->setColor(kFrameTint);
  // The calls run from the inside out: title, benefits, button.
  addConnectButton(addBenefits(addTitle()));
  return true;
}

float FBConnectPopupView::addTitle() {
  const auto title = Label::create(localized("fb_connect"), ui::bold(ui::white(0.09f * frameSize().width)));
  frame()->add(title, {.at = frameSize().at(0.5f, 1) - Vec2{0, 1.8f * title->height()}});
  return title->position().y;
}

float FBConnectPopupView::addBenefits(float top) {
  const float width = frameSize().width;
  const TextStyle style = ui::white(0.05f * width);
  const float line = Label::lineHeight(style);
  const auto coin = Sprite::create("RewardCoin.png");
  const auto cloud = Sprite::create("Cloud.png");
  const auto addText = [&](const char* key, int lines, float y) {
    frame()->add(Label::inBox(localized(key), style, {0.6f * width, lines * line}),
                 {.at = Vec2{2.5f * coin->width(), y}, .anchor = anchor::kTopLeft});
  };

  // The coin's centre is at 1.5 coin widths and the texts start at 2.5, which leaves half a coin
  // width between them.
  const Vec2 first{1.5f * coin->width(), top - 2 * coin->height()};
  frame()->add(coin, {.at = first});
  addText("fb_connectdet", 2, first.y + line);

  // The first text starts one line above first.y and is two lines tall, so it ends one line below.
  // Starting here leaves 1.5 lines between the two texts.
  const float second = first.y - 2.5f * line;
  frame()->add(cloud, {.at = first - Vec2{0, 1.5f * cloud->height()}});
  addText("fb_connectsync", 3, second);
  return second;
}

void FBConnectPopupView::addConnectButton(float top) {
  const float width = frameSize().width;
  const auto button = Button::create("PlayButton.png", std::bind_front(&FBConnectPopupView::OnFBConnect, this));
  button->add(Label::create(localized("fb_connect_msg"), ui::white(0.6f * button->height())),
              {.at = button->size().centre()});
  // The height passed in is the top of the second text, not its end, so these three button heights
  // have to cover its three lines as well as the gap.
  frame()->add(button, {.at = Vec2{width / 2, top - 3 * button->height()}});
  frame()->add(Label::create(localized("fb_nowallmsg"), ui::centred(ui::colored(0.04f * width, kGrey))),
               {.at = Vec2{width / 2, top - 5 * button->height()}});
}

void FBConnectPopupView::OnFBConnect(Node*, TouchPhase phase) {
  // Acts on the end of the touch alone, or one tap could start the login more than once.
  if (phase != TouchPhase::kEnded) return;
  AudioManager::getInstance()->PlayClick1();
  if (!NetworkManager::getInstance()->GetNetworkAvailable()) {
    return ViewManager::GetInstance()->showNoInternetMessage(true);
  }
  LoginManager::GetInstance()->startSocialLogin();
  fireEvent(EventShowWait());
}
