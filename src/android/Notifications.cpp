/*
 * Sends reminders and badge numbers to Java, and takes in pushes and the push token. Incoming
 * calls copy their strings on the Java thread and queue a task, so the token and both callbacks
 * are touched on the main thread. A new token passes through `SetRemoteNotificationToken`, which
 * stores it and then tells the one registered callback.
 */
#include "android/Notifications.h"

#include "android/JavaBridge.h"
#include "android/LocalNotificationManager.h"
#include "engine/system/MainThread.h"

using engine::jni::toText;

namespace {

std::string pushToken;
std::function<void(Notifications::NotificationItemInfo)> pushReceived;
std::function<void()> tokenChanged;

void onRemoteNotification(JNIEnv* env, jobject, jstring id, jstring payload) {
  const Notifications::NotificationItemInfo item{
      .nSourceType = Notifications::kSourcePush, .strId = toText(env, id), .strPayload = toText(env, payload)};
  engine::mainThread::run([item] {
    // The callback is looked up when the task runs, not when the push arrives. A push that finds
    // none is dropped.
    if (pushReceived) pushReceived(item);
  });
}

void onToken(JNIEnv* env, jobject, jstring string) {
  const std::string token = toText(env, string);
  if (!token.empty()) engine::mainThread::run([token] { Notifications::SetRemoteNotificationToken(token); });
}

// The plus sign turns a lambda into a function pointer, from which the Callback constructor can
// deduce the parameters. The empty callbacks are registered too, as a Java call to a native method
// without an implementation throws.
JavaBridge bridge({
    .classPath = "com/morvantic/Notifications/AndroidNotification",
    .methods = {{"AndroidNotificationCreate",
                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;JI)V"},
                {"AndroidNotificationGetLaunchNotification", "()I"},
                {"AndroidNotificationErase", "(Ljava/lang/String;)Z"},
                {"IsAndroidNotificationPresent", "(Ljava/lang/String;)Z"},
                {"AndroidNotificationSetAppBadge", "(I)V"},
                {"AndroidNotificationGetAppBadge", "()I"},
                {"AndroidNotificationClearAppBadge", "()V"}},
    .callbacks = {{"OnRegister", "()V", +[](JNIEnv*, jobject) {}},
                  {"OnUnregister", "()V", +[](JNIEnv*, jobject) {}},
                  {"OnRemoteNotification", "(Ljava/lang/String;Ljava/lang/String;)V", onRemoteNotification},
                  {"SetRemoteNotificationToken", "(Ljava/lang/String;)V", onToken},
                  {"OnToast", "(Ljava/lang/String;)V", +[](JNIEnv*, jobject, jstring) {}}},
});

}  // namespace

bool Notifications::Init(NotificationsTypes) { return bridge.bindAndInit(); }

void Notifications::CreateNotification(const NotificationItemInfo& item) {
  bridge.call("AndroidNotificationCreate", {item.strId, item.strTitle, item.strMessage, item.strSubtitle, item.strExtra,
                                            static_cast<std::int64_t>(item.nFireTime), int{item.nFlag}});
}

bool Notifications::RemoveNotification(const std::string& id) {
  return bridge.call<bool>("AndroidNotificationErase", {id});
}

void Notifications::IsNotificationPresent(const std::string& id) {
  // False also comes from a missing binding or a Java exception. A new run is then started as
  // well, but without a binding its reminders go nowhere.
  if (!bridge.call<bool>("IsAndroidNotificationPresent", {id})) {
    LocalNotificationManager::getInstance()->CreateNewLocalNotifications();
  }
}

void Notifications::SetBadgeNumber(int number) { bridge.call("AndroidNotificationSetAppBadge", {number}); }

int Notifications::GetBadgeNumber() { return bridge.call<int>("AndroidNotificationGetAppBadge"); }

Notifications::NotificationSourceTypes Notifications::GetLaunchNotificationType() {
  const int source = bridge.call<int>("AndroidNotificationGetLaunchNotification");
  // Checked before the cast, so that a number outside the enum never becomes a source type: 2
  // gives `kSourcePush`, while 7 gives `kSourceNone`. The result replaces whatever
  // `SetLaunchNotificationType` had stored.
  const bool known = source == kSourceLocal || source == kSourcePush;
  sLaunchType = known ? static_cast<NotificationSourceTypes>(source) : kSourceNone;
  return sLaunchType;
}

std::string Notifications::GetRemoteNotificationToken() { return pushToken; }

void Notifications::SetRemoteNotificationToken(const std::string& token) {
  if (token == pushToken) return;
  // Stored before the callback runs, because the callback takes no argument and its receiver reads
  // the token back through `GetRemoteNotificationToken`. A repeated token has already returned
  // above.
  pushToken = token;
  if (tokenChanged) tokenChanged();
}

void Notifications::SetLaunchNotificationCallback(std::function<void(NotificationItemInfo)> callback) {
  pushReceived = std::move(callback);
}

void Notifications::SetNotificationTokenChangedCallback(std::function<void()> callback) {
  tokenChanged = std::move(callback);
}
