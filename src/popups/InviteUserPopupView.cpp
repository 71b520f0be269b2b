/*
 * Stacks title, message, banner and heading, then a row of three icons that each open a way of
 * sharing. The row hangs from the heading and the heading from the banner, so they shift together.
 * Each callback starts the share and then logs its own event; none of them closes the popup.
 */
#include "popups/InviteUserPopupView.h"

#include "android/FirebaseEventsManager.h"
#include "android/NativeShareHelper.h"
#include "core/services/GenericUtils.h"
#include "core/services/LanguageManager.h"

using namespace engine;

bool InviteUserPopupView::init() {
  if (!TitledPopupView::init()) return false;
  addTitle("inviteuser_getfree");
  addMessage("inviteuser_message");
  const Sprite* banner = addBanner();

  const auto heading = Label::create(localized("inviteuser_sendinvite"), ui::brown(0.08f * frameSize().width));
  frame()->add(heading, {.at = banner->position() - Vec2{0, 0.5f * banner->height() + heading->height()}});
  addWays(heading->position());
  return true;
}

void InviteUserPopupView::addWays(Vec2 heading) {
  const Size icon = Sprite::measure("Mail.png");
  // Builds one icon with its caption. The caption is a child of the icon, centred a third of the
  // icon's height below its lower edge, so it belongs to the button's picture. Sizes come from the
  // mail icon for all three, which keeps the captions alike.
  const auto way = [&](const char* image, const char* key, auto handler) {
    const auto look = Sprite::create(image);
    look->add(Label::create(localized(key), ui::brown(0.3f * icon.width)), {.at = icon.at(0.5f, -1.0f / 3)});
    return ui::button(look, std::bind_front(handler, this));
  };
  // The row itself adds a gap of only 1, so the spacers do the spacing: with icons 100 wide, two
  // neighbours are 1 + 50 + 1 = 52 apart.
  const Size gap{0.5f * icon.width, icon.height};
  frame()->add(Menu::row({way("Mail.png", "inviteuser_email", &InviteUserPopupView::menuCallbackEmail), ui::spacer(gap),
                          way("Text.png", "inviteuser_text", &InviteUserPopupView::menuCallbackText), ui::spacer(gap),
                          way("InviteOthers.png", "inviteuser_more", &InviteUserPopupView::menuCallbackMore)},
                         1),
               {.at = heading - Vec2{0, 1.2f * icon.height}});
}

void InviteUserPopupView::menuCallbackEmail(Node*) {
  GenericUtils::getInstance()->SendAppAndroidShareMail();
  // Logged for the tap itself: no result of the share is looked at, so the event doesn't prove
  // that an invitation was sent.
  FirebaseEventsManager::LogEventOneParam("event_invite_friends_email", "send", 0);
}

void InviteUserPopupView::menuCallbackText(Node*) {
  NativeShareHelper::getInstance()->ShareTextMessage();
  FirebaseEventsManager::LogEventOneParam("event_invite_friends_text", "send", 0);
}

void InviteUserPopupView::menuCallbackMore(Node*) {
  NativeShareHelper::getInstance()->ShareOtherMessage();
  FirebaseEventsManager::LogEventOneParam("event_invite_friends_more", "send", 0);
}
