#pragma once

#include <vector>

#include "core/events/Events.h"
#include "database/CatalogueRecords.h"
#include "screens/Library.h"

class ChildlevelView;

// The collection that was last picked: its pictures, the way back to its category, and what the buy prompt shows.
class ChildlevelModel {
 public:
  explicit ChildlevelModel(const Library& library) : library(library) {}

  bool LoadChildlevels(int levelId, const std::string& categoryName, int sublevelId, int bought, int cost,
                       int childCount, const std::string& collectionName, const std::string& imagePath);
  bool reloadPictures();
  // Takes the bought mark from the file, and keeps the one it has when the file cannot be read. True when bought.
  bool reloadBought();

  std::vector<_ChildlevelData>& getChildlevelData() { return lstChildlevels; }
  int GetLevel() const { return collection_.levelId; }
  std::string GetCatName() const { return collection_.categoryName; }
  int GetCurrentSublevel() const { return collection_.id; }
  std::string getSubCategoryName() const { return collection_.name; }
  int GetBoughtSublevel() const { return collection_.bought; }
  void setBoughtSublevel() { collection_.bought = 1; }
  int GetCost() const { return collection_.cost; }
  int GetPuzzleCount() const { return collection_.puzzleCount; }
  std::string getImagePath() const { return collection_.imagePath; }
  std::string getCurrentSublevelBGImage() const;

  const Library library;

 private:
  struct Collection {
    int levelId = 0;
    std::string categoryName;
    int id = 1;
    int bought = 0;
    int cost = 0;
    int puzzleCount = 0;
    std::string name;
    std::string imagePath;
  };

  Collection collection_;
  std::vector<_ChildlevelData> lstChildlevels;
};

class ChildlevelController {
 public:
  ChildlevelController(ChildlevelView& view, ChildlevelModel& model);

  template <_typeOfGameMode Mode>
  void OnSubLevelChanged(SublevelPicked<Mode>* event);
  void OnLoginSuccess(EventLoginSuccess*) {}

  void triggerGameOptionsView(int sublevelId, int childlevelId, const std::string& icon,
                              const std::string& imageUrl) const;

 private:
  ChildlevelView& view_;
  ChildlevelModel& model_;
  Subscription sublevelChanged_;
};

// The days: the same over kDailyLibrary.
using DPChildlevelModel = ChildlevelModel;
using DPChildlevelController = ChildlevelController;
