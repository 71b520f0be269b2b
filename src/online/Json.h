#pragma once

#include <rapidjson/fwd.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A place in a JSON document that came from outside. Every question may be asked of any place, also of one that does
// not exist, and gives nothing when the place holds something else:
//
//   if (const auto name = reply["update"]["name"].text()) ...
class JsonValue {
 public:
  explicit JsonValue(const rapidjson::Value* value = nullptr) : value_(value) {}

  bool exists() const { return value_; }
  bool isNull() const;
  bool isString() const;
  bool isObject() const;
  bool isArray() const;

  JsonValue operator[](const std::string& member) const;
  JsonValue at(std::size_t index) const;
  std::vector<JsonValue> elements() const;

  std::optional<std::string> text() const;  // a string of valid UTF-8
  std::optional<int> integer() const;       // a JSON integer
  std::optional<int> decimal() const;       // a string, read with leadingInt
  std::optional<std::string> compactJson() const;

 private:
  const rapidjson::Value* value_;
};

// Owns what its values point into.
class JsonDocument {
 public:
  // Has no root when the text is not JSON, or is nested deeper than any reply.
  explicit JsonDocument(std::string text);
  ~JsonDocument();

  JsonValue root() const { return JsonValue(root_); }

 private:
  std::unique_ptr<rapidjson::Document> document_;
  const rapidjson::Value* root_ = nullptr;
};

// The number a text starts with, or 0. Nothing when it does not fit an int.
std::optional<int> leadingInt(std::string_view text);

// Stores a value that was found: `take(quest["id"].decimal(), id) && take(...)`.
template <class T>
bool take(std::optional<T> found, T& destination) {
  if (found) destination = std::move(*found);
  return found.has_value();
}
