#pragma once

#include <functional>
#include <string>

namespace engine {

// Hands a web, mail or SMS link to the app that the desktop has for it. No shell sees the link.
bool openUrl(const std::string& url);

// Percent-encodes all but letters, digits and "-._~", so that any text can be a value in a link.
std::string escapeForUrl(const std::string& text);

// Replaces the desktop's opener.
void setUrlOpener(std::function<bool(const std::string& url)> opener);

}  // namespace engine
