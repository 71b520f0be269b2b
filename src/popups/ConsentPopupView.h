#pragma once

#include "core/views/TitledPopupView.h"

// The notice of the terms of service and the privacy policy, with links to both. Only OK accepts them; the back key
// closes it for this run.
class ConsentPopupView : public TitledPopupView {
 public:
  static engine::Ref<ConsentPopupView> create() { return createNode<ConsentPopupView>(); }

  ConsentPopupView() : TitledPopupView(kViewConsentPopup) {}
  bool init() override;

  void menuCallbackEmail(engine::Node* sender);  // OK
  void menuCallbackText(engine::Node* /*sender*/) {}

 private:
  bool onTouchBeganDerived(const engine::Touch& touch) override;
  engine::Label* addMarkup(const std::string& key, float shareOfHeight, engine::Vec2 at, engine::Vec2 anchor);

  engine::Label* ptrTerms = nullptr;
  engine::Label* ptrPrivacy = nullptr;
};
