#pragma once

#include "engine/Geometry.h"

// How the scene lies on the window. The game is laid out for a design size, which is scaled until it covers the
// window's frame; what overflows is cropped evenly on both sides.
namespace engine::screen {

Size frameSize();  // in pixels
void setFrameSize(Size pixels);

// The design size, in the scene's units; until one is set, the frame's.
Size size();
void setDesignSize(Size size);

Rect visibleRect();  // the part of the design area that is not cropped
float pixelsPerUnit();

// Pixels are counted from the top left of the frame.
Vec2 toWorld(Vec2 pixel);
Vec2 toPixel(Vec2 world);

}  // namespace engine::screen
