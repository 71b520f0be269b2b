#pragma once

#include <memory>

#include "engine/graphics/Texture.h"

namespace engine {

class Node;

// Draws a node, where its position puts it, on a clear canvas of this many pixels, one to the unit. Upright.
Image renderToImage(const Node& node, int width, int height);

// The same canvas as a texture. Its rows lie as the graphics card wrote them, so a sprite shows it upside down.
std::shared_ptr<Texture> renderToTexture(const Node& node, int width, int height);

// Draws the scene and answers the window's pixels.
Image captureScreen();

// Draws the scene, at the frame's size, on whatever canvas is bound. For the window.
void drawScene();

}  // namespace engine
