/*
 * Builds the rating prompt from a title, a message, a banner with a row of stars and two buttons.
 * Either button closes the popup and logs an event of its own; accepting also opens the ratings
 * page and calls SetRatingDone, while putting it off leaves RatingManager untouched.
 */
#include "popups/RatingPopupView.h"

#include "android/FirebaseEventsManager.h"
#include "core/services/GenericUtils.h"
#include "core/services/Resolution.h"
#include "economy/RatingManager.h"

using namespace engine;

namespace {
constexpr int kStars = 5;
constexpr PerResolution<float> kStarLevel{.mid = 0.5f, .sd = 0.5f, .hd = 0.5f, .ssd = 0.6f};  // of the banner's height
}  // namespace

bool RatingPopupView::init() {
  if (!TitledPopupView::init()) return false;
  addTitle("rating_head");
  addMessage("rating_message");
  addStars(*addBanner());
  addButtons({wideButton("rating_later", std::bind_front(&RatingPopupView::menuCallbackEmail, this)), buttonGap(),
              wideButton("rating_letsdo", std::bind_front(&RatingPopupView::menuCallbackText, this))},
             2.5f);
  return true;
}

void RatingPopupView::addStars(Sprite& banner) {
  const char* image = "GoldenStar2.png";
  // For a banner 600 wide and stars of 100, first is 300 - 210 = 90 and step is 110, so the stars
  // stand at 90, 200, 310, 420 and 530.
  const float starWidth = Sprite::measure(image).width;
  const float first = std::trunc(0.5f * banner.width() - 2.1f * starWidth);
  const float step = std::trunc(1.1f * starWidth);
  for (int star = 0; star < kStars; ++star) {
    banner.add(Sprite::create(image), {.at = Vec2{first + star * step, kStarLevel.current() * banner.height()}});
  }
}

void RatingPopupView::menuCallbackEmail(Node*) {
  ClosePopup();
  FirebaseEventsManager::LogEventOneParam("event_rating_cancelled", "close", 0);
}

void RatingPopupView::menuCallbackText(Node*) {
  GenericUtils::getInstance()->OpenAppRatingsURL();
  ClosePopup();
  RatingManager::GetInstance()->SetRatingDone();
  FirebaseEventsManager::LogEventOneParam("event_rating_accepted", "accept", 0);
}
