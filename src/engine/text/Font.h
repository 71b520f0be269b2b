#pragma once

#include <map>
#include <string>
#include <vector>

struct _TTF_Font;

namespace engine {

// A typeface. Its measures are in ems and unhinted, so text is laid out alike at every size and on every window.
class Font {
 public:
  // How much of each pixel the letters cover, row by row from the top of the line.
  struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> values;
  };

  // Loaded once and kept. A file that can't be loaded is logged and gives a font in which all text has no size.
  static Font& named(const std::string& file);

  explicit Font(const std::string& file);
  Font(const Font&) = delete;

  float lineHeight();
  float widthOf(const std::string& line);

  // Every size that is asked for stays open, so callers keep to a few.
  Coverage render(const std::string& line, int pixelsPerEm);

 private:
  _TTF_Font* atSize(int pixelsPerEm);

  std::string path_;
  std::map<int, _TTF_Font*> sizes_;
};

}  // namespace engine
