#pragma once

#include "core/views/TitledPopupView.h"

// Asks the player to rate the game. Only accepting makes the prompt final.
class RatingPopupView : public TitledPopupView {
 public:
  static engine::Ref<RatingPopupView> create() { return createNode<RatingPopupView>(); }

  RatingPopupView() : TitledPopupView(kViewRatingPopup) {}
  bool init() override;

  void menuCallbackEmail(engine::Node* sender);  // later
  void menuCallbackText(engine::Node* sender);   // accept

 private:
  static void addStars(engine::Sprite& banner);
};
