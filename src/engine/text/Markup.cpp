/*
 * Turns markup into plain words and one style, taken from the first top-level font element.
 */
#include "engine/text/Markup.h"

#include <charconv>
#include <pugixml.hpp>
#include <string_view>

#include "engine/system/Log.h"

namespace engine {
namespace {

std::string wordsOf(pugi::xml_node node) {
  // Elements have an empty value, so just the text nodes add words, in document order.
  std::string words = node.value();
  for (const pugi::xml_node child : node) words += wordsOf(child);
  return words;
}

Color parseColor(std::string_view hex) {
  if (hex.size() != std::string_view("#RRGGBB").size()) return kWhite;
  unsigned rgb = 0xFFFFFF;
  // "#FF8000" gives 255, 128 and 0. Without a leading hex digit rgb keeps its start value, white.
  std::from_chars(hex.begin() + 1, hex.end(), rgb, 16);
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

}  // namespace

StyledText parseMarkup(const std::string& markup) {
  pugi::xml_document document;
  // Fragment mode accepts text outside any element, so plain words are valid markup.
  const auto result = document.load_string(markup.c_str(), pugi::parse_default | pugi::parse_fragment);
  if (!result) log("The markup \"%s\" is malformed: %s", markup.c_str(), result.description());
  const pugi::xml_node font = document.child("font");
  return {wordsOf(document),
          {.font = font.attribute("face").value(),
           .size = static_cast<float>(font.attribute("size").as_int()),
           .color = parseColor(font.attribute("color").value())}};
}

}  // namespace engine
