/*
 * Declares the advertising popup, built once by init() and left with a single action, the tap on
 * its tile.
 */
#pragma once

#include "core/views/TitledPopupView.h"

// Advertises the maker's other game.
class PromoPopupView : public TitledPopupView {
 public:
  static engine::Ref<PromoPopupView> create() { return createNode<PromoPopupView>(); }

  PromoPopupView() : TitledPopupView(kViewPromoPopup) {}
  bool init() override;

  void menuCallbackPromoFernSpire(engine::Node* sender);

 private:
  void addTile();
};
