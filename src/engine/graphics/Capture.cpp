/*
 * Draws a node or the whole scene off screen and answers an image or a texture. Each capture goes
 * through paint, which binds a texture of its own, runs the drawing and reads the result back with
 * its alpha divided out, rows still from the bottom. Callers that want an upright picture flip it,
 * while renderToTexture keeps the order. gatherScene only collects quads, so its caller chooses
 * the canvas by what is bound when it calls finish.
 */
#include "engine/graphics/Capture.h"

#include <algorithm>

#include "engine/app/Window.h"
#include "engine/graphics/Gl.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

// Takes the window's place as what is drawn on, for as long as it lives.
class Canvas {
 public:
  Canvas(int width, int height) : texture_(gl::createTexture(width, height)) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  }
  Canvas(const Canvas&) = delete;

  // Deleting the bound framebuffer makes OpenGL bind framebuffer 0 again, so no other step has to
  // restore it.
  ~Canvas() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
  }

 private:
  GLuint texture_;
  GLuint framebuffer_ = 0;
};

// Answers the rows from the bottom.
Image paint(int width, int height, const std::function<void()>& draw) {
  if (!window::isOpen() || width <= 0 || height <= 0) {
    log("There is no canvas of %d x %d pixels to draw on", width, height);
    return Image::clear(std::max(width, 0), std::max(height, 0));
  }
  const Canvas canvas(width, height);
  draw();
  Image image = gl::readPixels(width, height);
  image.unpremultiply();
  return image;
}

Image paintNode(const Node& node, int width, int height) {
  return paint(width, height, [&] {
    Renderer renderer({static_cast<float>(width), static_cast<float>(height)}, {});
    node.render(renderer);
    renderer.finish({0, 0, 0, 0});
  });
}

Image upright(Image image) {
  image.flipVertically();
  return image;
}

}  // namespace

Image renderToImage(const Node& node, int width, int height) { return upright(paintNode(node, width, height)); }

std::shared_ptr<Texture> renderToTexture(const Node& node, int width, int height) {
  return Texture::create(paintNode(node, width, height));
}

Image captureScreen() {
  const Size frame = screen::frameSize();
  return upright(
      paint(static_cast<int>(frame.width), static_cast<int>(frame.height), [] { gatherScene().finish(kBlack); }));
}

Renderer gatherScene() {
  const float scale = screen::pixelsPerUnit();
  // Subtracting the scaled corner puts it on pixel 0: with a scale of 2 and a visible left edge at
  // 100, x = 100 becomes 2 * 100 - 200 = 0.
  Renderer renderer(screen::frameSize(), {{scale, 0}, {0, scale}, -screen::visibleRect().origin() * scale});
  if (const Node* scene = stage::scene()) scene->render(renderer);
  return renderer;
}

}  // namespace engine
