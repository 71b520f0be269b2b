/*
 * Forwards analytics events to a Java handler through one JavaBridge. Init binds it with the
 * player's id, and each logging method then names its Java counterpart and passes its arguments on
 * by position. Apart from the level events, which share a helper that adapts their values,
 * arguments go through unchanged.
 */
#include "android/FirebaseEventsManager.h"

#include "android/JavaBridge.h"

namespace {

// Names and signatures are plain text that the C++ compiler does not check. A changed parameter
// must be changed here, in the call below and in the Java method together. LogSpendIAP, for
// instance, has two strings and then III for its three integers.
JavaBridge bridge({
    .classPath = "com/morvantic/FirebaseEvents/FirebaseEventsHandler",
    .methods = {{"LogScreenName", "(Ljava/lang/String;)V"},
                {"LogBeforeLogin", "(Ljava/lang/String;Ljava/lang/String;)V"},
                {"LogLoginSuccess", "(Ljava/lang/String;)V"},
                {"LogLoginFailed", "(Ljava/lang/String;)V"},
                {"LogLoginChanged", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
                {"LogTutorialBegin", "()V"},
                {"LogTutorialEnd", "()V"},
                {"LogLevelBegin", "(Ljava/lang/String;I)V"},
                {"LogLevelEnd", "(Ljava/lang/String;I)V"},
                {"LogEarnedIAP", "(Ljava/lang/String;Ljava/lang/String;II)V"},
                {"LogSpendIAP", "(Ljava/lang/String;Ljava/lang/String;III)V"},
                {"LogEventOneParam", "(Ljava/lang/String;Ljava/lang/String;I)V"},
                {"LogEventTwoParam", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)V"}},
});

// A repeated level is told apart by its name alone: "x" is logged as "x_again". The flag becomes 1
// or 0 because the signature takes an integer, not a boolean.
void logLevel(const char* method, std::string_view name, bool again, bool flag) {
  bridge.call(method, {std::string(name) + (again ? "_again" : ""), flag ? 1 : 0});
}

}  // namespace

// The Java initialiser takes the id and returns a boolean, so its signature is given here and not
// in the table.
bool FirebaseEventsManager::Init(Text playerId) { return bridge.bindAndInit("(Ljava/lang/String;)Z", {playerId}); }

void FirebaseEventsManager::LogScreenName(Text screen) { bridge.call("LogScreenName", {screen}); }

void FirebaseEventsManager::LogBeforeLogin(Text loginKind, Text networkAnswer) {
  bridge.call("LogBeforeLogin", {loginKind, networkAnswer});
}

void FirebaseEventsManager::LogLoginSuccess(Text loginKind) { bridge.call("LogLoginSuccess", {loginKind}); }

void FirebaseEventsManager::LogLoginFailed(Text loginKind) { bridge.call("LogLoginFailed", {loginKind}); }

// All four arguments are texts, so a swapped pair would still compile and fit the signature. The
// old kind and id come before the new ones.
void FirebaseEventsManager::LogLoginChanged(Text oldKind, Text oldId, Text newKind, Text newId) {
  bridge.call("LogLoginChanged", {oldKind, oldId, newKind, newId});
}

void FirebaseEventsManager::LogTutorialBegin() { bridge.call("LogTutorialBegin"); }

void FirebaseEventsManager::LogTutorialEnd() { bridge.call("LogTutorialEnd"); }

void FirebaseEventsManager::LogLevelBegin(Text name, bool again, bool flag) {
  logLevel("LogLevelBegin", name, again, flag);
}

void FirebaseEventsManager::LogLevelEnd(Text name, bool again, bool flag) {
  logLevel("LogLevelEnd", name, again, flag);
}

void FirebaseEventsManager::LogEarnedIAP(Text source, Text item, int amount, int extra) {
  bridge.call("LogEarnedIAP", {source, item, amount, extra});
}

// The id stands between amount and extra, unlike in LogEarnedIAP, and all three are integers, so
// only their order tells them apart.
void FirebaseEventsManager::LogSpendIAP(Text item, Text purpose, int amount, int id, int extra) {
  bridge.call("LogSpendIAP", {item, purpose, amount, id, extra});
}

void FirebaseEventsManager::LogEventOneParam(Text event, Text parameter, int value) {
  bridge.call("LogEventOneParam", {event, parameter, value});
}

// Both names go before both values, as the signature groups the strings ahead of the integers.
void FirebaseEventsManager::LogEventTwoParam(Text event, Text firstParameter, Text secondParameter, int firstValue,
                                             int secondValue) {
  bridge.call("LogEventTwoParam", {event, firstParameter, secondParameter, firstValue, secondValue});
}
