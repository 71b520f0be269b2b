package com.morvantic.NetworkDetails;

import com.morvantic.host.PlatformThread;

/**
 * The connection as the game is to see it. The content is served from this machine, which is always in reach, so the
 * answer is Wi-Fi unless the property "tarnwhistle.offline" says otherwise; the launcher then makes the downloads fail
 * too.
 */
public final class NetworkInfo {
  private static volatile String connectionType = Boolean.getBoolean("tarnwhistle.offline") ? "none" : "wifi";
  private static volatile boolean gameListens;

  /** The game registers its callback before it creates this object. */
  public NetworkInfo() {
    gameListens = true;
  }

  public static void setConnectionType(String type) {
    connectionType = type;
    if (gameListens) {
      PlatformThread.post(NetworkInfo::OnConnectivityEventJniCallback);
    }
  }

  public String NetworkInfo_ConnectionType() {
    return connectionType;
  }

  public String NetworkInfo_CarrierName() {
    return "";
  }

  private static native void OnConnectivityEventJniCallback();
}
