#pragma once

#include <map>
#include <string>

#include "core/services/Singleton.h"

// Every text the player reads, by key. The one language is "en_us".
class LanguageManager : Singleton<LanguageManager> {
 public:
  static LanguageManager* getInstance() { return instance(); }

  void Initialize();

  // As stored, placeholders and markup included. Empty for an unknown key, and for any key before Initialize.
  std::string getLangString(const std::string& key) const;

 private:
  friend Singleton;
  LanguageManager();

  std::map<std::string, std::map<std::string, std::string>> table;
  std::string strCurrentLanguage;
};

// Short for LanguageManager::getInstance()->getLangString(key).
std::string localized(const std::string& key);
