package com.morvantic.Notifications;

import com.morvantic.host.DataFolder;
import java.util.LinkedHashMap;
import java.util.Map;

/**
 * Keeps the reminders in the data folder, one a line, so that they are known across starts; none is displayed. A new
 * reminder replaces the one with the same id. No push ever arrives.
 */
public final class AndroidNotification {
  private static final String FILE = "reminders.txt";
  private static final int NOT_LAUNCHED_BY_NOTIFICATION = 0;

  /** By their first field, the id. */
  private final Map<String, String> lines = new LinkedHashMap<>();
  private int badge;

  public boolean Init() {
    for (String line : DataFolder.read(FILE)) {
      lines.put(line.split("\\|", 2)[0], line);
    }
    return true;
  }

  public void AndroidNotificationCreate(
      String id, String title, String message, String subtitle, String extra, long fireTime, int flag) {
    lines.put(DataFolder.line(id), DataFolder.line(id, title, message, subtitle, extra, fireTime, flag));
    save();
  }

  public boolean AndroidNotificationErase(String id) {
    return lines.remove(DataFolder.line(id)) != null && save();
  }

  public boolean IsAndroidNotificationPresent(String id) {
    return lines.containsKey(DataFolder.line(id));
  }

  public int AndroidNotificationGetLaunchNotification() {
    return NOT_LAUNCHED_BY_NOTIFICATION;
  }

  public void AndroidNotificationSetAppBadge(int number) {
    badge = number;
  }

  public int AndroidNotificationGetAppBadge() {
    return badge;
  }

  public void AndroidNotificationClearAppBadge() {
    badge = 0;
  }

  private boolean save() {
    return DataFolder.replace(FILE, lines.values());
  }

  private static native void OnRegister();

  private static native void OnUnregister();

  private static native void OnRemoteNotification(String id, String payload);

  private static native void SetRemoteNotificationToken(String token);

  private static native void OnToast(String text);
}
