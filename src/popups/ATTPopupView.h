#pragma once

#include "core/views/TitledPopupView.h"

// Leads up to the platform's question whether ads may track the player.
class ATTPopupView : public TitledPopupView {
 public:
  static engine::Ref<ATTPopupView> create() { return createNode<ATTPopupView>(); }

  ATTPopupView() : TitledPopupView(kViewATTPopup) {}
  bool init() override;

  void menuCallbackText(engine::Node* sender);  // continue
  void menuCallbackEmail(engine::Node* sender) { menuCallbackText(sender); }
};
