#pragma once

#include "core/services/Resolution.h"
#include "support/abuse/Step.h"

namespace abuse {

// Plays a short random run from the first start on, then replays it `kills` times and ends each replay with SIGKILL: in
// turn somewhere in the first start, in a download, in a step that stores something, and anywhere. After each, the game
// must start, hold all it had stored and no half-written picture, and play on. Otherwise it throws a Fault.
//
// The seed fixes the run; where exactly a kill lands is up to the machine. The caller must not have started a JVM.
void playAndKill(ResolutionSet set, unsigned seed, int kills, Tally& tally);

}  // namespace abuse
