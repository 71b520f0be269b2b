#pragma once

#include <functional>

#include "core/views/BasePopupView.h"
#include "core/views/Tile.h"

// Offers a collection for coins. Fill it with SetParams, then open it through the view manager.
class PromptBuyPopupView : public BasePopupView {
 public:
  static engine::Ref<PromptBuyPopupView> create() { return createNode<PromptBuyPopupView>(); }

  PromptBuyPopupView() : BasePopupView(kViewPromptBuyPopup, kSmallFrame) {}
  bool init() override;
  void PreparePopupClose() override;

  // Without a name or a thumbnail it shows what it showed last. `onUnlock` runs after the popup has closed; the close
  // button and the back key don't run it.
  void SetParams(const std::string& name, const std::string& thumbnailPath, int cost, int puzzleCount,
                 std::function<void()> onUnlock);

  void menuCallClickYes(engine::Node* sender);
  void OnClickYes() {}
  void OnClickNo() {}

 private:
  void addCollection(float top);
  void AddImageCostData(engine::Sprite& priceTag) { offer_ = tile::addOffer(priceTag, 100, 12); }

  engine::Sprite* ptrHolder = nullptr;
  engine::Label* ptrName = nullptr;
  tile::Offer offer_{};
  engine::Node* ptrUnlockMenu = nullptr;
  std::function<void()> onUnlock_;
};
