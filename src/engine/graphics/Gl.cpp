/*
 * Wraps the OpenGL calls for shaders, textures, clearing, drawing and reading back. A draw picks
 * one of three programs from its State, sets blending and scissor, and points the attributes at
 * the caller's vertices in main memory. The programs share their attribute locations, so the same
 * setup serves whichever is in use. The blend function relies on colours that are already
 * premultiplied.
 */
#include "engine/graphics/Gl.h"

#include <string>

#include "engine/system/Log.h"

namespace engine::gl {
namespace {

enum Attribute : GLuint { kPosition, kOnPage, kColor };

constexpr const char* kVertexShader = R"(
  attribute vec2 position;
  attribute vec2 onPage;
  attribute vec4 color;
  varying vec2 at;
  varying vec4 tint;
  void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    at = onPage;
    tint = color;
  })";

// Medium precision can't address the pixels of a page, and software drivers are slower at it.
constexpr const char* kFragmentDeclarations = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  precision highp float;
  #else
  precision mediump float;
  #endif
  uniform sampler2D page;
  varying vec2 at;
  varying vec4 tint;
)";

void attachShader(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // While the shader is attached this only marks it for deletion, so it can still be linked and
  // goes when the program does.
  glDeleteShader(shader);
}

GLuint createProgram(const std::string& color) {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, kVertexShader);
  attachShader(program, GL_FRAGMENT_SHADER, kFragmentDeclarations + ("void main() { gl_FragColor = " + color + "; }"));
  // Locations take effect at the next link, so they must be bound before it.
  glBindAttribLocation(program, kPosition, "position");
  glBindAttribLocation(program, kOnPage, "onPage");
  glBindAttribLocation(program, kColor, "color");
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) log("The shader for '%s' can't be built", color.c_str());
  return program;
}

// Where the processor draws, every operation on a pixel counts, so each case has a shader of its own.
GLuint programFor(const State& state) {
  // Built at the first call, which therefore needs a current context; that one call builds all
  // three.
  static const GLuint solid = createProgram("tint");
  static const GLuint plain = createProgram("texture2D(page, at)");
  static const GLuint tinted = createProgram("texture2D(page, at) * tint");
  if (!state.texture) return solid;
  return state.tints ? tinted : plain;
}

// Bytes are normalized, so a colour channel of 255 reaches the shader as 1.0, while floats pass
// unchanged. The vertices must stay where they are until glDrawArrays has read them.
void setAttribute(Attribute attribute, int count, GLenum type, const void* first) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), first);
}

}  // namespace

GLint integer(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

GLuint createTexture(int width, int height) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default minifying filter expects mipmaps, and without them the texture would be incomplete
  // and sample as black. OpenGL ES 2 also demands clamping where a side is not a power of two.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  return texture;
}

void clear(Color color) {
  // glClear obeys the scissor test, so a rectangle left over from an earlier draw would confine
  // it.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

// There must be at least one vertex, because the attribute pointers are taken from the first.
void drawTriangles(const State& state, std::span<const Vertex> vertices) {
  glUseProgram(programFor(state));
  glBindTexture(GL_TEXTURE_2D, state.texture);
  if (state.blends) {
    glEnable(GL_BLEND);
  } else {
    glDisable(GL_BLEND);
  }
  // The result is source + destination * (1 - source alpha): full alpha replaces what is there,
  // and zero alpha adds to it.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(state.scissor.x), static_cast<GLint>(state.scissor.y),
            static_cast<GLsizei>(state.scissor.width), static_cast<GLsizei>(state.scissor.height));
  setAttribute(kPosition, 2, GL_FLOAT, &vertices.front().position);
  setAttribute(kOnPage, 2, GL_FLOAT, &vertices.front().onPage);
  setAttribute(kColor, 4, GL_UNSIGNED_BYTE, &vertices.front().color);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

Image readPixels(int width, int height) {
  Image image = Image::clear(width, height);
  // Rows of four-byte pixels always meet OpenGL's default packing alignment of 4, so they land in
  // the vector without gaps.
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

}  // namespace engine::gl
