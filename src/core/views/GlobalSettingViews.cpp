// The operations of the settings store that need the scene.

#include <utility>

#include "core/services/GlobalSettingManager.h"
#include "core/services/LanguageManager.h"
#include "core/views/ToastMessageView.h"
#include "engine/graphics/Capture.h"
#include "engine/scene/Screen.h"
#include "engine/system/Log.h"

using namespace engine;

// A message is dropped while no toast view is set; only the notice that something wasn't saved is
// held for later.
void GlobalSettingManager::ShowToastMessage(const std::string& title, const std::string& message) {
  if (ptrToast) ptrToast->Show(title, message);
}

namespace {

void showNotSaved(ToastMessageView& toast) {
  toast.ShowUnlessWaiting(localized("head_notsaved"), localized("det_notsaved"));
}

}  // namespace

void GlobalSettingManager::SetSpriteToastMessage(ToastMessageView* value) {
  ptrToast = value;
  // The exchange clears the mark, so a held notice is shown once. Setting a null view leaves the
  // mark in place for the next one.
  if (ptrToast && std::exchange(bNotSavedHeld, false)) showNotSaved(*ptrToast);
}

void GlobalSettingManager::ShowNotSavedToast() {
  engine::log("The player is told that it could not be saved\n");
  if (ptrToast) return showNotSaved(*ptrToast);
  // A flag and not a count: several failures before a toast view arrives end in a single notice.
  bNotSavedHeld = true;
}

void GlobalSettingManager::EnableToastMessage(bool enable) {
  if (ptrToast) ptrToast->SetEnable(enable);
}

void GlobalSettingManager::GetScreenXYFactors(float& x, float& y) {
  // Worked out on the first call and then kept, with a zero vector meaning not yet. A window of
  // 1080 by 1920 gives 135 and 240.
  if (screenFactors == Vec2{}) screenFactors = screen::size().at(0.125f, 0.125f);
  x = screenFactors.x;
  y = screenFactors.y;
}

// At a scale of 1 by 1 the caller gets its own sprite back. Otherwise that sprite is itself moved,
// scaled and flipped in order to be drawn, and the result is a new one: 200 by 100 at half scale
// gives a texture of 100 by 50.
Ref<Sprite> GlobalSettingManager::GetScaledSpriteFromSprite(const Ref<Sprite>& sprite, Size scale) const {
  if (scale == Size{1, 1}) return sprite;

  const Vec2 extent = sprite->size().at(scale.width, scale.height);
  sprite->setPosition(extent / 2);
  sprite->setScale({scale.width, scale.height});
  sprite->setFlippedY(true);  // a canvas shows upside down
  return Sprite::create(renderToTexture(*sprite, static_cast<int>(extent.x), static_cast<int>(extent.y)));
}
