#pragma once

#include <deque>

#include "core/views/BaseView.h"
#include "engine/scene/Label.h"

// A short notice over whatever is on screen; it takes no touches. Notices wait their turn: each shows for 2.5 s, and a
// pause of 2.5 s follows. Everyone reaches it through GlobalSettingManager::ShowToastMessage.
class ToastMessageView : public engine::Sprite {
 public:
  static engine::Ref<ToastMessageView> create() { return createNode<ToastMessageView>(); }
  bool init();

  void Show(const std::string& title, const std::string& message);  // dropped when either is empty
  // The same, but dropped while that notice is waiting; while it is on show, it stays its full time from now.
  void ShowUnlessWaiting(const std::string& title, const std::string& message);

  // Disabling ends the notice on show and holds back the others.
  void SetEnable(bool enable);

  void onMessageProcessingloop();

 private:
  struct Notice {
    std::string title;
    std::string message;
    bool operator==(const Notice&) const = default;
  };

  void beatFromNow();

  engine::Label* ptrTitle = nullptr;
  engine::Label* ptrMessage = nullptr;
  bool bEnabled = true;
  std::deque<Notice> lstWaiting;
};
