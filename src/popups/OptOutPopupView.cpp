/*
 * Shows a page of fixed small print under a title and a subtitle. Text sizes follow the frame's
 * width, and the paragraphs are placed by counting lines from a table, so a longer translation
 * needs its numbers there changed.
 */
#include "popups/OptOutPopupView.h"

#include "core/services/LanguageManager.h"
#include "core/views/Ui.h"

using namespace engine;

namespace {

constexpr std::uint8_t kSmallPrintOpacity = 200;  // any paler and it is hard to read on the cream frame

struct Paragraph {
  // The height of the text's box, in lines, is given apart from the step to the next paragraph's
  // top, so the gap can differ from one to the next.
  const char* key;
  float lines;
  float linesToNext;
};
// Added up, the steps put the tops at 0, 3.5, 9, 20.5 and 24.5 lines below the first. The last
// step is 0 because nothing follows.
constexpr Paragraph kParagraphs[] = {
    {"optout_internet_adv_msg1", 3, 3.5f},   {"optout_internet_adv_msg2_android", 5, 5.5f},
    {"optout_internet_adv_msg3", 12, 11.5f}, {"optout_internet_adv_msg4", 4, 4},
    {"optout_internet_adv_msg5", 5, 0},
};

}  // namespace

bool OptOutPopupView::init() {
  if (!BasePopupView::init()) return false;
  const auto [width, height] = frameSize();

  const auto title = Label::create(localized("optout_head"), ui::brown(0.08f * width));
  const float step = 0.8f * title->height();
  frame()->add(title, {.at = Vec2{width / 2, height - step}});

  Label* subtitle = frame()->add(Label::create(localized("optout_internet_adv"), ui::brown(0.05f * width)),
                                 {.at = Vec2{0.05f * width, height - 2 * step}, .anchor = anchor::kLeft});
  subtitle->setOpacity(kSmallPrintOpacity);

  addParagraphs(subtitle->position() - Vec2{0, subtitle->height()});
  return true;
}

void OptOutPopupView::addParagraphs(Vec2 topLeft) {
  const float fontSize = 0.04f * frameSize().width;
  const float line = Label::lineHeight(ui::brown(fontSize));
  for (const auto& [key, lines, linesToNext] : kParagraphs) {
    // The box is 0.9 of the frame's width and starts at 0.05, which leaves equal margins on both
    // sides.
    AddOptOutText(key, fontSize, {0.9f * frameSize().width, lines * line}, topLeft);
    topLeft.y -= linesToNext * line;
  }
}

void OptOutPopupView::AddOptOutText(const std::string& key, float fontSize, Size box, Vec2 topLeft) {
  frame()
      ->add(Label::inBox(localized(key), ui::brown(fontSize), box), {.at = topLeft, .anchor = anchor::kTopLeft})
      ->setOpacity(kSmallPrintOpacity);
}
