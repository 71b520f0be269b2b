#pragma once

#include <string>

#include "core/views/CustomMenu.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Switch.h"

// The small parts that the screens and popups are laid out with.
//
//   frame()->add(Label::create(localized("rating_head"), ui::brown(size)), {.at = top});
//   auto ok = ui::button("PlayButton.png", {localized("consent_ok")}, std::bind_front(&Popup::menuCallbackOk, this));
namespace ui {

// Text in the grid font.
engine::TextStyle colored(float size, engine::Color color);
engine::TextStyle brown(float size);
engine::TextStyle white(float size);
engine::TextStyle outlined(float size, float outline);  // bold white with a black edge
engine::TextStyle bold(engine::TextStyle style);
engine::TextStyle centred(engine::TextStyle style);

// White text at the centre of a button.
struct Caption {
  std::string text;
  float shareOfHeight = 0.5f;  // the font size, by the button's height
  bool bold = false;
};

// Menu items that click and bounce before they call back.
using Callback = engine::MenuItem::Callback;
engine::Ref<CustomMenuItemSprite> button(const engine::Ref<engine::Node>& look, Callback callback);
engine::Ref<CustomMenuItemSprite> button(const std::string& image, Callback callback);
engine::Ref<CustomMenuItemSprite> button(const std::string& image, const Caption& caption, Callback callback);

// A menu item that only takes room.
engine::Ref<engine::MenuItem> spacer(engine::Size size);

// The faint ornament between two parts of a popup.
engine::Ref<engine::Sprite> divider();

// Starts off.
engine::Ref<engine::Switch> onOffSwitch(engine::Switch::Handler onChanged);

// How far below the top of the design area a screen's header hangs, to clear what tall and wide screens crop.
float topOffset();

// Where a header's top edge lies: at that offset, or lower on a frame that crops more.
float headerTop();

}  // namespace ui
