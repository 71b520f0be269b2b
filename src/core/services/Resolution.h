#pragma once

// The four sets of interface images. One is chosen at launch from the screen's aspect ratio.
enum class ResolutionSet { kMid, kSD, kHD, kSSD };

ResolutionSet currentResolutionSet();

// A value that differs by resolution set.
//
//   constexpr PerResolution<float> kTrayHeight{.mid = 0.15f, .sd = 0.125f, .hd = 0.12f, .ssd = 0.125f};
template <class T>
struct PerResolution {
  T mid, sd, hd, ssd;

  constexpr const T& at(ResolutionSet set) const {
    using enum ResolutionSet;
    return set == kMid ? mid : set == kSD ? sd : set == kHD ? hd : ssd;
  }
  const T& current() const { return at(currentResolutionSet()); }
};
