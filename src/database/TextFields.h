#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Reading the comma-separated texts of the database, whatever the process's locale.
namespace database {

// Every field that a comma ends; what follows the last comma is left out.
std::vector<std::string_view> commaFields(std::string_view text);

// The number that a text starts with, after any blanks; 0 when there is none. An integer that is too large saturates.
std::int64_t leadingInteger(std::string_view text);
// Nothing when the number is not a finite float.
std::optional<float> leadingDecimal(std::string_view text);

}  // namespace database
