#pragma once

namespace engine::app {

// Hands the window's waiting events to the game: the left mouse button and real fingers are touches, Escape is the back
// key, minimising and restoring are background and foreground, and closing the window quits.
void dispatchEvents();

}  // namespace engine::app
