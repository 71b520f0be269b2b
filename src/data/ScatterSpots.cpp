/*
 * Fills the three tables of scatter spots from included lists, at compile time.
 */
#include "data/ScatterSpots.h"

constinit const ScatterSpots kScatterSpotsMid{{
#include "data/ScatterSpotsMid.inc"
}};

constinit const ScatterSpots kScatterSpotsSD{{
#include "data/ScatterSpotsSD.inc"
}};

constinit const ScatterSpots kScatterSpotsHD{{
#include "data/ScatterSpotsHD.inc"
}};
