#include "database/LocalDBHelper.h"
#include "database/TextFields.h"

namespace {

constexpr engine::Color kYellow{255, 255, 0};

// Red, green and blue in turn, for as long as there are fields that are not empty.
engine::Color withComponents(engine::Color color, const std::vector<std::string_view>& fields) {
  auto field = fields.begin();
  for (std::uint8_t* component : {&color.r, &color.g, &color.b}) {
    if (field == fields.end() || field->empty()) break;
    *component = static_cast<std::uint8_t>(database::leadingInteger(*field++));
  }
  return color;
}

}  // namespace

bool LocalDBHelper::ParseColorFromString(const std::string& text, engine::Color& color) {
  if (text.empty()) return false;
  auto fields = database::commaFields(text);
  std::erase(fields, "");
  color = withComponents(engine::kBlack, fields);
  return true;
}

engine::Color LocalDBHelper::ParseColorFromString(const std::string& text) {
  return withComponents(kYellow, database::commaFields(text));
}
