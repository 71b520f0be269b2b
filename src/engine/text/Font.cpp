/*
 * Measures text at one fixed size and scales the result to ems, and renders it at the size the
 * caller asks for. Both go through atSize, which opens the file once per size.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <memory>

#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

constexpr int kMeasuringSize = 256;

}  // namespace

Font& Font::named(const std::string& file) {
  static auto* fonts = new std::map<std::string, Font>;  // never destroyed: the library that owns them stays open
  // The file serves as both key and constructor argument. Map entries do not move, so the returned
  // reference stays valid as fonts are added.
  return fonts->try_emplace(file, file).first->second;
}

Font::Font(const std::string& file) : path_(files::resolve(file)) {
  if (!TTF_WasInit()) TTF_Init();
  if (!atSize(kMeasuringSize)) log("The font '%s' can't be loaded", file.c_str());
}

float Font::lineHeight() {
  TTF_Font* font = atSize(kMeasuringSize);
  return font ? static_cast<float>(TTF_FontHeight(font)) / kMeasuringSize : 0;
}

float Font::widthOf(const std::string& line) {
  int width = 0;
  if (TTF_Font* font = atSize(kMeasuringSize)) TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
  return static_cast<float>(width) / kMeasuringSize;
}

Font::Coverage Font::render(const std::string& line, int pixelsPerEm) {
  TTF_Font* font = atSize(pixelsPerEm);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      font ? TTF_RenderUTF8_Shaded(font, line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}) : nullptr,
      SDL_FreeSurface);
  if (!surface) return {};

  // The index of a shaded pixel in its palette is its coverage.
  Coverage coverage{surface->w, surface->h};
  for (int y = 0; y < surface->h; ++y) {
    // Rows are pitch bytes apart, which can be more than the width, so each is copied without its
    // padding.
    const auto* row = static_cast<const unsigned char*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
    coverage.values.insert(coverage.values.end(), row, row + surface->w);
  }
  return coverage;
}

TTF_Font* Font::atSize(int pixelsPerEm) {
  // A size that failed to open stays in the map as null and is not tried again.
  const auto [entry, isNew] = sizes_.try_emplace(pixelsPerEm);
  TTF_Font*& font = entry->second;
  if (isNew && (font = TTF_OpenFont(path_.c_str(), pixelsPerEm))) TTF_SetFontHinting(font, TTF_HINTING_NONE);
  return font;
}

}  // namespace engine
