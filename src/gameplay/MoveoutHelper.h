#pragma once

#include <map>

#include "core/services/Singleton.h"
#include "data/ScatterSpots.h"

// The spots on the board where "Move out" lays the pieces, for the resolution set in use. Empty until Initialize.
class MoveoutHelper : Singleton<MoveoutHelper> {
 public:
  using Locations = std::map<int, std::map<int, int>>;  // by the column, then the row of the piece's home

  static MoveoutHelper* getInstance() { return instance(); }

  void Initialize();
  void InitMSDLocs() { fillFrom(kScatterSpotsMid); }
  void InitSDLocs() { fillFrom(kScatterSpotsSD); }
  void InitHDLocs() { fillFrom(kScatterSpotsHD); }
  void InitSSDLocs() { fillFrom(kScatterSpotsSD); }

  const Locations& GetXLocsMaps() const { return mapX; }
  const Locations& GetYLocsMaps() const { return mapY; }

 private:
  friend Singleton;
  MoveoutHelper() = default;

  void fillFrom(const ScatterSpots& spots);

  Locations mapX;
  Locations mapY;
};
