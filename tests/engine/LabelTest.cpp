/*
 * Draws labels and judges them by their pixels as well as by the sizes they report. Each test puts
 * one label in the middle of an otherwise empty scene, so the ink bounds and colour counts belong
 * to that label alone. The screen is 400 units wide unless a test changes the design size.
 */
#include "engine/scene/Label.h"

#include "Canvas.h"

using namespace engine;

namespace {

const TextStyle kPlain{.font = "fonts/arial.ttf", .size = 30};
const std::string kSentence = "Tap OK to accept our Terms of Service and Privacy Policy";

class Labels : public Canvas {
 protected:
  // The label shown before leaves the scene here, so a plain pointer to it must not be used
  // afterwards unless a Ref still holds it.
  Label* showAlone(const Ref<Label>& label) {
    scene->removeAllChildren();
    return scene->add(label, {.at = screen::size().centre()});
  }

  // Holds only for text drawn in the font and size of kPlain, since shrunken text would give too
  // few lines.
  static int lineCount(const Label& label) { return std::lround(label.textRect().height / Label::lineHeight(kPlain)); }
};

TEST_F(Labels, TextIsDrawnWhereItWasMeasuredAndFollowsChanges) {
  Label* label = showAlone(Label::create("Hg", kPlain));
  for (const std::string text : {"Hg", "Hamburg 12345 Äg", "Hg\nHamburg"}) {
    label->setText(text);
    const Rect ink = inkBounds();
    EXPECT_TRUE(label->bounds().grownBy(1).encloses(ink)) << text;
    EXPECT_NEAR(ink.width, label->width(), 5) << text;
    EXPECT_NEAR(ink.height, label->height(), 8) << text;
  }
  EXPECT_EQ(lineCount(*label), 2);
}

TEST_F(Labels, ColourBoldAndOutlineShowAndTheNodeTintsThem) {
  TextStyle style{.font = kPlain.font, .size = 80, .color = {255, 255, 0}};
  Label* label = showAlone(Label::create("Hill", style));
  // The node's colour multiplies that of the text: yellow (255,255,0) times cyan (0,255,255)
  // leaves green (0,255,0). A blue outline stays blue under the same tint.
  label->setColor({0, 255, 255});
  const long regular = countPixels(kGreen);
  EXPECT_GT(regular, 1000);

  style.bold = true;
  label->setStyle(style);
  EXPECT_GT(countPixels(kGreen), regular * 1.2);

  const Rect letters = inkBounds();
  style.outline = 4;
  style.outlineColor = kBlue;
  label->setStyle(style);
  // An outline of 4 adds 4 on the left and 4 on the right, hence 8.
  EXPECT_NEAR(inkBounds().width, letters.width + 8, 1);
  EXPECT_GT(countPixels(kBlue), 1000);
  EXPECT_GT(countPixels(kGreen), regular * 1.2);
}

TEST_F(Labels, TextIsAsSharpAsThePixelsAllowWhateverScalesIt) {
  showAlone(Label::create("Hill", {.font = kPlain.font, .size = 80}));
  const long sharp = countPixels(kWhite);

  Label* small = showAlone(Label::create("Hill", {.font = kPlain.font, .size = 20}));
  // Draws the label once at its own scale, so that the change to 4 meets letters already made for
  // size 20. The next frame stretches them; the one after, with the scale at rest, has them as
  // sharp as size 80. The order of the two counts therefore matters.
  captureScreen();
  small->setScale(4);
  EXPECT_LT(countPixels(kWhite), sharp * 0.7) << "stretched while the scale changes";
  EXPECT_EQ(countPixels(kWhite), sharp);

  // 100 units across 400 pixels magnify four times, so size 20 again covers 80 pixels.
  screen::setDesignSize({100, 100});
  showAlone(Label::create("Hill", {.font = kPlain.font, .size = 20}));
  EXPECT_EQ(countPixels(kWhite), sharp);
}

TEST_F(Labels, ABoxWrapsAlignsAndShrinksItsText) {
  const Label* roomy = showAlone(Label::inBox(kSentence, kPlain, {300, 300}));
  EXPECT_EQ(lineCount(*roomy), 3);
  EXPECT_NEAR(inkBounds().top(), roomy->bounds().top(), 8);

  // Words that can wrap, one long unbroken word and a far longer one must all fit by shrinking,
  // yet still fill over 150 of the 200 units.
  for (const std::string& text : {kSentence, std::string(25, 'W'), std::string(300, 'W')}) {
    const Label* tight = showAlone(Label::inBox(text, kPlain, {200, 50}));
    EXPECT_EQ(tight->size(), Size(200, 50));
    EXPECT_TRUE(tight->bounds().grownBy(1).encloses(inkBounds())) << text;
    EXPECT_GT(inkBounds().width, 150) << text;
  }

  for (const auto& [align, share] : {std::pair{Align::kLeft, 0.0}, {Align::kCentre, 0.5}, {Align::kRight, 1.0}}) {
    showAlone(Label::inBox("\nOO", {.font = kPlain.font, .size = 30, .align = align}, {300, 100}));
    // The 300 wide box is centred on 400, so it starts at 50. Ink 60 wide would start at 50, 170
    // or 290.
    EXPECT_NEAR(inkBounds().x, 50 + share * (300 - inkBounds().width), 2);
  }
}

TEST_F(Labels, MarkupGivesTheStyleAndWrapsWithoutShrinking) {
  const std::string font = "<font face='fonts/arial.ttf' size='30' color='#553B20'>";
  const Label* label = showAlone(Label::fromMarkup(font + kSentence + " &amp;</font>", {300, 20}));
  EXPECT_EQ(label->text(), kSentence + " &");
  // Three lines of size 30 cannot fit a height of 20, so the count shows that markup text runs
  // over its box instead of shrinking.
  EXPECT_EQ(lineCount(*label), 3);
  EXPECT_GT(countPixels({0x55, 0x3B, 0x20}), 500);
}

TEST_F(Labels, BadTextFontsAndMarkupAreHarmless) {
  // The bytes are broken UTF-8: one that is never valid, a lead byte without its follower, a
  // sequence cut short and stray continuation bytes. Whatever can be drawn must still appear.
  for (const Ref<Label>& label :
       {Label::create("a\xFF\xC3(\xE2\x82", kPlain), Label::inBox("\x80\x80 \xF0", kPlain, {3, 0}),
        Label::create(std::string(3000, 'm'), kPlain)}) {
    showAlone(label);
    EXPECT_GT(inkBounds().width, 0);
  }
  // Here nothing can be drawn, and an empty Rect is what inkBounds gives for a blank screen.
  for (const Ref<Label>& label : {Label::create("", kPlain), Label::create(" \n", kPlain), Label::create("a", {}),
                                  Label::inBox("a", {.font = "missing.ttf", .size = 30}, {50, 50}),
                                  Label::fromMarkup("<font size='x", {50, 50})}) {
    showAlone(label);
    EXPECT_EQ(inkBounds(), Rect{});
  }
}

}  // namespace
