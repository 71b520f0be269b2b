/*
 * Writes particle definitions to a temporary folder, plays them in steps of a hundredth of a
 * second and checks the count and the pixels. A test passes define only the values it cares about,
 * then calls restart, since a new emitter stays idle until then.
 */
#include "engine/scene/Particles.h"

#include <map>

#include "Canvas.h"
#include "engine/system/Files.h"
#include "engine/system/Format.h"

using namespace engine;

namespace {

class Emitting : public Canvas {
 protected:
  // Ten red squares a second that live for a second, unless `values` says otherwise.
  Particles* define(std::map<std::string, double> values) {
    // insert leaves keys that are already there alone, so the values of the test win over these
    // defaults.
    values.insert({{"maxParticles", 10},
                   {"particleLifespan", 1},
                   {"duration", -1},
                   {"startParticleSize", 10},
                   {"finishParticleSize", -1},
                   {"startColorRed", 1},
                   {"startColorAlpha", 1},
                   {"finishColorRed", 1},
                   {"finishColorAlpha", 1}});
    std::string plist = "<plist><dict><key>textureFileName</key><string>square.png</string>";
    for (const auto& [key, value] : values) plist += format("<key>%s</key>\n<real>%g</real>", key.c_str(), value);
    // The texture is named without a folder but saved beside the plist, so it has to be looked up
    // there. Both files must exist before create reads them.
    files::write(folder.path() + "test.plist", plist + "</dict></plist>");
    filled(4, 4, kWhite).savePng(folder.path() + "square.png");
    return scene->add(Particles::create(folder.path() + "test.plist"), {.at = Vec2{200, 200}});
  }

  static void pass(float seconds) {
    // Rounding keeps a product such as 34.999 from losing a frame.
    for (long frames = std::lround(seconds * 100); frames > 0; --frames) stage::advance(0.01f);
  }
};

TEST_F(Emitting, ParticlesComeOnlyBetweenRestartAndStopAndThenPlayOut) {
  Particles* particles = define({});
  ASSERT_NE(particles->emitter().texture, nullptr);
  pass(1);
  EXPECT_EQ(particles->count(), 0);

  particles->restart();
  // One is born every 0.1 seconds, so five exist after 0.55.
  pass(0.55f);
  EXPECT_EQ(particles->count(), 5);
  pass(3);
  EXPECT_NEAR(particles->count(), 10, 1);

  particles->restart();
  EXPECT_EQ(particles->count(), 0);
  // Three are born by 0.35 seconds. At 0.85 all still live, and by 1.35 the youngest, born at
  // about 0.3, has passed its one second.
  pass(0.35f);
  particles->stop();
  pass(0.5f);
  EXPECT_EQ(particles->count(), 3);
  pass(0.5f);
  EXPECT_EQ(inkBounds(), Rect{});
}

TEST_F(Emitting, AParticleFliesFallsGrowsAndChangesColourAsDefined) {
  // A duration of 0.11 lets out a single particle at about 0.1 seconds, so it is half a second old
  // when looked at. It has gone 100 * 0.5 = 50 to the left and fallen 800 * 0.5² / 2 = 100, from
  // (200, 200) to (150, 100). Halfway through its life its size is 20, between 10 and 30, and its
  // colour is half red, half blue.
  Particles* particles = define({{"duration", 0.11},
                                 {"angle", 180},
                                 {"speed", 100},
                                 {"gravityy", -800},
                                 {"finishParticleSize", 30},
                                 {"finishColorRed", 0},
                                 {"finishColorBlue", 1}});
  particles->restart();
  pass(0.6f);
  EXPECT_FALSE(particles->isEmitting());

  const Rect ink = inkBounds();
  EXPECT_NEAR(ink.centre().x, 150, 2);
  EXPECT_NEAR(ink.centre().y, 100, 7);
  EXPECT_NEAR(ink.width, 20, 1);
  EXPECT_THAT(pixel(150, 100), LooksLike(Color{127, 0, 127}));
}

TEST_F(Emitting, AdditiveParticlesBrightenWhatIsBeneath) {
  show(filled(kSide, kSide, kBlue), {});
  define({{"blendFuncDestination", 1}})->restart();
  pass(0.2f);
  // Adding keeps all of the blue beneath: (0,0,255) plus (255,0,0) gives (255,0,255).
  EXPECT_THAT(pixel(200, 200), LooksLike(Color{255, 0, 255}));
}

TEST_F(Emitting, ADefinitionThatCannotBeReadEmitsNothing) {
  files::write(folder.path() + "cut.plist", "<plist><dict><key>maxPar");
  for (const std::string& file : {std::string("missing.plist"), folder.path() + "cut.plist"}) {
    Particles* particles = define({});
    // The emitter held a working definition before, so a failed load must also drop the old one.
    EXPECT_FALSE(particles->load(file));
    particles->restart();
    pass(0.5f);
    EXPECT_EQ(particles->count(), 0);
  }
}

}  // namespace
