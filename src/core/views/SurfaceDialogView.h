#pragma once

#include "core/events/Events.h"
#include "core/views/BaseView.h"

// The place for dialogs that come up by themselves a second after a login. The game has none, and never creates it.
class SurfaceDialogView : public BaseView {
 public:
  bool init() override {
    setVisible(false);
    return BaseView::init();
  }

  void OnLoginSuccess(EventLoginSuccess* event) {
    if (event) after(1, "dialogs", [this] { onProcessSurfaceDialogs(); });
  }
  void OnLoginFailure(EventLoginFailure*) {}
  void onProcessSurfaceDialogs() {}
};
