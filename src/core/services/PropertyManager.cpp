/*
 * Stores small pieces of state as text cells in the local database, each found by an id and a
 * param. The general getters and setters pass straight through to LocalDBManager. The ad flags,
 * the consent, the popup mark and the reward serial build on them, share the row kGameRow and
 * convert their values to and from text.
 */
#include "core/services/PropertyManager.h"

#include <algorithm>
#include <cstdlib>

#include "database/LocalDBManager.h"

namespace {

constexpr char kAccepted[] = "1";

}  // namespace

bool PropertyManager::GetProperty(int id, int param, std::string& value) {
  return LocalDBManager::getInstance()->getSettingsState(value, id, param);
}

bool PropertyManager::SetProperty(int id, int param, const std::string& value) {
  return LocalDBManager::getInstance()->setSettingsState(value, id, param);
}

bool PropertyManager::GetProperties(int id, int paramA, std::string& valueA, int paramB, std::string& valueB) {
  return LocalDBManager::getInstance()->getProperties(id, paramA, valueA, paramB, valueB);
}

bool PropertyManager::SetProperties(int id, int paramA, const std::string& valueA, int paramB,
                                    const std::string& valueB) {
  return LocalDBManager::getInstance()->setProperties(id, paramA, valueA, paramB, valueB);
}

bool PropertyManager::GetAdNetworksState(AdNetworkFlags& flags) {
  std::string cell;
  // A cell that is too short is refused before anything is written, so the caller's flags keep
  // their values on false.
  if (!GetProperty(kGameRow, kAdNetworksCell, cell) || cell.size() < flags.size()) return false;

  // Reads one character per flag and ignores what follows. Anything but a digit counts as 0, so a
  // cell that begins with "1x2" gives 1, 0, 2.
  std::ranges::transform(cell.substr(0, flags.size()), flags.begin(),
                         [](char c) { return c >= '0' && c <= '9' ? c - '0' : 0; });
  return true;
}

bool PropertyManager::SetAdNetworksState(const AdNetworkFlags& flags) {
  std::string cell;
  // Each flag has to be from 0 to 9, as GetAdNetworksState reads single characters: a 12 would
  // fill two places and shift the flags after it.
  for (const int flag : flags) cell += std::to_string(flag);
  return SetProperty(kGameRow, kAdNetworksCell, cell);
}

bool PropertyManager::IsConsentAccepted() {
  std::string cell;
  // A failed read counts as not accepted.
  return GetProperty(kGameRow, kConsentCell, cell) && cell == kAccepted;
}

bool PropertyManager::SetConsentAccepted() {
  return LocalDBManager::getInstance()->storeHarmless(
      "the notice of the terms is shown again at the next start",
      [this] { return SetProperty(kGameRow, kConsentCell, kAccepted); });
}

bool PropertyManager::SetNotificationPopupShown() {
  return LocalDBManager::getInstance()->storeHarmless("nothing reads the mark of the notification popup", [this] {
    return SetProperty(kGameRow, kNotificationPopupCell, kAccepted);
  });
}

bool PropertyManager::GetLastRewardSerial(long long& serial) {
  std::string cell;
  if (!GetProperty(kGameRow, kRewardSerialCell, cell)) return false;
  // Text that doesn't start with a number gives 0, still with true as the result. Only a failed
  // read gives false, and it leaves serial untouched.
  serial = std::strtoll(cell.c_str(), nullptr, 10);
  return true;
}

bool PropertyManager::SetLastRewardSerial(long long serial) {
  return SetProperty(kGameRow, kRewardSerialCell, std::to_string(serial));
}
