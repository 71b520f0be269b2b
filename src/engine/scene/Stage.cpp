#include "engine/scene/Stage.h"

#include "engine/net/Http.h"
#include "engine/system/Clock.h"
#include "engine/system/MainThread.h"

namespace engine::stage {
namespace {

// Never destroyed: its textures must not outlive the graphics context by being released at exit.
Ref<Node>& currentScene() {
  static auto* scene = new Ref<Node>;
  return *scene;
}

long frames = 0;

}  // namespace

void setScene(Ref<Node> scene) { currentScene() = std::move(scene); }
Node* scene() { return currentScene().get(); }

void advance(float seconds) {
  ++frames;
  clock::advance(seconds);
  mainThread::runPosted();
  http::poll();
  if (const Ref<Node> root = currentScene()) root->advanceTree(seconds);
}

long frameNumber() { return frames; }

}  // namespace engine::stage
