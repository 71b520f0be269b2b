#pragma once

#include <string_view>

// Hands analytics events to the Java side. Those logged before `Init`, or without a binding, are dropped.
class FirebaseEventsManager {
 public:
  using Text = std::string_view;

  static bool Init(Text playerId);

  static void LogScreenName(Text screen);

  static void LogBeforeLogin(Text loginKind, Text networkAnswer);
  static void LogLoginSuccess(Text loginKind);
  static void LogLoginFailed(Text loginKind);
  static void LogLoginChanged(Text oldKind, Text oldId, Text newKind, Text newId);

  static void LogTutorialBegin();
  static void LogTutorialEnd();

  // A level that is played `again` is reported with "_again" after its name.
  static void LogLevelBegin(Text name, bool again, bool flag);
  static void LogLevelEnd(Text name, bool again, bool flag);

  static void LogEarnedIAP(Text source, Text item, int amount, int extra);
  static void LogSpendIAP(Text item, Text purpose, int amount, int id, int extra);

  static void LogEventOneParam(Text event, Text parameter, int value);
  static void LogEventTwoParam(Text event, Text firstParameter, Text secondParameter, int firstValue, int secondValue);
};
