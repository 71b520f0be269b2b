#pragma once

#include <memory>

#include "engine/graphics/Texture.h"

namespace engine {

class Node;
class Renderer;

// Draws a node, where its position puts it, on a clear canvas of this many pixels, one to the unit. Upright.
Image renderToImage(const Node& node, int width, int height);

// The same canvas as a texture. Its rows lie as the graphics card wrote them, so a sprite shows it upside down.
std::shared_ptr<Texture> renderToTexture(const Node& node, int width, int height);

// Draws the scene and answers the window's pixels.
Image captureScreen();

// The scene at the frame's size, ready to be finished on whatever canvas is bound. For the window.
Renderer gatherScene();

}  // namespace engine
