/*
 * Shows a picture in a tile that works as one large button. A tap opens the link from the build
 * settings, and a build with an empty link still shows the tile but ignores the tap.
 */
#include "popups/PromoPopupView.h"

#include "BuildSettings.h"
#include "core/services/GlobalSettingManager.h"
#include "core/services/Resolution.h"
#include "engine/system/Links.h"

using namespace engine;

namespace {
constexpr PerResolution<float> kTitleSize{.mid = 0.11f, .sd = 0.1f, .hd = 0.1f, .ssd = 0.11f};
constexpr PerResolution<float> kTileRaise{.mid = 1.25f, .sd = 1.5f, .hd = 1.5f, .ssd = 1.25f};  // in tile heights
}  // namespace

bool PromoPopupView::init() {
  if (!TitledPopupView::init()) return false;
  addTitle("moreapps_heading", {.size = kTitleSize.current()});
  addMessage("moreapps_details");
  addTile();
  return true;
}

void PromoPopupView::addTile() {
  const auto tile = Sprite::create("PromoTile.png");
  const auto picture = Sprite::create("Promo1.jpg");
  // Fits the picture to the tile's width: a tile 600 wide and a picture 300 wide give 2. One
  // factor for both axes keeps the proportions, and a picture of no width gets 1 instead of a
  // division by zero.
  const float scale = picture->width() > 0 ? tile->width() / picture->width() : 1;
  tile->add(GlobalSettingManager::getInstance()->GetScaledSpriteFromSprite(picture, {scale, scale}),
            {.at = tile->size().centre()});

  frame()->add(Menu::create({ui::button(tile, std::bind_front(&PromoPopupView::menuCallbackPromoFernSpire, this))}),
               {.at = Vec2{frameSize().width / 2, kTileRaise.current() * tile->height()}});
}

void PromoPopupView::menuCallbackPromoFernSpire(Node*) {
  const std::string link = settings::kPromotedAppLink;
  if (!link.empty()) openUrl(link);
}
