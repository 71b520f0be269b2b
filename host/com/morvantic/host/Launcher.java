package com.morvantic.host;

import java.io.File;
import java.io.IOException;

/**
 * Starts the game on the desktop: loads the library and gives it this thread until the player leaves. The command line
 * reaches it as the "tarnwhistle.*" properties that host/options.sh makes of it.
 */
public final class Launcher {
  private Launcher() {}

  public static void main(String[] arguments) {
    String failure;
    try {
      failure = play(new File(System.getProperty("tarnwhistle.home")));
    } catch (IOException e) {
      failure = "cannot serve the pictures on this machine: " + e.getMessage();
    } catch (UnsatisfiedLinkError e) {
      failure = "cannot load the game: " + e.getMessage();
    }
    if (!failure.isEmpty()) {
      System.err.println("tarnwhistle: " + failure);
    }
    System.exit(failure.isEmpty() ? 0 : 1);
  }

  /** Returns why the game could not be played, or an empty text. */
  private static String play(File home) throws IOException {
    if (!DataFolder.prepare()) {
      return "cannot write to the data folder " + DataFolder.path() + "; choose another with --data-dir";
    }
    if (!DataFolder.claim()) {
      return "the game is already running with the data folder " + DataFolder.path();
    }
    String contentUrl = System.getProperty("tarnwhistle.contentUrl");
    if (contentUrl == null) {
      contentUrl = ContentServer.start(new File(home, "content").getPath());
    }
    System.load(new File(home, "libtarnwhistle.so").getAbsolutePath());
    return runGame(new File(home, "assets").getPath(), DataFolder.path().getPath(), contentUrl,
        Integer.getInteger("tarnwhistle.width", 0), Integer.getInteger("tarnwhistle.height", 0),
        Boolean.getBoolean("tarnwhistle.offline"));
  }

  /**
   * With a width and height of 0 the window fits the display. Offline, every download fails as it does on a device
   * without a network.
   */
  private static native String runGame(
      String assetFolder, String dataFolder, String contentUrl, int width, int height, boolean offline);
}
