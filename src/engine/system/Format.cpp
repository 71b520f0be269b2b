/*
 * Formats into a string of whatever length is needed, under the "C" locale.
 */
#include "engine/system/Format.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace engine {

std::string format(const char* pattern, ...) {
  va_list arguments;
  va_start(arguments, pattern);
  std::string text = formatList(pattern, arguments);
  va_end(arguments);
  return text;
}

std::string formatList(const char* pattern, va_list arguments) {
  static const locale_t kNeutral = newlocale(LC_ALL_MASK, "C", nullptr);
  // uselocale affects the calling thread alone, and the previous locale must be restored before
  // any return.
  const locale_t previous = uselocale(kNeutral);
  char* buffer = nullptr;
  const int length = vasprintf(&buffer, pattern, arguments);
  uselocale(previous);
  // After a failure the buffer's content is undefined, so it must not be freed.
  if (length < 0) return {};
  const std::unique_ptr<char, decltype(&std::free)> owner(buffer, std::free);
  return std::string(buffer, length);
}

}  // namespace engine
