/*
 * Parses JSON text and reads values from it by type. JsonDocument lets makeSafeToParse walk and
 * adjust the raw text before rapidjson sees it, and leaves root_ null if either step fails.
 * JsonValue is only a pointer into the document, so it must not outlive it. Lookups that find
 * nothing wrap a null pointer, which later lookups and readers accept, so chains need no checks in
 * between.
 */
#include "online/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <utility>

#include "database/TextFields.h"

namespace {

constexpr int kMaxDepth = 128;

// By default the parser lets invalid UTF-8 through, so it is checked here. The loop goes by
// position, because a string may contain a NUL character.
std::optional<std::string> ifValidUtf8(std::string text) {
  rapidjson::MemoryStream bytes(text.data(), text.size());
  for (unsigned character = 0; bytes.Tell() < text.size();) {
    if (!rapidjson::UTF8<>::Decode(bytes, &character)) return std::nullopt;
  }
  return text;
}

bool isBeyondDouble(std::string_view number) {
  constexpr std::size_t kLongestExponent = std::string_view("e-308").size();
  const std::size_t exponent = number.find_first_of("eE");
  double value = 0;
  // An exponent part of more than five characters counts as beyond, whatever its value: 1e-0001
  // does. Shorter ones are left to from_chars, which rejects 1e999.
  return (exponent != number.npos && number.size() - exponent > kLongestExponent) ||
         std::from_chars(number.begin(), number.end(), value).ec == std::errc::result_out_of_range;
}

// The parser rejects a whole document for one oversized number, and overflows on some exponents. Such a number becomes
// `false`, which no reader accepts, so that only its own element is lost. Gives the end of the number.
std::size_t defuseNumber(std::string& text, std::size_t start) {
  const std::size_t end = std::min(text.find_first_not_of("0123456789+-.eE", start), text.size());
  if (isBeyondDouble(std::string_view(text).substr(start, end - start))) {
    std::string filler = "false";
    // Padding keeps the text's length, so `end` stays right: 1e99999 becomes "false" and two
    // spaces. The shortest oversized numbers, such as 1e309, have just the five characters needed.
    filler.resize(end - start, ' ');
    text.replace(start, filler.size(), filler);
  }
  return end;
}

// Steps over an escaped quote together with its backslash. For a string that is never closed the
// result lies past the end of the text, which ends the caller's loop.
std::size_t endOfString(const std::string& text, std::size_t start) {
  std::size_t at = start + 1;
  while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
  return at + 1;
}

// False for nesting that would use up the stack of the parser or the writer.
bool makeSafeToParse(std::string& text) {
  int depth = 0;
  // Strings are skipped whole, so brackets and digits inside them do not count. Depth 128 passes;
  // the bracket that makes it 129 stops the walk.
  for (std::size_t at = 0; at < text.size() && depth <= kMaxDepth;) {
    const char c = text[at];
    depth += (c == '{' || c == '[') - (c == '}' || c == ']');
    const bool startsNumber = c == '-' || (c >= '0' && c <= '9');
    at = c == '"' ? endOfString(text, at) : startsNumber ? defuseNumber(text, at) : at + 1;
  }
  return depth <= kMaxDepth;
}

}  // namespace

JsonDocument::JsonDocument(std::string text) : document_(std::make_unique<rapidjson::Document>()) {
  if (makeSafeToParse(text) && !document_->Parse(text.c_str()).HasParseError()) root_ = document_.get();
}

// Defined here because the header only forward-declares rapidjson::Document, and deleting it needs
// the full type.
JsonDocument::~JsonDocument() = default;

bool JsonValue::isNull() const { return value_ && value_->IsNull(); }
bool JsonValue::isString() const { return value_ && value_->IsString(); }
bool JsonValue::isObject() const { return value_ && value_->IsObject(); }
bool JsonValue::isArray() const { return value_ && value_->IsArray(); }

JsonValue JsonValue::operator[](const std::string& member) const {
  if (!isObject()) return JsonValue();
  const auto found = value_->FindMember(member.c_str());
  return JsonValue(found == value_->MemberEnd() ? nullptr : &found->value);
}

JsonValue JsonValue::at(std::size_t index) const {
  return JsonValue(isArray() && index < value_->Size() ? value_->Begin() + index : nullptr);
}

std::vector<JsonValue> JsonValue::elements() const {
  // A JSON null is an existing element and does not end the list. Anything but an array gives an
  // empty one.
  std::vector<JsonValue> all;
  while (at(all.size()).exists()) all.push_back(at(all.size()));
  return all;
}

std::optional<std::string> JsonValue::text() const {
  return isString() ? ifValidUtf8({value_->GetString(), value_->GetStringLength()}) : std::nullopt;
}

std::optional<int> JsonValue::integer() const {
  return value_ && value_->IsInt() ? std::optional(value_->GetInt()) : std::nullopt;
}

std::optional<int> JsonValue::decimal() const {
  const std::optional<std::string> digits = text();
  return digits ? leadingInt(*digits) : std::nullopt;
}

std::optional<std::string> JsonValue::compactJson() const {
  rapidjson::StringBuffer json;
  rapidjson::Writer<rapidjson::StringBuffer> writer(json);
  return value_ && value_->Accept(writer) ? ifValidUtf8(json.GetString()) : std::nullopt;
}

std::optional<int> leadingInt(std::string_view text) {
  // Checked in 64 bits before narrowing, so 3000000000 gives nothing instead of a wrapped int.
  const std::int64_t number = database::leadingInteger(text);
  return std::in_range<int>(number) ? std::optional(static_cast<int>(number)) : std::nullopt;
}
