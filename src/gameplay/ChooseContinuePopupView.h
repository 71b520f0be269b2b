#pragma once

#include "core/views/TitledPopupView.h"

// Asks whether to continue a picture's saved game or to start anew. It closes first and then answers with an event.
class ChooseContinuePopupView : public TitledPopupView {
 public:
  static engine::Ref<ChooseContinuePopupView> create() { return createNode<ChooseContinuePopupView>(); }

  ChooseContinuePopupView() : TitledPopupView(kViewChooseContinuePopup) {}
  bool init() override;

  void menuCallbackContinueGame(engine::Node* sender);
  void menuCallbackStartNewPuzzle(engine::Node* sender);
};
