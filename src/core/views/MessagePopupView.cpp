/*
 * Builds the title, the message and the Yes/No row once, then refills them for each message. A
 * tapped button goes through closeAndRun, which closes the popup and then runs the stored answer.
 * The short SetParams hides the row and the long one shows it again.
 */
#include "core/views/MessagePopupView.h"

#include "core/services/LanguageManager.h"
#include "core/services/Resolution.h"
#include "core/views/Ui.h"

using namespace engine;

namespace {

struct Layout {
  float fontSize;      // of the frame's height
  float messageDrop;   // below the title, in title heights
  float buttonsRaise;  // above the frame's bottom, in button heights
};
constexpr Layout kUpright{0.06f, 3.5f, 3.5f};
constexpr PerResolution<Layout> kLayout{.mid = kUpright, .sd = kUpright, .hd = {0.1f, 3.0f, 1.5f}, .ssd = kUpright};
constexpr int kMessageLines = 5;

}  // namespace

bool MessagePopupView::init() {
  if (!BasePopupView::init()) return false;
  addTexts();
  addButtons();
  return true;
}

void MessagePopupView::addTexts() {
  const auto [width, height] = frameSize();
  const Layout& layout = kLayout.current();

  ptrTitle = frame()->add(Label::create(localized("optout_head"), ui::brown(width * 0.09f)));
  // Heights are counted in title heights from the frame's top: the title sits 1.5 down, and with a
  // messageDrop of 3.5 the message sits 5 down.
  const Vec2 title{width / 2, height - 1.5f * ptrTitle->height()};
  ptrTitle->setPosition(title);

  const TextStyle style = ui::brown(height * layout.fontSize);
  // The box gets its five-line size here; SetParams changes the text alone.
  ptrMessage = frame()->add(Label::inBox("Test", style, {width * 0.8f, kMessageLines * Label::lineHeight(style)}),
                            {.at = title - Vec2{0, layout.messageDrop * ptrTitle->height()}});
}

void MessagePopupView::addButtons() {
  const auto button = [this](const char* key, auto handler) {
    // Binding `this` leaves the sender as the one argument for the menu to pass. The items hang in
    // the popup's own frame.
    return ui::button("RoundButtonSmall.png", {.text = localized(key), .bold = true}, std::bind_front(handler, this));
  };
  const auto yes = button("option_yes", &MessagePopupView::menuCallClickYes);
  const auto no = button("option_no", &MessagePopupView::menuCallbackClickNo);

  const float width = frameSize().width;
  // The spacer keeps a tenth of the frame's width between the two buttons.
  ptrYesNoMenu = frame()->add(Menu::row({yes, ui::spacer({width / 10, 0}), no}),
                              {.at = Vec2{width / 2, kLayout.current().buttonsRaise * yes->height()}});
}

void MessagePopupView::SetParams(const std::string& title, const std::string& message, bool showClose) {
  if (!title.empty()) ptrTitle->setText(title);
  if (!message.empty()) ptrMessage->setText(message);
  showCloseButton(showClose);
  // A plain message has nothing to answer, so the row that an earlier question may have shown goes
  // away.
  ptrYesNoMenu->setVisible(false);
}

void MessagePopupView::SetParams(const std::string& title, const std::string& message, bool showClose, Answer onYes,
                                 Answer onNo) {
  SetParams(title, message, showClose);
  // Has to follow the short form, which has just hidden the row.
  ptrYesNoMenu->setVisible(true);
  onYes_ = std::move(onYes);
  onNo_ = std::move(onNo);
}

void MessagePopupView::PreparePopupClose() {
  // Emptied directly, because SetParams takes an empty text to mean that the old one stays. The
  // call after these lines then brings back the close button and hides the row.
  ptrTitle->setText("");
  ptrMessage->setText("");
  SetParams("", "", true);
  onYes_ = onNo_ = nullptr;
}

// The answer is a copy, because it may fill the popup anew.
void MessagePopupView::closeAndRun(Answer answer) {
  ClosePopup();
  if (answer) answer();
}
