#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

enum class Align { kLeft, kCentre, kRight };

struct TextStyle {
  std::string font;  // an asset name
  float size = 0;    // of the em, in the scene's units
  Color color = kWhite;
  bool bold = false;
  float outline = 0;
  Color outlineColor = kBlack;
  Align align = Align::kLeft;
};

// UTF-8 text, anchored at its centre. It is measured at once and rasterised when it is first drawn.
class Label : public Node {
 public:
  // As large as its text, which breaks only at "\n".
  static Ref<Label> create(const std::string& text, const TextStyle& style);

  // Of a fixed size, with the text wrapped to the width and hanging from the top. Text that would not fit is set
  // smaller until it does.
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

 protected:
  void draw(Renderer& renderer, const Transform& toWorld, Color tint) const override;

 private:
  std::string text_;
  TextStyle style_;
};

}  // namespace engine
