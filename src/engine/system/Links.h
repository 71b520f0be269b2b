#pragma once

#include <functional>
#include <string>

namespace engine {

// Hands a web, mail or SMS link to the app that the desktop has for it. No shell sees the link.
bool openUrl(const std::string& url);

// Replaces the desktop's opener.
void setUrlOpener(std::function<bool(const std::string& url)> opener);

}  // namespace engine
