package com.morvantic.General;

import com.morvantic.host.DataFolder;
import java.util.List;
import java.util.UUID;

/** Facts about the device. Its id is a random one that is kept in the data folder. */
public final class General {
  private static final String ID_FILE = "device-id";

  public String GetUUID() {
    List<String> stored = DataFolder.read(ID_FILE);
    if (!stored.isEmpty()) {
      return stored.get(0);
    }
    String id = UUID.randomUUID().toString();
    DataFolder.replace(ID_FILE, List.of(id));
    return id;
  }

  public String GetOSVersion() {
    return System.getProperty("os.version");
  }

  public boolean IsDeviceTablet() {
    return false;
  }

  /** The desktop has no splash screen: the window opens on the loading screen. */
  public void RemoveSplashScreen() {}
}
