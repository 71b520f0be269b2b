/*
 * Declares the screen of one category's collections and its daily variant. A screen holds its
 * model and a controller that refers to both, so a picked category goes from the event through the
 * controller into the model, where the hooks of ThumbnailView read it. The daily screen differs in
 * its library, its rules and the locks it adds and removes.
 */
#pragma once

#include "screens/SublevelController.h"
#include "screens/ThumbnailView.h"

// The collections of one category, each with its name, its number of pictures and, until it is bought, its cost.
class SublevelView : public ThumbnailView {
 public:
  static engine::Ref<SublevelView> create() { return createNode<SublevelView>(); }

  SublevelView();
  bool init() override { return initWithBackButton({.gap = 0, .balanceBounces = false}); }

  bool CleanSublevelView();
  // Refreshes just the coins; the tiles are made when LoadDataInUI runs.
  void LoadSublevelView() { showBalance(); }
  void AddImageCostData(engine::Sprite* priceTag, const _SublevelData& collection) const;

  void menuCallbackOnSelectImage(engine::Node* tile);
  void menuCallbackOnBack(engine::Node* sender) override;
  void menuCallbackLeftNav(engine::Node*) { switchTo(model_.library.categories); }
  void menuCallbackRightNav(engine::Node*) { switchTo(kViewGame); }

 protected:
  SublevelView(const Library& library, const Kind& kind, float costSize);

  // There is no range check, so `row` must be below rowCount(). The reference lasts until the next
  // reload.
  _SublevelData& collection(int row) { return model_.getSublevelData()[row]; }
  void dressTile(engine::MenuItem& tile, int row) override;

  SublevelModel model_;

 private:
  int rowCount() override { return std::ssize(model_.getSublevelData()); }
  Source sourceOf(int row) override;
  void recordArrival(int levelId) override;
  void fillPriceTag(engine::Sprite& priceTag, int row) override { AddImageCostData(&priceTag, collection(row)); }
  void onTileTapped(engine::Node* tile) override { menuCallbackOnSelectImage(tile); }

  // Must stay below model_, whose library the controller's constructor reads.
  SublevelController controller_{*this, model_};
  float costSize_;
};

// The months of one year, locked until they begin.
class DPSublevelView : public SublevelView {
 public:
  static engine::Ref<DPSublevelView> create() { return createNode<DPSublevelView>(); }

  DPSublevelView();

 private:
  void dressTile(engine::MenuItem& tile, int row) override;
  void onCalendarChecked(EventCalendarChecked*);

  Subscription calendarChecked_{this, &DPSublevelView::onCalendarChecked};
};
