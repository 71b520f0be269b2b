package com.morvantic.FirebaseEvents;

import com.morvantic.host.DataFolder;

/** Analytics that never leave the machine: a line in the data folder for each event, after its time in seconds. */
public final class FirebaseEventsHandler {
  public boolean Init(String playerId) {
    record("Init", playerId);
    return true;
  }

  public void LogScreenName(String screen) {
    record("LogScreenName", screen);
  }

  public void LogBeforeLogin(String kind, String networkAnswer) {
    record("LogBeforeLogin", kind, networkAnswer);
  }

  public void LogLoginSuccess(String kind) {
    record("LogLoginSuccess", kind);
  }

  public void LogLoginFailed(String kind) {
    record("LogLoginFailed", kind);
  }

  public void LogLoginChanged(String oldKind, String oldId, String newKind, String newId) {
    record("LogLoginChanged", oldKind, oldId, newKind, newId);
  }

  public void LogTutorialBegin() {
    record("LogTutorialBegin");
  }

  public void LogTutorialEnd() {
    record("LogTutorialEnd");
  }

  public void LogLevelBegin(String name, int flag) {
    record("LogLevelBegin", name, flag);
  }

  public void LogLevelEnd(String name, int flag) {
    record("LogLevelEnd", name, flag);
  }

  public void LogEarnedIAP(String source, String item, int amount, int extra) {
    record("LogEarnedIAP", source, item, amount, extra);
  }

  public void LogSpendIAP(String item, String purpose, int amount, int id, int extra) {
    record("LogSpendIAP", item, purpose, amount, id, extra);
  }

  public void LogEventOneParam(String event, String parameter, int value) {
    record("LogEventOneParam", event, parameter, value);
  }

  public void LogEventTwoParam(String event, String first, String second, int firstValue, int secondValue) {
    record("LogEventTwoParam", event, first, second, firstValue, secondValue);
  }

  private static void record(Object... fields) {
    DataFolder.append("analytics.txt", System.currentTimeMillis() / 1000 + " " + DataFolder.line(fields));
  }
}
