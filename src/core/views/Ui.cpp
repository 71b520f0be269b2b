/*
 * Makes the text styles and small widgets that screens share. Each style starts from colored,
 * which sets the font, and the modifiers take a style by value and return the changed copy, so
 * they can be nested. The button overloads build on one another and end in the one that takes a
 * finished look.
 */
#include "core/views/Ui.h"

#include <algorithm>

#include "core/services/FontManager.h"
#include "core/services/Resolution.h"
#include "engine/scene/Screen.h"

using namespace engine;

namespace ui {

TextStyle colored(float size, Color color) {
  return {.font = FontManager::getInstance()->getGridFontName(), .size = size, .color = color};
}

TextStyle brown(float size) { return colored(size, FontManager::getInstance()->getFontColor()); }

TextStyle white(float size) { return colored(size, kWhite); }

TextStyle outlined(float size, float outline) {
  TextStyle style = bold(white(size));
  style.outline = outline;
  return style;
}

TextStyle bold(TextStyle style) {
  style.bold = true;
  return style;
}

TextStyle centred(TextStyle style) {
  style.align = Align::kCentre;
  return style;
}

Ref<CustomMenuItemSprite> button(const Ref<Node>& look, Callback callback) {
  // The same node is handed over for all three looks.
  return CustomMenuItemSprite::create(look, look, look, std::move(callback), true);
}

Ref<CustomMenuItemSprite> button(const std::string& image, Callback callback) {
  return button(Sprite::create(image), std::move(callback));
}

Ref<CustomMenuItemSprite> button(const std::string& image, const Caption& caption, Callback callback) {
  const auto look = Sprite::create(image);
  // The font size follows the image: a button 100 high with the default share gets size 50.
  TextStyle style = white(look->height() * caption.shareOfHeight);
  style.bold = caption.bold;
  // Hung on the image itself, so the caption belongs to the look and moves with it.
  look->add(Label::create(caption.text, style), {.at = look->size().centre()});
  return button(look, std::move(callback));
}

// Being a menu item, it takes a place in a row or column like a button, but it has no callback.
Ref<MenuItem> spacer(Size size) { return MenuItem::create(Sprite::spacer(size)); }

Ref<Sprite> divider() {
  const auto banner = Sprite::create("FreeBanner.png");
  banner->setColor(kBlack);
  return banner;
}

Ref<Switch> onOffSwitch(Switch::Handler onChanged) {
  const std::string track = "Switch_bg.png";
  // The labels are sized by the track's image, before the switch exists: a track 60 high gives
  // size 30.
  const TextStyle style = white(Sprite::measure(track).height * 0.5f);
  return Switch::create({.track = track,
                         .on = "Switch_on.png",
                         .off = "Switch_off.png",
                         .thumb = "Switch_thumb.png",
                         .onLabel = Label::create("On", style),
                         .offLabel = Label::create("Off", style)},
                        std::move(onChanged));
}

float topOffset() {
  constexpr PerResolution<float> kShareOfHeight{.mid = 0, .sd = 0.01f, .hd = 0, .ssd = 0.05f};
  // On a screen 1920 high this is 96 for ssd, 19.2 for sd and 0 for the others.
  return screen::size().height * kShareOfHeight.current();
}

// Heights grow upwards, so the smaller value is the lower edge. With a height of 1920 and an
// offset of 96 the header is at 1824, but at 1800 if the visible part ends there.
float headerTop() { return std::min(screen::size().height - topOffset(), screen::visibleRect().top()); }

}  // namespace ui
