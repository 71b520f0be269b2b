/*
 * Draws small scenes and compares captured pixels with values worked out by hand. Most tests add
 * sprites or shapes to the canvas, and the capture renders them. Others use the renderer directly,
 * to count draw calls, or render a node into an image or a texture. The page count tells how much
 * texture memory is in use on the graphics card, so some tests draw first and then look at it. The
 * last tests load pictures from files, sound and broken ones.
 */
#include <opencv2/imgcodecs.hpp>
#include <random>

#include "Canvas.h"
#include "engine/app/Window.h"
#include "engine/graphics/Page.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Shape.h"
#include "engine/system/Files.h"

using namespace engine;

namespace {

using Drawing = Canvas;

Image redAboveBlue(int side) {
  Image image = filled(side, side, kBlue);
  // Rows are stored from the top, so the first half of the pixels is the upper half. The side must
  // be even, or the border would fall within a row.
  std::fill_n(image.pixels.begin(), side * side / 2, kRed);
  return image;
}

TEST_F(Drawing, ASpriteIsUprightExactToThePixelAndTurnsClockwise) {
  Sprite* sprite = show(redAboveBlue(20), {100, 50});
  EXPECT_EQ(inkBounds(), Rect(100, 50, 20, 20));
  EXPECT_EQ(pixel(100, 60), kRed);
  EXPECT_EQ(pixel(119, 59), kBlue);

  // The sprite turns about its bottom left corner at (100, 50) and then covers y from 30 to 50.
  // What was its top now points right, so red lies at x from 110 to 120.
  sprite->setRotation(90);
  EXPECT_THAT(pixel(115, 40), LooksLike(kRed));
  EXPECT_THAT(pixel(105, 40), LooksLike(kBlue));
}

TEST_F(Drawing, TheDesignAreaIsScaledToCoverTheWindowAndCroppedEvenly) {
  screen::setDesignSize({100, 200});
  show(filled(10, 10, kRed), {20, 60});
  // Covering 400 x 400 takes the larger scale, 400 / 100 = 4. That shows 100 of the 200 units of
  // height, with 50 cut off at each end: x = 20 * 4 = 80 and y = (60 - 50) * 4 = 40.
  EXPECT_EQ(inkBounds(), Rect(80, 40, 40, 40));
}

TEST_F(Drawing, ColourOpacityAndAlphaBlendAlikeOnSmallAndLargeSprites) {
  for (const int side : {10, kSide}) {
    show(filled(side, side, kBlue), {});
    Sprite* veil = show(filled(side, side, {255, 255, 255, 128}), {});
    EXPECT_THAT(pixel(5, 5), LooksLike(Color{128, 128, 255}));

    veil->setColor(kRed);
    veil->setOpacity(128);
    // The picture's alpha and the opacity multiply to about a quarter: red is 255 / 4 = 64, and
    // three quarters of the blue remain, 191.
    EXPECT_THAT(pixel(5, 5), LooksLike(Color{64, 0, 191}));

    show(filled(side, side, kGreen), {})->setOpacity(128);
    EXPECT_THAT(pixel(5, 5), LooksLike(Color{32, 128, 95}));
  }
}

TEST_F(Drawing, AReducedPictureIsTheMeanOfItsPixelsAndNothingOfItsNeighbours) {
  Image stripes = filled(160, 160, kBlack);
  // The width is a multiple of 4, so the white pixels line up as columns. A quarter of each 4 x 4
  // block is white, and 255 / 4 gives 64.
  for (std::size_t i = 0; i < stripes.pixels.size(); i += 4) stripes.pixels[i] = kWhite;
  show(stripes, {0, 300})->setScale(0.25f);
  EXPECT_EQ(countPixels({64, 64, 64}), 40 * 40);

  // Clear pixels carry a colour too, which must not show.
  Image holed = filled(64, 64, kGreen);
  std::fill_n(holed.pixels.begin() + 999, 999, Color{255, 0, 0, 0});
  // Even at scale 3 a side is 192 pixels, less than the distance between the sprites, so they
  // never overlap on the screen. The uneven positions make edges fall between pixels.
  for (const float scale : {3.0f, 1.0f, 0.37f, 0.25f, 0.1f}) {
    scene->removeAllChildren();
    for (const float x : {0.3f, 200.6f}) {
      show(filled(64, 64, kBlue), {x, 200})->setScale(scale);
      show(holed, {x, 0.4f})->setScale(scale);
    }
    // Red can come only from the clear pixels, and green together with blue only from a neighbour
    // in texture memory.
    const auto isMixed = [](Color c) { return c.r > 0 || (c.g > 0 && c.b > 0); };
    EXPECT_EQ(std::ranges::count_if(captureScreen().pixels, isMixed), 0) << scale;
  }
}

TEST_F(Drawing, QuadsShareDrawCallsButNeverChangePlacesWhereTheyOverlap) {
  for (int i = 0; i < 20; ++i) {
    show(filled(10, 10, kRed), Vec2(i * 20, 0));
    scene->add(Sprite::solid({10, 10}, kBlue), {.at = Vec2(i * 20 + 5, 50)});
  }
  // The green square overlaps the first blue one and must stay above it, so it can't join the red
  // ones, which are drawn before the blue. That makes three calls for 41 quads: red, blue, green.
  show(filled(4, 4, kGreen), {0, 48});

  Renderer renderer(screen::frameSize(), {});
  scene->render(renderer);
  EXPECT_EQ(renderer.finish(kBlack), 3);
  EXPECT_EQ(countPixels(kGreen), 4 * 4);
}

TEST_F(Drawing, ClipsNestAndEndWithTheirNode) {
  const auto clipping = [](Node& parent, Vec2 at) {
    Node* node = parent.add(Node::create(), {.at = at});
    node->setSize({100, 100});
    node->setClipsChildren(true);
    return node;
  };
  show(filled(5, 5, kGreen), {0, 0});
  clipping(*clipping(*scene, {50, 50}), {60, 70})->add(Sprite::solid({2000, 2000}, kRed));
  show(filled(5, 5, kGreen), {300, 300});

  // The outer clip covers 50 to 150 both ways and the inner one starts at (110, 120), which leaves
  // 40 x 30 of the huge red square.
  EXPECT_EQ(countPixels(kRed), 40 * 30);
  EXPECT_EQ(pixel(110, 120), kRed);
  EXPECT_EQ(countPixels(kGreen), 2 * 5 * 5);
}

TEST_F(Drawing, WhatCannotBeSeenNeverReachesTheGraphicsCard) {
  // This one is hidden by the layer that covers the window; the next two lie just outside the
  // window and have no opacity. None of them needs its pixels on the graphics card.
  show(filled(50, 50, kRed), {});
  scene->add(std::make_shared<Layer>(kBlue));
  show(filled(50, 50, kRed), {kSide, 0});
  show(filled(50, 50, kRed), {})->setOpacity(0);

  EXPECT_EQ(countPixels(kBlue), kSide * kSide);
  EXPECT_EQ(pages::count(), 0);
}

TEST_F(Drawing, TheRoomOfDeadTexturesIsUsedAgainAndEmptyPagesAreFreed) {
  std::minstd_rand random;
  for (int game = 0; game < 12; ++game) {
    const int side = 100 + 20 * game;
    for (int i = 0; i < 20; ++i) show(filled(side + random() % 30, side + random() % 30, kRed), {});
    // These strips stay alive while the red pictures around them die. They are 1 to 12 pixels
    // long, each on a row of its own, so at the end 12 * 13 / 2 = 78 green pixels must be
    // unharmed.
    show(filled(game + 1, 1, kGreen), Vec2(0, 399 - game))->setTag(game);
    window::drawFrame();
    EXPECT_EQ(pages::count(), 1) << game;
    // The loop runs over a copy, because removing a child changes the list.
    for (const Ref<Node>& child : std::vector(scene->children())) {
      if (child->tag() == kNoTag) child->removeFromParent();
    }
  }
  EXPECT_EQ(countPixels(kGreen), 12 * 13 / 2);

  scene->removeAllChildren();
  window::drawFrame();
  EXPECT_EQ(pages::count(), 0);
}

TEST_F(Drawing, ARenderedNodeIsUprightInItsPngAndUpsideDownOnASprite) {
  Image picture = redAboveBlue(20);
  // A half-clear pixel shows whether the file keeps its colour as it was, not darkened by its
  // alpha.
  picture.pixels[0] = {200, 100, 0, 128};
  const Ref<Sprite> subject = Sprite::create(Texture::create(picture));
  subject->setPosition({10, 10});

  ASSERT_TRUE(renderToImage(*subject, 30, 20).savePng(folder.path() + "saved.png"));
  const Image saved = Image::load(folder.path() + "saved.png").value();
  EXPECT_THAT(saved.at(0, 0), LooksLike(picture.pixels[0]));
  EXPECT_EQ(saved.at(5, 5), kRed);
  EXPECT_EQ(saved.at(25, 5).a, 0);

  Sprite* copy = scene->add(Sprite::create(renderToTexture(*subject, 20, 20)), {.at = Vec2{10, 10}});
  // This point is in the upper half, where red would be if the texture were upright.
  EXPECT_EQ(pixel(5, 15), kBlue);
  copy->setFlippedY(true);
  EXPECT_EQ(pixel(5, 15), kRed);
}

TEST_F(Drawing, PicturesOfEveryKindAreLoadedAndOutliveTheCache) {
  files::setAssetFolder(folder.path());
  const struct {
    std::string name;
    cv::Mat pixels;
    Color shown;
  } kinds[] = {
      {"photo.jpg", {20, 30, CV_8UC3, cv::Scalar(10, 100, 200)}, {200, 100, 10}},
      {"grey.png", {20, 30, CV_8UC1, cv::Scalar(90)}, {90, 90, 90}},
      {"deep.png", {20, 30, CV_16UC4, cv::Scalar(0, 0, 65535, 32768)}, {128, 0, 0}},
      {"other.bmp", {20, 30, CV_8UC3, cv::Scalar(255, 0, 0)}, kBlue},
  };
  for (const auto& kind : kinds) {
    cv::imwrite(folder.path() + kind.name, kind.pixels);
    scene->removeAllChildren();
    const Sprite* sprite = scene->add(Sprite::create(kind.name));
    EXPECT_EQ(sprite->size(), Size(30, 20)) << kind.name;
    EXPECT_EQ(textures::load(kind.name), sprite->texture());

    textures::forgetAll();
    // Loading again makes a new texture, while the sprite keeps the old one and must still draw
    // it.
    EXPECT_NE(textures::load(kind.name), sprite->texture());
    EXPECT_THAT(pixel(5, 5), LooksLike(kind.shown)) << kind.name;
  }
}

TEST_F(Drawing, BrokenPicturesAreRefusedOrDrawNothing) {
  files::setAssetFolder(folder.path());
  filled(64, 64, kRed).savePng(folder.path() + "cut.png");
  // The PNG signature and header take the first 33 bytes, so the size can still be read from 60,
  // but the pixels can't. Hence the sprite below is 64 x 64 and draws nothing.
  files::write(folder.path() + "cut.png", files::read("cut.png")->substr(0, 60));
  files::write(folder.path() + "empty.png", "");
  files::write(folder.path() + "page.jpg", "<html>Not found</html>");

  for (const std::string name : {"missing.png", "empty.png", "page.jpg"}) EXPECT_EQ(textures::load(name), nullptr);
  EXPECT_EQ(textures::load(folder.path() + "cut.png"), nullptr);

  EXPECT_EQ(scene->add(Sprite::create("cut.png"))->size(), Size(64, 64));
  EXPECT_EQ(inkBounds(), Rect{});
}

TEST_F(Drawing, AShapeHasSmoothLinesOfTheirWidthWithEvenJoints) {
  screen::setDesignSize({200, 200});
  Shape* shape = scene->add(Shape::create(2));
  const Vec2 corner[] = {{10, 10}, {50, 10}, {50, 50}};
  shape->addPolyline(corner, {255, 0, 0, 128});
  // The scale is 2, so the line is 4 pixels wide and reaches 2 beyond its points: from 20 - 2 = 18
  // to 100 + 2 = 102.
  EXPECT_EQ(inkBounds(), Rect(18, 18, 84, 84));
  EXPECT_THAT(pixel(60, 18), LooksLike(Color{128, 0, 0}));
  // At the joint the half-clear colour must be laid down once; two overlapping segments would make
  // it brighter.
  EXPECT_THAT(pixel(100, 20), LooksLike(Color{128, 0, 0}));
  EXPECT_EQ(pixel(60, 60), kBlack);

  shape->clear();
  shape->addDot({100, 100}, 10, kGreen);
  shape->addRect({0, 0, 5, 10}, kBlue);
  const long dot = kSide * kSide - countPixels(kBlack) - countPixels(kBlue);
  EXPECT_EQ(countPixels(kBlue), 10 * 20);
  // The radius is 20 pixels, and the smooth rim adds about half a pixel.
  EXPECT_NEAR(dot, 3.14 * 20.5 * 20.5, 20);
  EXPECT_GT(dot - countPixels(kGreen), 80) << "pixels on the rim are only partly covered";
}

}  // namespace
