/*
 * Answers what depends on the resolution flags, and holds the platform setters, the release of the
 * puzzle textures and the grid snapshot. The flags must be set before the scale getters or
 * SetImageResPath are called, because both choose by them at that moment.
 */
#include "core/services/GlobalSettingManager.h"

#include "core/services/Resolution.h"
#include "engine/system/Files.h"

namespace {

void readScale(const GlobalSettingManager& settings, const PerResolution<float>& table, float& x, float& y) {
  // The flags are tested here because currentResolutionSet also answers kMid when none is set,
  // which can't be told from a real choice.
  if (settings.IsMidRes() || settings.IsHDRes() || settings.IsSDRes() || settings.IsSSDRes()) x = y = table.current();
}

}  // namespace

ResolutionSet currentResolutionSet() {
  const auto* settings = GlobalSettingManager::getInstance();
  // The order decides when several flags are set: mid and HD together give kMid.
  if (settings->IsMidRes()) return ResolutionSet::kMid;
  if (settings->IsHDRes()) return ResolutionSet::kHD;
  if (settings->IsSDRes()) return ResolutionSet::kSD;
  return settings->IsSSDRes() ? ResolutionSet::kSSD : ResolutionSet::kMid;
}

void GlobalSettingManager::SetAndroid() {
  bAndroid = true;
  nOsType = kOSAndroid;
}

void GlobalSettingManager::SetIOS() {
  bIOS = true;
  nOsType = kOSiOS;
}

void GlobalSettingManager::SetImageResPath() {
  // SD and SSD share one folder. With none of the four flags set, the path stays as it was.
  if (bSDRes || bSSDRes) {
    strImageResPath = "/ssd";
  } else if (bMidRes) {
    strImageResPath = "/msd";
  } else if (bHDRes) {
    strImageResPath = "/hd";
  }
}

void GlobalSettingManager::GetBGScaleRes(float& x, float& y) const {
  readScale(*this, {.mid = 1.2f, .sd = 1.2f, .hd = 2.7f, .ssd = 1.2f}, x, y);
}

void GlobalSettingManager::GetBadgeScaleRes(float& x, float& y) const {
  readScale(*this, {.mid = 1.2f, .sd = 1.1f, .hd = 2.2f, .ssd = 1.0f}, x, y);
}

void GlobalSettingManager::GetBGImageScaleFactor(float& x, float& y) const {
  readScale(*this, {.mid = 1.0f, .sd = 1.8f, .hd = 2.4f, .ssd = 1.8f}, x, y);
}

void GlobalSettingManager::GetBadgeViewScaleRes(float& x, float& y) const {
  // Half of what GetBadgeScaleRes gives in each set, for example 1.1 against 2.2 in HD.
  readScale(*this, {.mid = 0.6f, .sd = 0.55f, .hd = 1.1f, .ssd = 0.5f}, x, y);
}

void GlobalSettingManager::PerformPuzzleColorMapCleanup() {
  // The size also marks that there is something to release. Textures put into the map while it is
  // below 1 stay there, so SetCurrentPuzzleMapSize has to come before this call.
  if (nPieceMapSize < 1) return;
  textureMap.clear();
  nPieceMapSize = 0;
}

void GlobalSettingManager::GetLatestGameGridSnapSublevel(int& firstId, int& secondId, bool& flag) const {
  firstId = snapshot.firstId;
  secondId = snapshot.secondId;
  flag = snapshot.flag;
}

void GlobalSettingManager::SetLatestGameGridSnap(const std::string& name, int firstId, int secondId, bool flag) {
  snapshot = {name, firstId, secondId, flag};
}

bool GlobalSettingManager::IsPathPresent(const std::string& folder) const { return engine::files::isFolder(folder); }
