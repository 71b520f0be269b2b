/*
 * Copies the built-in English texts into a table by language and key, and looks them up there
 * under the current language.
 */
#include "core/services/LanguageManager.h"

#include "data/EnglishTexts.h"

namespace {
constexpr char kEnglish[] = "en_us";
}

LanguageManager::LanguageManager() : strCurrentLanguage(kEnglish) {}

void LanguageManager::Initialize() {
  auto& english = table[kEnglish];
  for (const auto& [key, text] : englishTexts()) english[key] = text;
}

std::string LanguageManager::getLangString(const std::string& key) const {
  const auto language = table.find(strCurrentLanguage);
  if (language == table.end()) return {};
  // Uses find because operator[] would add an empty text for each unknown key, and can't be called
  // in a const method.
  const auto text = language->second.find(key);
  return text == language->second.end() ? std::string() : text->second;
}

std::string localized(const std::string& key) { return LanguageManager::getInstance()->getLangString(key); }
