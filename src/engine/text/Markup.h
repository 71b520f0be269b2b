#pragma once

#include <string>

#include "engine/text/TextStyle.h"

namespace engine {

struct StyledText {
  std::string text;
  TextStyle style;
};

// All the words of the markup, in the face, size and colour of its first <font> element. Malformed markup is logged and
// gives what came before the fault.
StyledText parseMarkup(const std::string& markup);

}  // namespace engine
