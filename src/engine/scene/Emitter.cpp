/*
 * Reads a particle definition, an XML property list, into an Emitter. load parses the file and
 * finds the outer dictionary, and Dictionary then looks up each value by its key and converts it.
 * Absent or unreadable numbers become 0, so only a file that can't be parsed or has no dictionary
 * makes load fail.
 */
#include "engine/scene/Emitter.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "engine/graphics/Texture.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

constexpr float kMostParticles = 10000;
constexpr float kBlendFactorOne = 1;  // definitions give their blending in OpenGL's numbers

// The <dict> of a property list, in which each <key> is followed by its value.
struct Dictionary {
  pugi::xml_node dict;

  std::string text(const std::string& key) const {
    for (const pugi::xml_node entry : dict.children("key")) {
      // The value is the node right after its key. This relies on the parser dropping the white
      // space between elements, as pugixml does by default.
      if (entry.child_value() == key) return entry.next_sibling().child_value();
    }
    return "";
  }

  // from_chars leaves the value at 0 when the text is no number or is out of range, and it pays no
  // heed to the locale. It does accept "inf" and "nan", which the last line turns into 0.
  float number(const std::string& key) const {
    const std::string digits = text(key);
    float value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return std::isfinite(value) ? value : 0;
  }

  Vec2 vector(const std::string& key) const { return {number(key + "x"), number(key + "y")}; }

  Varying<float> varying(const std::string& key) const { return {number(key), number(key + "Variance")}; }

  // The channel comes last in both keys: "startColorRed" and "startColorVarianceRed".
  Emitter::VaryingColor color(const std::string& key) const {
    const auto channel = [&](const char* name) { return Varying{number(key + name), number(key + "Variance" + name)}; };
    return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
  }
};

}  // namespace

std::optional<Emitter> Emitter::load(const std::string& file) {
  pugi::xml_document document;
  // Texts are trimmed because from_chars does not skip leading white space, and a padded number
  // would read as 0.
  const bool parsed = document.load_file(files::resolve(file).c_str(), pugi::parse_default | pugi::parse_trim_pcdata);
  const Dictionary values{document.child("plist").child("dict")};
  if (!parsed || !values.dict) {
    log("The particle definition '%s' can't be read", file.c_str());
    return std::nullopt;
  }
  // "fx/coin.plist" gives "fx/". Without a slash, rfind answers npos, which plus 1 wraps to 0 and
  // leaves the folder empty.
  const std::string folder = file.substr(0, file.rfind('/') + 1);
  // The accelerations are spelled out since their variance keys shorten the name, which varying
  // can't form. The particle count is clamped before the cast, as converting a float beyond the
  // range of int is undefined.
  return Emitter{
      .maxParticles = static_cast<int>(std::clamp(values.number("maxParticles"), 0.0f, kMostParticles)),
      .duration = values.number("duration"),
      .lifespan = values.varying("particleLifespan"),
      .angle = values.varying("angle"),
      .gravity = values.vector("gravity"),
      .positionVariance = values.vector("sourcePositionVariance"),
      .speed = values.varying("speed"),
      .tangentialAcceleration = {values.number("tangentialAcceleration"), values.number("tangentialAccelVariance")},
      .radialAcceleration = {values.number("radialAcceleration"), values.number("radialAccelVariance")},
      .startSize = values.varying("startParticleSize"),
      .endSize = values.varying("finishParticleSize"),
      .startSpin = values.varying("rotationStart"),
      .endSpin = values.varying("rotationEnd"),
      .startColor = values.color("startColor"),
      .endColor = values.color("finishColor"),
      .additive = values.number("blendFuncDestination") == kBlendFactorOne,
      .texture = textures::load(folder + values.text("textureFileName")),
  };
}

}  // namespace engine
