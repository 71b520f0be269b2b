/*
 * Builds a popup with a title, a message and two wide buttons, each bound to a handler that closes
 * the popup and then fires its own event. The popup itself loads no game; whoever listens to the
 * event does.
 */
#include "gameplay/ChooseContinuePopupView.h"

#include "core/events/Events.h"

using namespace engine;

bool ChooseContinuePopupView::init() {
  if (!TitledPopupView::init()) return false;
  addTitle("continuegame_head");
  addMessage("continuegame_detail");

  const auto choice = [this](const char* key, auto handler) {
    return wideButton(key, std::bind_front(handler, this), 0.4f);
  };
  // The height sets both distances: with buttons 80 high, the gap between them is 40 and the
  // column's centre lies 80 below the frame's.
  const float buttonHeight = buttonSize().height;
  frame()->add(Menu::column({choice("continuegame_continue", &ChooseContinuePopupView::menuCallbackContinueGame),
                             choice("continuegame_new", &ChooseContinuePopupView::menuCallbackStartNewPuzzle)},
                            0.5f * buttonHeight),
               {.at = frameSize().centre() - Vec2{0, buttonHeight}});

  hideCloseButtonImage();
  return true;
}

void ChooseContinuePopupView::menuCallbackContinueGame(Node*) {
  ClosePopup();
  fireEvent(EventLoadExistingPuzzle());
}

void ChooseContinuePopupView::menuCallbackStartNewPuzzle(Node*) {
  ClosePopup();
  fireEvent(EventLoadNewGamePuzzle());
}
