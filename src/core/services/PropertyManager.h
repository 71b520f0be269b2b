#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/services/Singleton.h"

// The text cells of the database's Settings table, addressed by row id and parameter number. Every operation answers
// whether its statement ran; reading a row that isn't there succeeds and leaves the text as it was.
class PropertyManager : Singleton<PropertyManager> {
 public:
  static constexpr int kGameRow = 1;
  // Cell 4 holds "1" once the notice of the terms has been accepted, and is empty until then. Cell 5 holds the serial
  // of the last queued reward that was credited, and is empty before the first.
  enum GameCell {
    kAdNetworksCell = 1,
    kRatingCell = 2,
    kNotificationPopupCell = 3,
    kConsentCell = 4,
    kRewardSerialCell = 5
  };

  using AdNetworkFlags = std::array<std::int8_t, 10>;

  static PropertyManager* getInstance() { return instance(); }

  bool GetProperty(int id, int param, std::string& value);
  bool SetProperty(int id, int param, const std::string& value);
  bool GetProperties(int id, int paramA, std::string& valueA, int paramB, std::string& valueB);
  bool SetProperties(int id, int paramA, const std::string& valueA, int paramB, const std::string& valueB);

  // One digit for each flag. A cell that is too short gives false and leaves the flags alone.
  bool GetAdNetworksState(AdNetworkFlags& flags);
  bool SetAdNetworksState(const AdNetworkFlags& flags);

  // A cell that can't be read counts as not accepted, so the notice is shown rather than skipped. Losing the mark only
  // shows the notice again, so its failure is logged and not told; the same holds for the notification popup's mark.
  bool IsConsentAccepted();
  bool SetConsentAccepted();
  bool SetNotificationPopupShown();

  // False, with `serial` as it was, when the cell cannot be read; an empty cell reads as 0.
  bool GetLastRewardSerial(long long& serial);
  bool SetLastRewardSerial(long long serial);

 private:
  friend Singleton;
  PropertyManager() = default;
};
