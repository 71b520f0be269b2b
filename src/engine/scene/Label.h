#pragma once

#include <string>

#include "engine/graphics/Raster.h"
#include "engine/scene/Node.h"
#include "engine/text/TextBlock.h"

namespace engine {

// UTF-8 text, anchored at its centre. It is measured at once and rasterised when it is first drawn.
class Label : public Node {
 public:
  // As large as its text, which breaks only at "\n".
  static Ref<Label> create(const std::string& text, const TextStyle& style);

  // Of a fixed size, with the text wrapped to the width and hanging from the top. Text that would not fit is set
  // smaller until it does. A side of 0 is as long as the text needs.
  static Ref<Label> inBox(const std::string& text, const TextStyle& style, Size box);

  // Wraps like inBox, but never shrinks, and takes the style from the markup:
  // <font face='fonts/arial.ttf' size='30' color='#553B20'>words</font>
  static Ref<Label> fromMarkup(const std::string& markup, Size box, Align align = Align::kLeft);

  // The height of one line.
  static float lineHeight(const TextStyle& style);

  Label();

  const std::string& text() const { return text_; }
  void setText(const std::string& text);
  const TextStyle& style() const { return style_; }
  void setStyle(const TextStyle& style);

  // The part of the label that its text takes.
  Rect textRect() const;

 protected:
  void draw(Renderer& renderer, const Transform& toWorld, Color tint) const override;

 private:
  void layOut();

  std::string text_;
  TextStyle style_;
  Size box_;
  bool shrinks_ = true;
  TextBlock block_;
  mutable Raster raster_;
};

}  // namespace engine
