/*
 * Breaks text into lines by measured width and shrinks it until it fits a box. Text is cut at
 * newlines into paragraphs, each paragraph is eaten from the front one line at a time, and the
 * finished lines are measured in ems and scaled by the style's size. Fitting repeats the whole
 * wrap at each smaller size, because the line breaks move as the letters shrink.
 */
#include <algorithm>

#include "engine/text/Font.h"
#include "engine/text/TextBlock.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestSize = 1;
constexpr float kSmallestShareToKeepWordsWhole = 0.5f;
constexpr float kRoundingAllowance = 0.01f;  // so that text fits a box of its own measured size

// In UTF-8 the bytes after a character's first have the form 10xxxxxx; stepping over them keeps a
// character from being cut in two.
bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::size_t endOfCharacter(const std::string& text, std::size_t start) {
  std::size_t end = start + 1;
  while (end < text.size() && continuesCharacter(text[end])) ++end;
  return end;
}

// Spaces before the word count with it: in "ab cd" the word from 2 ends at 5. With only spaces
// left both searches give npos, and min turns that into the text's end.
std::size_t endOfWord(const std::string& text, std::size_t start) {
  return std::min(text.find(' ', text.find_first_not_of(' ', start)), text.size());
}

// The length of the longest run of whole words or characters that is no wider than `ems`.
std::size_t fittingLength(const std::string& text, Font& font, float ems, decltype(endOfWord) endOfNext) {
  std::size_t length = 0;
  while (length < text.size()) {
    const std::size_t longer = endOfNext(text, length);
    if (font.widthOf(text.substr(0, longer)) > ems) break;
    length = longer;
  }
  return length;
}

void addWrapped(TextBlock& block, std::string paragraph, Font& font, float ems) {
  do {
    std::size_t length = fittingLength(paragraph, font, ems, endOfWord);
    if (length == 0 && !paragraph.empty()) {
      // Takes at least one character even when that is wider than the line, or the loop would
      // never end.
      length = std::max(fittingLength(paragraph, font, ems, endOfCharacter), endOfCharacter(paragraph, 0));
      block.splitsWord = true;
    }
    block.lines.push_back(paragraph.substr(0, length));
    // Spaces at the break are dropped. An empty paragraph still passes through the loop once,
    // which keeps blank lines.
    paragraph.erase(0, paragraph.find_first_not_of(' ', length));
  } while (!paragraph.empty());
}

// Control characters have no glyph and would be drawn as boxes.
std::vector<std::string> paragraphsOf(const std::string& text) {
  std::vector<std::string> paragraphs(1);
  for (const char byte : text) {
    if (byte == '\n') {
      paragraphs.emplace_back();
    } else if (byte != '\r') {
      // The cast matters where char is signed: UTF-8 bytes above 127 would be negative there and
      // turn into spaces.
      paragraphs.back() += static_cast<unsigned char>(byte) < ' ' ? ' ' : byte;
    }
  }
  return paragraphs;
}

}  // namespace

TextBlock TextBlock::wrap(const std::string& text, const TextStyle& style, float width) {
  TextBlock block{style};
  if (style.size <= 0) return block;
  Font& font = Font::named(style.font);
  const float outlines = 2 * style.outline;
  for (std::string& paragraph : paragraphsOf(text)) {
    if (width > 0) {
      // The font measures in ems: a width of 200 with an outline of 2 at size 20 leaves about 196
      // / 20 = 9.8.
      addWrapped(block, std::move(paragraph), font, (width - outlines + kRoundingAllowance) / style.size);
    } else {
      block.lines.push_back(std::move(paragraph));
    }
  }
  float widest = 0;
  for (const std::string& line : block.lines) widest = std::max(widest, font.widthOf(line));
  block.size = {widest * style.size + outlines, block.lines.size() * font.lineHeight() * style.size + outlines};
  return block;
}

TextBlock TextBlock::fit(const std::string& text, const TextStyle& style, Size box) {
  for (TextStyle tried = style;; tried.size *= kShrinkStep) {
    TextBlock block = wrap(text, tried, box.width);
    const bool tooTall = box.height > 0 && block.size.height > box.height + kRoundingAllowance;
    // A split word forces a smaller size only down to half the style's: from 40, splitting is
    // accepted at 20 or below.
    const bool tooWide = block.splitsWord && tried.size > style.size * kSmallestShareToKeepWordsWhole;
    if ((!tooTall && !tooWide) || tried.size <= kSmallestSize) return block;
  }
}

}  // namespace engine
