#pragma once

#include <vector>

#include "core/events/Events.h"
#include "database/CatalogueRecords.h"
#include "screens/Library.h"

// The categories of one library.
class LevelModel {
 public:
  explicit LevelModel(const Library& library) : library(library) { LoadData(); }

  void LoadData();
  const std::vector<_LevelData>& getLevelData() const { return lstLevels; }
  void getCurrentSublevelBGImage(std::string& image) const;
  void OnFBUpdatesAvailable(EventFBLoginUpdatesAvailable*) { LoadData(); }

  const Library library;

 private:
  std::vector<_LevelData> lstLevels;
  Subscription serverDataStored_{this, &LevelModel::OnFBUpdatesAvailable};
};

class LevelController {
 public:
  explicit LevelController(const LevelModel& model) : model_(model) {}

  void triggerSublevelView(int levelId, const std::string& name) const;
  void OnLoginSuccess(EventLoginSuccess*) {}
  void MoveToNextGameLevel() {}

 private:
  const LevelModel& model_;
};

// The years: the same over kDailyLibrary.
using DPLevelModel = LevelModel;
using DPLevelController = LevelController;

// Opens the collections of a category, or the months of a year.
void openCategory(const Library& library, int levelId, const std::string& name);
