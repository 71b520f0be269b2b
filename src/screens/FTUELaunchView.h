#pragma once

#include "core/views/BaseView.h"
#include "screens/FTUELaunchController.h"

class FTUELaunchModel {
 public:
  bool getLevelNameImageData(std::string& /*name*/, std::string& /*image*/) const { return false; }
  std::string getCurrentSublevelBGImage(int& sublevelId) const;
};

// The first-launch screen has no content: it carries the controller through which every login completes.
class FTUELaunchView : public BaseView {
 public:
  static engine::Ref<FTUELaunchView> create() { return createNode<FTUELaunchView>(); }
  bool init() override;

  FTUELaunchController& controller() { return controller_; }

 private:
  FTUELaunchModel model_;
  FTUELaunchController controller_{this, &model_};
};
