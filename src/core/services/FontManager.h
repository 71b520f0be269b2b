#pragma once

#include <string>

#include "core/services/Singleton.h"
#include "engine/Geometry.h"

// The game's two fonts and its text colours.
class FontManager : Singleton<FontManager> {
 public:
  static FontManager* getInstance() { return instance(); }

  void Initialize() {}

  std::string getGridFontName() const { return "fonts/arial.ttf"; }    // nearly every label
  std::string getFontName() const { return "fonts/Marker Felt.ttf"; }  // the quests' items
  engine::Color getFontColor() const { return {90, 58, 27}; }
  engine::Color getFontLetterSelectColor() const { return {253, 245, 166}; }
  engine::Color getBrownFontColor() const { return {165, 115, 42}; }
  int getFontSize() const { return 40; }

 private:
  friend Singleton;
  FontManager() = default;
};
