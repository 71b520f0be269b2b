/*
 * Runs a stored callback through a timed action on a node that the scene keeps until it has fired.
 */
#include "core/views/CallbackDelayed.h"

#include "engine/scene/Stage.h"

using namespace engine;

Ref<CallbackDelayed> CallbackDelayed::create() { return std::make_shared<CallbackDelayed>(); }

void CallbackDelayed::Start(Callback callback, std::string text, bool flag) {
  callback_ = std::move(callback);
  strText = std::move(text);
  bFlag = flag;
  // With no scene to hold the node, the callback isn't run at all.
  if (!stage::scene()) return;

  stage::scene()->adopt(*this);
  run(act::sequence({act::delay(0.5f), act::call([this] { ExecuteCallback(); })}));
}

void CallbackDelayed::ExecuteCallback() {
  if (callback_) callback_(strText, bFlag);
  // Comes last, because the scene may hold the only reference to this node.
  removeFromParent();
}
