#pragma once

#include "core/views/ViewTypes.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class CustomParticleSystemQuad;

inline constexpr engine::Color colorBG{88, 73, 2, 255};

// Constructs a node and runs its `init`; null when that fails. Every view's `create` is this:
//
//   static engine::Ref<QuestView> create() { return createNode<QuestView>(); }
template <class T, class... Arguments>
engine::Ref<T> createNode(Arguments&&... arguments) {
  auto node = std::make_shared<T>(std::forward<Arguments>(arguments)...);
  return node->init() ? node : nullptr;
}

// A screen or a popup: a layer as large as the window, built once and from then on only shown and hidden by the view
// manager. A screen's own `init` calls this one first and leaves the screen invisible.
class BaseView : public engine::Layer {
 public:
  static constexpr int kTagBackground = 9;

  virtual bool init();

  virtual void Initialize();                // loads, updates, animates and shows
  virtual void Cleanup();                   // unloads and hides
  int hidings() const { return nHidings; }  // how often Cleanup has run

  // Told to the current screen when a popup opens or closes above it.
  virtual void PreparePopupOpen() {}
  virtual void PreparePopupClose() {}

  virtual void LoadDataInUI() {}
  virtual void UpdateDataInUI() {}
  virtual void AnimateUIElements() {}
  virtual void UnLoadUITasks() {}

  virtual void ClosePopup() {}  // the back key, on the popup in the slot
  virtual _viewtypes getPopupviewType() const { return kViewBase; }

  void menuCallbackBlank(engine::Node* /*sender*/) {}

  // No view of this game has background particles.
  void LoadBackgroundParticles(int) {}
  void StartBackgroundParticles() {}
  void StopBackgroundParticles() {}
  void RemoveBackgroundParticles() {}

 protected:
  // A subclass may change these two before it calls init.
  bool bAddBackground = true;
  engine::Color layerColor = colorBG;

  engine::Sprite* ptrBackground = nullptr;
  std::vector<CustomParticleSystemQuad*> lstBackgroundParticles;

 private:
  int nHidings = 0;
};
