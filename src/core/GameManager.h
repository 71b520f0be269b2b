#pragma once

#include "core/services/Singleton.h"
#include "database/Enums.h"

// Starts the managers, in the groups that the loading screen spreads over its frames.
class GameManager : Singleton<GameManager> {
 public:
  static GameManager* getInstance() { return instance(); }

  bool InitializeStep1();  // whether the database opened
  void InitializeStep2() {}
  void InitializeStep3();
  void InitializeStep4();
  void InitializeStep5();
  void Initialize();  // all five at once

  void OnGameEnter();  // back in the foreground

  _typeOfGameMode GetGameMode() const { return nGameMode; }
  void SetGameMode(_typeOfGameMode mode) { nGameMode = mode; }

 private:
  friend Singleton;
  GameManager() = default;

  _typeOfGameMode nGameMode = kGameModeRegular;
};
