#pragma once

// A provider of the banner under the board.
class IBannerAd {
 public:
  virtual ~IBannerAd() = default;

  virtual void Initialize() = 0;
  virtual bool IsAvailable() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};
