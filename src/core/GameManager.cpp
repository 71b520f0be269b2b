/*
 * Starts the managers in five ordered groups and passes a return to the foreground on to the login
 * manager. The network manager and the database come first, ahead of the economy, language and
 * daily managers.
 */
#include "core/GameManager.h"

#include "android/LocalNotificationManager.h"
#include "android/PNotificationManager.h"
#include "core/services/AudioManager.h"
#include "core/services/LanguageManager.h"
#include "database/LocalDBManager.h"
#include "economy/DailyPuzzleManager.h"
#include "economy/EconomyManager.h"
#include "online/CommandsManagers.h"
#include "online/LoginManager.h"
#include "online/NetworkManager.h"

// Only the database's result is returned. The start of the network manager has no say in it.
bool GameManager::InitializeStep1() {
  NetworkManager::getInstance()->Initialize();
  return LocalDBManager::getInstance()->Initialize();
}

void GameManager::InitializeStep3() {
  EconomyManager::getInstance()->Initialize();
  AudioManager::getInstance()->Initialize();
}

void GameManager::InitializeStep4() {
  LanguageManager::getInstance()->Initialize();
  PNotificationManager::getInstance()->Initialize();
}

void GameManager::InitializeStep5() {
  DailyPuzzleManager::getInstance()->Initialize();
  GlobalCommandsManager::getInstance()->Initialize();
  LocalNotificationManager::getInstance()->Initialize();
}

// Runs every group within one call. The result of the first is dropped, so the other four run even
// when the database did not open.
void GameManager::Initialize() {
  InitializeStep1();
  InitializeStep2();
  InitializeStep3();
  InitializeStep4();
  InitializeStep5();
}

void GameManager::OnGameEnter() { LoginManager::GetInstance()->OnGameEnter(); }
