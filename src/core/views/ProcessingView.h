#pragma once

#include "core/views/BaseView.h"

class ProcessingView;

class ProcessingModel {
 public:
  bool ProcessEventLoop();  // true when it ran a command
};

struct ProcessingController {
  ProcessingView* view;
  ProcessingModel* model;
};

// Never shown: it only carries the timer that drains the command queue.
class ProcessingView : public BaseView {
 public:
  static engine::Ref<ProcessingView> create() { return createNode<ProcessingView>(); }
  bool init() override;

  void onProcessingloop() { model_.ProcessEventLoop(); }

 private:
  ProcessingModel model_;
  ProcessingController controller_{this, &model_};
};
