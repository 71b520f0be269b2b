/*
 * Pairs the rows of one category with the controller that fills them and reports the picks made
 * among them. The Library value given to the model fixes which library they serve, so the same
 * classes do for categories and for years. The view owns both objects; the controller only refers
 * to them.
 */
#pragma once

#include <vector>

#include "core/events/Events.h"
#include "database/CatalogueRecords.h"
#include "screens/Library.h"

class SublevelView;

// The collections of the category that was last picked.
class SublevelModel {
 public:
  explicit SublevelModel(const Library& library) : library(library) {}

  // Without `reload` it keeps the rows it has, if any.
  bool LoadSublevels(int levelId, const std::string& categoryName, bool reload);

  // Open to change, because the arrival of a thumbnail writes the row's icon path through it. A
  // reload invalidates references to the rows.
  std::vector<_SublevelData>& getSublevelData() { return lstSublevels; }
  int GetCurrentSublevel() const { return nLevelId; }  // the category's id
  std::string getCategoryName() const { return strCategoryName; }
  std::string getCurrentSublevelBGImage() const { return backgroundOfCollection(nLevelId); }

  static std::string backgroundOfCollection(int sublevelId);

  const Library library;

 private:
  std::vector<_SublevelData> lstSublevels;
  std::string strCategoryName;
  int nLevelId = 1;
};

class SublevelController {
 public:
  SublevelController(SublevelView& view, SublevelModel& model);

  template <_typeOfGameMode Mode>
  void OnLevelChanged(LevelPicked<Mode>* event);
  void OnLoginSuccess(EventLoginSuccess*) {}

  void triggerChildlevelView(int levelId, const std::string& categoryName, int sublevelId, int bought, int cost,
                             int childCount, const std::string& name, const std::string& imagePath) const;

 private:
  SublevelView& view_;
  SublevelModel& model_;
  // Declared last, so that the references above are bound before it is set up.
  Subscription levelChanged_;
};

// The months: the same over kDailyLibrary.
using DPSublevelModel = SublevelModel;
using DPSublevelController = SublevelController;
