/*
 * Has ProcessingManager run its commands every five seconds, on a timer that the view starts in
 * init and that ignores each pass's result.
 */
#include "core/views/ProcessingView.h"

#include "core/services/ProcessingManager.h"

namespace {
constexpr float kSecondsBetweenPasses = 5;
}

bool ProcessingModel::ProcessEventLoop() { return ProcessingManager::getInstance()->ProcessCommands(); }

bool ProcessingView::init() {
  if (!BaseView::init()) return false;
  every(kSecondsBetweenPasses, "commands", [this] { onProcessingloop(); });
  setVisible(false);
  return true;
}
