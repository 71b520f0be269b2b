/*
 * Offers the calls for reporting, with empty bodies: they return at once, start no request and
 * keep nothing of their arguments. Callers must not wait for a reply.
 */
#pragma once

#include <string>

#include "core/services/IRequestCallBack.h"
#include "core/services/Singleton.h"
#include "database/CommandRecords.h"

// Where the game would report to its server. Nothing is sent.

class SendServerCommands : public IRequestCallBack, Singleton<SendServerCommands> {
 public:
  // Singleton is a private base, so callers outside reach the object through this method.
  static SendServerCommands* getInstance() { return instance(); }

  void SendMarkUserCommand(const _UserGlobalCommand&) {}
  void SetUserIAPData() {}
  void Callback(BaseNetworkOp*, const void*) override {}

 private:
  // Lets Singleton use the private constructor.
  friend Singleton;
  SendServerCommands() = default;
};

class SendIAPGrantActivityData : public IRequestCallBack, Singleton<SendIAPGrantActivityData> {
 public:
  static SendIAPGrantActivityData* getInstance() { return instance(); }

  void SendAdGrantData(const std::string&, const std::string&, const std::string&, const std::string&) {}
  void SetUserIAPData() {}
  void SendUserReferGrantData() {}
  void GetSettingsFromServer() {}
  void Callback(BaseNetworkOp*, const void*) override {}

 private:
  friend Singleton;
  SendIAPGrantActivityData() = default;
};
