#pragma once

#include <GLES2/gl2.h>

#include <span>

#include "engine/graphics/Image.h"

// The few things the engine does with OpenGL ES 2. All need the window's context.
namespace engine::gl {

struct Vertex {
  Vec2 position;  // from -1 to 1 across the canvas
  Vec2 onPage;
  Color color;  // premultiplied
};

// What one draw call's triangles have in common.
struct State {
  GLuint texture = 0;  // none: the vertices' colours alone
  bool blends = true;
  bool tints = true;
  Rect scissor;  // in whole pixels

  bool operator==(const State&) const = default;
};

GLint integer(GLenum name);

// Filtered bilinearly, with undefined pixels.
GLuint createTexture(int width, int height);

void clear(Color color);
void drawTriangles(const State& state, std::span<const Vertex> vertices);

// The bound canvas, bottom row first and premultiplied.
Image readPixels(int width, int height);

}  // namespace engine::gl
