#pragma once

#include "core/services/Resolution.h"
#include "engine/app/Application.h"

// A frame whose width over its height is at least this gets the HD, the SD and the mid set. All narrower ones get the
// SSD set, which is drawn for the last ratio.
inline constexpr float scrAspectHd = 0.69f;
inline constexpr float scrAspectAndHd = 0.60f;
inline constexpr float scrAspectMsd = 0.56f;
inline constexpr float scrAspectSsd = 0.46f;

inline constexpr PerResolution<engine::Size> kDesignSize{
    .mid = {640, 1136}, .sd = {1200, 1920}, .hd = {1536, 2048}, .ssd = {1125, 2436}};

ResolutionSet resolutionSetFor(engine::Size frame);

// The game as the engine sees it. The launch opens the window and puts up the loading screen, which does the rest.
class GameApplication : public engine::Application {
 public:
  ~GameApplication() override;

  engine::window::Attributes contextAttributes() const override { return {.depthBits = 24, .stencilBits = 8}; }
  bool onLaunch() override;  // false when no window can be opened
  void onBackground() override;
  void onForeground() override;

  // Chooses the resolution set for this frame, and with it the design size and the image folders.
  static void StartAssetLoading(engine::Size frame);
};
