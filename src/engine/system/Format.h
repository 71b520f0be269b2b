#pragma once

#include <cstdarg>
#include <string>

namespace engine {

// printf into a string, always with a decimal point: the JVM sets the process locale from the environment.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
std::string formatList(const char* pattern, va_list arguments);

}  // namespace engine
