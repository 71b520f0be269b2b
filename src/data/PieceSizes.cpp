/*
 * Fills the piece size tables of the four resolutions from included lists, at compile time.
 */
#include "data/PieceSizes.h"

constinit const PerResolution<PieceSizes> kPieceSizes{
    .mid{{
#include "data/PieceSizesMid.inc"
    }},
    .sd{{
#include "data/PieceSizesSD.inc"
    }},
    .hd{{
#include "data/PieceSizesHD.inc"
    }},
    .ssd{{
#include "data/PieceSizesSSD.inc"
    }},
};
