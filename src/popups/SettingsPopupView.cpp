/*
 * Lays out the settings popup and ties its two switches to the stored preferences. The switches
 * are enabled by LoadDataInUI, which reads the preferences anew and shows them, and disabled by
 * Cleanup. A flipped switch goes through the controller to the database; when the new state could
 * not be stored, both switches are set back to what the model holds. The links and the social
 * button lead to GenericUtils, to other popups or to a logout that resets the local database.
 */
#include "popups/SettingsPopupView.h"

#include "android/FirebaseEventsManager.h"
#include "core/services/AudioManager.h"
#include "core/services/GenericUtils.h"
#include "core/services/GlobalSettingManager.h"
#include "core/services/LanguageManager.h"
#include "core/views/Ui.h"
#include "core/views/ViewManager.h"
#include "database/LocalDBManager.h"
#include "online/LoginManager.h"

using namespace engine;

namespace {
constexpr const char* kButtonImage = "PlayButton.png";
constexpr float kCaptionShare = 0.4f;
}  // namespace

bool SettingsPopupView::init() {
  if (!BasePopupView::init()) return false;
  const auto [width, height] = frameSize();

  const float titleSize = 0.11f * width;
  const Label* title = frame()->add(Label::create(localized("setting_head"), ui::brown(titleSize)),
                                    {.at = Vec2{width / 2, height - titleSize}});

  const float switchHeight = Sprite::measure("Switch_bg.png").height;
  // Heights count upward from the frame's bottom. With a frame of 1000, a title of 80 and switches
  // of 60, the music row lies at 1000 - 80 - 120 = 800 and the sound row at 800 - 90 = 710, above
  // the divider at 560.
  const float firstRow = height - title->height() - 2 * switchHeight;
  ptrMusicSwitch = addSwitchRow(firstRow, "Music.png", "settings_music",
                                std::bind_front(&SettingsPopupView::valueMusicChanged, this));
  ptrSoundSwitch = addSwitchRow(firstRow - 1.5f * switchHeight, "Sound.png", "settings_sound",
                                std::bind_front(&SettingsPopupView::valueSoundChanged, this));
  enableSwitches(false);

  frame()->add(ui::divider(), {.at = frameSize().at(0.5f, 0.56f)});
  addLinks();
  makeSocialButton();
  return true;
}

Switch* SettingsPopupView::addSwitchRow(float y, const char* icon, const char* key, Switch::Handler onChanged) {
  // Both rows measure by the music icon, whatever icon they show, so that their icons and captions
  // share the same columns.
  const Size unit = Sprite::measure("Music.png");
  frame()->add(Sprite::create(icon), {.at = Vec2{unit.width, y}});
  frame()->add(Label::create(localized(key), ui::brown(0.6f * unit.height)), {.at = Vec2{3 * unit.width, y}});

  const auto toggle = ui::onOffSwitch(std::move(onChanged));
  return frame()->add(toggle, {.at = Vec2{frameSize().width - 0.8f * toggle->width(), y}});
}

void SettingsPopupView::addLinks() {
  const auto link = [this](const char* key, auto handler) {
    return ui::button(kButtonImage, {localized(key), kCaptionShare}, std::bind_front(handler, this));
  };
  const Size button = Sprite::measure(kButtonImage);
  const Size gap{button.width, 0.2f * button.height};
  frame()->add(Menu::column({link("settings_support", &SettingsPopupView::menuCallbackSupport), ui::spacer(gap),
                             link("settings_privacy", &SettingsPopupView::menuCallbackPrivacy), ui::spacer(gap),
                             link("settings_managedata", &SettingsPopupView::menuCallbackManageData)},
                            1),
               {.at = Vec2{frameSize().width / 2, 3.5f * button.height}});
}

void SettingsPopupView::makeSocialButton() {
  const auto look = Sprite::create(kButtonImage);
  const Vec2 centre = look->size().centre();
  const Label* caption =
      look->add(Label::create(localized("fb_connect_msg"), ui::white(kCaptionShare * look->height())), {.at = centre});
  const auto icon = Sprite::create("facebook_large.png");
  // With a caption 200 wide and an icon of 50, the icon's centre is 135 left of the caption's,
  // which leaves a gap of 10 between them.
  look->add(icon, {.at = centre - Vec2{caption->width() / 2 + 0.7f * icon->width(), 0}});
  // No parent holds this button, so the reference in ptrSocialButton is what keeps it alive.
  ptrSocialButton = ui::button(look, std::bind_front(&SettingsPopupView::menuCallbackFBConnect, this));
}

void SettingsPopupView::LoadDataInUI() {
  BasePopupView::LoadDataInUI();
  enableSwitches(true);
  // The model was filled when the popup was constructed, and the stored values may have changed
  // since.
  model_.LoadData();
  showStoredSwitches();
}

void SettingsPopupView::showStoredSwitches() {
  // The flag mutes the click should setOn call the change handlers. The controller then finds the
  // state already stored and writes nothing.
  bIgnoreSwitchEvents = true;
  ptrMusicSwitch->setOn(model_.getMusicEnabled());
  ptrSoundSwitch->setOn(model_.getSoundEnabled());
  bIgnoreSwitchEvents = false;
}

void SettingsPopupView::Cleanup() {
  enableSwitches(false);
  BasePopupView::Cleanup();
}

void SettingsPopupView::enableSwitches(bool enabled) {
  ptrMusicSwitch->setEnabled(enabled);
  ptrSoundSwitch->setEnabled(enabled);
}

void SettingsPopupView::valueMusicChanged(Switch* sender) {
  if (!sender) return;
  const bool stored = controller_.EnableMusic(sender->isOn());
  playSwitchClick();
  if (!stored) showStoredSwitches();
}

void SettingsPopupView::valueSoundChanged(Switch* sender) {
  if (!sender) return;
  const bool stored = controller_.EnableSound(sender->isOn());
  playSwitchClick();
  if (!stored) showStoredSwitches();
}

void SettingsPopupView::playSwitchClick() const {
  if (!bIgnoreSwitchEvents) AudioManager::getInstance()->PlayClick1();
}

void SettingsPopupView::menuCallbackSupport(Node*) { GenericUtils::getInstance()->SendSupportMail(); }

void SettingsPopupView::menuCallbackPrivacy(Node*) { GenericUtils::getInstance()->OpenPrivacyPolicy(); }

void SettingsPopupView::menuCallbackManageData(Node*) { ViewManager::GetInstance()->showPopupView(kViewOptOutPopup); }

void SettingsPopupView::menuCallbackFBConnect(Node*) {
  if (GlobalSettingManager::getInstance()->GetLoginType() != kLoginSocial) {
    ViewManager::GetInstance()->showPopupView(kViewFBConnectPopup);
    return;
  }
  ViewManager::GetInstance()->showQuestion(
      "fb_logouthead", "fb_logoutyesno", [this] { OnFBLogoutYes(); }, [this] { OnFBLogoutNo(); });
}

void SettingsPopupView::OnFBLogoutYes() {
  // Nothing is reset unless a session is open. The first-login mark is set after the database
  // reset and before the switch, so that it is in place when kViewFTUELaunch opens.
  if (!LoginManager::GetInstance()->IsLoggedIn()) return;
  LoginManager::GetInstance()->Logout();
  LocalDBManager::getInstance()->ReInitialize();
  GlobalSettingManager::getInstance()->setFirstLogin(true);
  ViewManager::GetInstance()->switchView(kViewFTUELaunch);
  ClosePopup();
  FirebaseEventsManager::LogEventOneParam("logout_success", "FB", 1);
}
