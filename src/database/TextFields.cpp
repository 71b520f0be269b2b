/*
 * Splits comma-ended lists and parses leading numbers with std::from_chars, which ignores the
 * locale. The fields are views, so the text passed in must outlive them.
 */
#include "database/TextFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace database {
namespace {

// std::from_chars takes neither blanks nor a plus sign.
std::string_view numberStart(std::string_view text) {
  // In an all-blank text the search gives npos, which min cuts down to the length.
  text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
  // The plus in "+-5" stays, so that it reads as no number instead of -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return text;
}

template <class Number>
bool parseInRange(std::string_view text, Number& number) {
  // Text without a number passes too and leaves the caller's 0 in place.
  return std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc::result_out_of_range;
}

}  // namespace

std::vector<std::string_view> commaFields(std::string_view text) {
  std::vector<std::string_view> fields;
  for (std::size_t comma; (comma = text.find(',')) != text.npos; text.remove_prefix(comma + 1)) {
    fields.push_back(text.substr(0, comma));
  }
  return fields;
}

std::int64_t leadingInteger(std::string_view text) {
  using Limits = std::numeric_limits<std::int64_t>;
  const std::string_view digits = numberStart(text);
  std::int64_t number = 0;
  if (parseInRange(digits, number)) return number;
  return digits.starts_with('-') ? Limits::min() : Limits::max();
}

std::optional<float> leadingDecimal(std::string_view text) {
  float number = 0;
  // from_chars also accepts "inf" and "nan", which are turned away here.
  if (!parseInRange(numberStart(text), number) || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace database
