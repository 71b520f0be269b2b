/*
 * Gives read-only access to the English texts as key and text pairs.
 */
#pragma once

#include <span>

struct KeyedText {
  const char* key;
  const char* text;
};

std::span<const KeyedText> englishTexts();
