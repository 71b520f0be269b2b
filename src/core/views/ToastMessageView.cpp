/*
 * Shows queued notices one after another on a single repeating timer. Show and ShowUnlessWaiting
 * put a notice in the queue, and each beat either hides the panel or, if it was hidden, fills the
 * labels with the next notice. The labels double as the record of what is on show.
 */
#include "core/views/ToastMessageView.h"

#include <algorithm>

#include "core/services/Resolution.h"
#include "core/views/Ui.h"

using namespace engine;

namespace {
constexpr float kBeat = 2.5f;
constexpr char kBeatTimer[] = "notices";
constexpr int kMessageLines = 4;
constexpr PerResolution<float> kTitleLift{.mid = 0.03f, .sd = 0, .hd = 0, .ssd = 0.03f};
}  // namespace

bool ToastMessageView::init() {
  Sprite* panel = add(Sprite::create("ToastPopup.png"));
  const auto [width, height] = panel->size();

  ptrTitle = panel->add(Label::inBox("Reward!", ui::centred(ui::brown(height * 0.15f)), {width * 0.9f, height * 0.18f}),
                        {.at = panel->size().at(0.5f, 0.9f + kTitleLift.current()), .anchor = anchor::kTop, .z = 2});

  const TextStyle style = ui::white(height * 0.13f);
  ptrMessage = panel->add(Label::inBox("Share this meaning to get 5 hints free!", style,
                                       {width * 0.85f, kMessageLines * Label::lineHeight(style)}),
                          {.at = panel->size().at(0.5f, 0.63f), .anchor = anchor::kTop});

  beatFromNow();
  setVisible(false);
  return true;
}

void ToastMessageView::beatFromNow() {
  // Starting the timer over puts the next beat a full 2.5 s away, whatever was left of the old
  // one.
  cancelTimer(kBeatTimer);
  every(kBeat, kBeatTimer, [this] { onMessageProcessingloop(); });
}

void ToastMessageView::Show(const std::string& title, const std::string& message) {
  if (!title.empty() && !message.empty()) lstWaiting.push_back({title, message});
}

// A notice asked for again while it is on show stays its full time from then, so that what it tells of now is seen.
void ToastMessageView::ShowUnlessWaiting(const std::string& title, const std::string& message) {
  const Notice notice{title, message};
  // Asked again 2 s into its time, a notice stays for 4.5 s in all.
  if (isVisible() && notice == Notice{ptrTitle->text(), ptrMessage->text()}) return beatFromNow();
  if (std::ranges::find(lstWaiting, notice) == lstWaiting.end()) Show(title, message);
}

void ToastMessageView::SetEnable(bool enable) {
  // The timer runs on and the queue is kept, so the next beat after enabling shows a waiting
  // notice. One cut off here has already left the queue and does not come back.
  bEnabled = enable;
  if (!enable) setVisible(false);
}

void ToastMessageView::onMessageProcessingloop() {
  if (!bEnabled) return;
  // Hiding takes a beat of its own, which makes the pause: a notice shown at 2.5 s goes at 5 s,
  // and the next comes at 7.5 s.
  if (isVisible() || lstWaiting.empty()) return setVisible(false);

  ptrTitle->setText(lstWaiting.front().title);
  ptrMessage->setText(lstWaiting.front().message);
  lstWaiting.pop_front();
  setVisible(true);
}
