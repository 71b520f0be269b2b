/*
 * Builds the consent popup and handles its two text links. The links are plain labels, so init
 * keeps pointers to them and the touch handler compares each tap with their areas. The button
 * records the consent, closes the popup and logs the event.
 */
#include "popups/ConsentPopupView.h"

#include "android/FirebaseEventsManager.h"
#include "core/services/GenericUtils.h"
#include "core/services/LanguageManager.h"
#include "core/services/PropertyManager.h"
#include "core/services/Resolution.h"

using namespace engine;

namespace {

// Markup states its own font size, so the larger sets have texts of their own.
constexpr PerResolution<const char*> kKeySuffix{.mid = "", .sd = "_hd", .hd = "_hd", .ssd = "_hd"};

// In button heights; the links are placed from it too, so they move along with the button.
constexpr float kButtonRaise = 1.5f;
constexpr float kTermsShare = 0.05f;  // of the frame's height

}  // namespace

bool ConsentPopupView::init() {
  if (!TitledPopupView::init()) return false;
  showCloseButton(false);
  addTitle("consent_head");
  addMarkup("consent_message", 0.2f, belowTop(3), anchor::kTop);
  addBanner();
  addButtons({wideButton("consent_ok", std::bind_front(&ConsentPopupView::menuCallbackEmail, this))}, kButtonRaise);

  const float line = kTermsShare * frameSize().height;
  // With a frame 1000 high and buttons of 80, a line is 50: the terms are centred at 2.5 * 80 +
  // 150 = 350, and the privacy link two lines lower, at 250.
  const Vec2 terms{frameSize().width / 2, (kButtonRaise + 1) * buttonSize().height + 3 * line};
  ptrTerms = addMarkup("consent_terms", kTermsShare, terms, anchor::kCentre);
  ptrPrivacy = addMarkup("consent_privacy", kTermsShare / 2, terms - Vec2{0, 2 * line}, anchor::kCentre);
  return true;
}

Label* ConsentPopupView::addMarkup(const std::string& key, float shareOfHeight, Vec2 at, Vec2 anchor) {
  const Size box{messageSize().width, shareOfHeight * frameSize().height};
  // The suffix is part of the text's key, so each markup text must exist both plain and with
  // "_hd".
  return frame()->add(Label::fromMarkup(localized(key + kKeySuffix.current()), box),
                      {.at = at, .anchor = anchor, .z = 10});
}

void ConsentPopupView::menuCallbackEmail(Node*) {
  // Recorded before closing, so that whatever the closing sets off finds the consent given.
  PropertyManager::getInstance()->SetConsentAccepted();
  ClosePopup();
  FirebaseEventsManager::LogEventOneParam("event_consent_accepted", "consent", 0);
}

bool ConsentPopupView::onTouchBeganDerived(const Touch& touch) {
  // A link's text may be taller than its box, and all of it takes the tap.
  const auto isTouched = [&](const Label* link) {
    return Rect::of(link->size()).joinedWith(link->textRect()).contains(link->toLocal(touch.location));
  };
  // Where the two areas overlap, the terms win, and one tap opens one page.
  if (isTouched(ptrTerms)) {
    GenericUtils::getInstance()->OpenTermsOfService();
  } else if (isTouched(ptrPrivacy)) {
    GenericUtils::getInstance()->OpenPrivacyPolicy();
  }
  // The touch is claimed even when it hits neither link.
  return true;
}
