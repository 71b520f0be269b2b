#pragma once

#include "engine/scene/Node.h"

// The one scene that is on show, and the passing of frames.
namespace engine::stage {

void setScene(Ref<Node> scene);
Node* scene();  // null before the first setScene

// One frame without its drawing: moves the clock, does the work posted from other threads, delivers finished HTTP
// requests and advances every timer and action.
void advance(float seconds);

// Counts the calls of advance.
long frameNumber();

}  // namespace engine::stage
