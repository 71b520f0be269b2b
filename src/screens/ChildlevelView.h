#pragma once

#include "screens/ChildlevelController.h"
#include "screens/ThumbnailView.h"

// The pictures of one collection with the stars won on them. Until the collection is bought each carries a lock badge,
// and a tap opens the buy prompt instead of the picture.
class ChildlevelView : public ThumbnailView {
 public:
  static engine::Ref<ChildlevelView> create() { return createNode<ChildlevelView>(); }

  ChildlevelView();
  bool init() override { return initWithBackButton(); }

  void UnLoadUITasks() override;  // also withdraws the buy prompt

  bool CleanChildlevelView();
  bool LoadChildlevelView();  // shows the balance; always false
  void AddImagePlayRatingData(engine::Sprite& priceTag, const _ChildlevelData& picture) const;
  void AddImageLock(engine::Sprite& priceTag) const;

  void menuCallbackOnSelectChildLevel(engine::Node* tile);
  void menuCallbackOnBack(engine::Node* sender) override;
  void menuCallbackLeftNav(engine::Node*) { switchTo(model_.library.categories); }
  void menuCallbackRightNav(engine::Node*) { switchTo(kViewGame); }

  // Buying. A collection is charged once, and only if it can be stored as bought; one that the file holds as bought,
  // whatever this screen was told, is never charged or offered.
  void ClickBuySublevel();
  void PerformUnlockingOperations();  // the lock badges burst one after the other
  static void onShowUnlockExp(engine::Node* priceTag);
  static void onHideLock(engine::Node* priceTag);

 protected:
  ChildlevelView(const Library& library, const Kind& kind) : ThumbnailView(kind), model_(library) {}

  _ChildlevelData& picture(int row) { return model_.getChildlevelData()[row]; }
  std::vector<engine::Node*> lockedPriceTags() const;

  ChildlevelModel model_;

 private:
  int rowCount() override { return std::ssize(model_.getChildlevelData()); }
  Source sourceOf(int row) override;
  void recordArrival(int sublevelId) override;
  void fillPriceTag(engine::Sprite& priceTag, int row) override;
  void onTileTapped(engine::Node* tile) override { menuCallbackOnSelectChildLevel(tile); }

  virtual bool isForSale() const { return !model_.GetBoughtSublevel(); }
  virtual void celebratePurchase();
  void offerCollection();
  bool followBoughtMark();  // true when bought
  bool payForCollection();

  ChildlevelController controller_{*this, model_};
};

// The days of one month, each with its date, and locked until it has come. A month is never for sale.
class DPChildlevelView : public ChildlevelView {
 public:
  static engine::Ref<DPChildlevelView> create() { return createNode<DPChildlevelView>(); }

  DPChildlevelView();
  void UpdateDataInUI() override;  // removes every lock badge

 private:
  void dressTile(engine::MenuItem& tile, int row) override;
  bool isForSale() const override { return false; }
  void celebratePurchase() override;
  void onCalendarChecked(EventCalendarChecked*);

  Subscription calendarChecked_{this, &DPChildlevelView::onCalendarChecked};
};
