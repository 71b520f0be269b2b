#pragma once

#include <functional>

#include "engine/scene/Node.h"

// The way of fingers and keys into the scene. The window feeds it, and so do the tests.
namespace engine::input {

enum class Key { kBack, kOther };

// Positions are pixels from the top left of the frame.
void touchDown(int finger, Vec2 pixel);
void touchMove(int finger, Vec2 pixel);
void touchUp(int finger, Vec2 pixel);
void cancelAllTouches();

// End a touch now for every node that claimed it, even from inside one of its own moves. What the finger does
// afterwards goes unheard.
void endTouch(const Touch& touch);
void cancelTouch(int finger);

void keyDown(Key key);
void keyUp(Key key);
void addKeyReleaseListener(std::function<void(Key)> listener);

}  // namespace engine::input
