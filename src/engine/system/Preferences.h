#pragma once

#include <string>

// A small key-value store in the writable folder. A key that was never set gives false, 0 or an empty text.
namespace engine::preferences {

void setBool(const std::string& key, bool value);
void setInt(const std::string& key, int value);
void setString(const std::string& key, const std::string& value);

bool getBool(const std::string& key);
int getInt(const std::string& key);
std::string getString(const std::string& key);

}  // namespace engine::preferences
