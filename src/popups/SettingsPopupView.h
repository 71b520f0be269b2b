#pragma once

#include "core/views/BasePopupView.h"
#include "engine/widgets/Switch.h"
#include "popups/SettingsPopupModel.h"

// The switches for music and sound, and the links to support, the privacy policy and the ad opt-out.
class SettingsPopupView : public BasePopupView {
 public:
  static engine::Ref<SettingsPopupView> create() { return createNode<SettingsPopupView>(); }

  SettingsPopupView() : BasePopupView(kViewSettingsPopup) {}
  bool init() override;
  void LoadDataInUI() override;
  void Cleanup() override;

  void valueMusicChanged(engine::Switch* sender);
  void valueSoundChanged(engine::Switch* sender);
  void menuCallbackSupport(engine::Node* sender);
  void menuCallbackPrivacy(engine::Node* sender);
  void menuCallbackManageData(engine::Node* sender);

  // Connects a social-network account, or asks whether to log out of it. Its button is not on screen.
  void menuCallbackFBConnect(engine::Node* sender);
  void OnFBLogoutYes();  // starts over as a new player
  void OnFBLogoutNo() {}

 private:
  engine::Switch* addSwitchRow(float y, const char* icon, const char* key, engine::Switch::Handler onChanged);
  void addLinks();
  void makeSocialButton();
  void enableSwitches(bool enabled);
  void showStoredSwitches();
  void playSwitchClick() const;

  SettingsPopupModel model_;
  SettingsPopupController controller_{model_};
  engine::Switch* ptrMusicSwitch = nullptr;
  engine::Switch* ptrSoundSwitch = nullptr;
  engine::Ref<engine::MenuItem> ptrSocialButton;
  bool bIgnoreSwitchEvents = true;  // while the popup sets the switches itself
};
