#pragma once

#include "core/events/Events.h"
#include "core/views/BaseView.h"
#include "engine/widgets/Slider.h"

enum _enumloadingState : int { kLoadingIdle = 0, kLoadingPending = 1 };

// Knows whether the start-up steps are still due: from the launch until the last of them.
class LoadingManager : Singleton<LoadingManager> {
 public:
  static LoadingManager* GetInstance() { return instance(); }

  _enumloadingState GetLoadingState() const { return nState; }
  void SetLoadingState(_enumloadingState state) { nState = state; }

 private:
  friend Singleton;
  LoadingManager() = default;

  _enumloadingState nState = kLoadingIdle;
};

// The loading screen. It runs the start-up in nine steps, one a frame, so that its bar is drawn in between. Later,
// hidden, it does a returning guest's daily tasks and resumes a login that waited for the network.
class LoadingView : public BaseView {
 public:
  static engine::Ref<LoadingView> create() { return createNode<LoadingView>(); }

  bool init() override;
  void LoadDataInUI() override;

  void OnDoDailyTasks(EventGuestPerformDailyTasks* event);
  void OnInternetAvailable(EventInternetAvailable* event);

 private:
  void OnPerformLoadingTasks();
  void PerformInitLoadingTasks();
  void scheduleNextStep();

  static void PerformInitLoadingTask1();
  static void PerformInitLoadingTask2();
  static void PerformInitLoadingTask3();
  static void PerformInitLoadingTask4();
  static void PerformInitLoadingTask5();
  static void PerformInitLoadingTask6();
  static void PerformInitLoadingTask7();
  static void PerformInitLoadingTask8();
  static void PerformInitLoadingTask9();

  static void OnTriggerDailyTasks();
  static void PerformDailyTasks();

  engine::Slider* ptrProgressBar = nullptr;
  int nStepsDone = 0;

  Subscription guestReturned_{this, &LoadingView::OnDoDailyTasks};
  Subscription networkReturned_{this, &LoadingView::OnInternetAvailable};
};
