/*
 * Turns text and a style into a laid-out block, sizes the node from it and draws it through a
 * cached raster. A change of text or style goes through layOut, which also discards the raster, so
 * the next draw paints afresh.
 */
#include "engine/scene/Label.h"

#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace engine {

Ref<Label> Label::create(const std::string& text, const TextStyle& style) { return inBox(text, style, {}); }

Ref<Label> Label::inBox(const std::string& text, const TextStyle& style, Size box) {
  auto label = std::make_shared<Label>();
  label->text_ = text;
  label->box_ = box;
  label->setStyle(style);
  return label;
}

Ref<Label> Label::fromMarkup(const std::string& markup, Size box, Align align) {
  auto [text, style] = parseMarkup(markup);
  style.align = align;
  auto label = inBox("", style, box);
  // Must be off before setText, which lays the text out at once.
  label->shrinks_ = false;
  label->setText(text);
  return label;
}

float Label::lineHeight(const TextStyle& style) { return Font::named(style.font).lineHeight() * style.size; }

Label::Label() { setAnchor(anchor::kCentre); }

void Label::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  layOut();
}

void Label::setStyle(const TextStyle& style) {
  style_ = style;
  layOut();
}

void Label::layOut() {
  block_ = shrinks_ ? TextBlock::fit(text_, style_, box_) : TextBlock::wrap(text_, style_, box_.width);
  // A box of 200 by 0 around a block of 180 by 60 gives a label of 200 by 60.
  setSize({box_.width > 0 ? box_.width : block_.size.width, box_.height > 0 ? box_.height : block_.size.height});
  raster_.discard();
}

Rect Label::textRect() const {
  const Size text = block_.size;
  // Text 60 high in a box 40 high starts at y -20: it hangs from the top and runs out below.
  return {(width() - text.width) * leftShare(style_.align), height() - text.height, text.width, text.height};
}

void Label::draw(Renderer& renderer, const Transform& toWorld, Color tint) const {
  if (text_.empty()) return;
  raster_.draw(renderer, textRect().grownBy(block_.margin()), toWorld, tint,
               [this](Image& image, float density) { block_.paint(image, density); });
}

}  // namespace engine
