package com.morvantic.nativeshare;

import static java.nio.charset.StandardCharsets.UTF_8;

import com.morvantic.host.PlatformThread;
import java.awt.AWTError;
import java.awt.Toolkit;
import java.awt.datatransfer.StringSelection;
import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.net.URLEncoder;
import java.util.concurrent.TimeUnit;

/** The desktop's share sheet: a new mail with the text or, where no mail app opens, the clipboard. */
public final class NativeShare {
  private static final String SUBJECT = "Tarn Whistle";
  private static final String NOWHERE = "nowhere";

  /** An opener that has not failed by then is still running because the mail app is. */
  private static final int OPENER_PATIENCE_SECONDS = 2;

  public boolean ShareMessage(String message, String link) {
    PlatformThread.post(() -> {
      String destination = deliver(SUBJECT, message + "\n" + link);
      OnNativeShareCallback(destination, !destination.equals(NOWHERE));
    });
    return true;
  }

  public boolean ShareTextMessage(String message, String link) {
    return ShareMessage(message, link);
  }

  /** A mail link cannot carry the image. */
  public boolean ShareImage(String message, String link, String imagePath) {
    return ShareMessage(message, link);
  }

  /** The game expects no result of this one. */
  public boolean ShareEmail(String subject, String body) {
    PlatformThread.post(() -> deliver(subject, body));
    return true;
  }

  /** Returns where the text went: "mail", "clipboard" or "nowhere". */
  private static String deliver(String subject, String body) {
    if (open("mailto:?subject=" + escape(subject) + "&body=" + escape(body))) {
      return "mail";
    }
    return copy(body) ? "clipboard" : NOWHERE;
  }

  private static String escape(String text) {
    return URLEncoder.encode(text.replaceAll("\r?\n", "\r\n"), UTF_8).replace("+", "%20");
  }

  private static boolean open(String url) {
    try {
      Process opener =
          new ProcessBuilder("xdg-open", url).redirectOutput(Redirect.DISCARD).redirectError(Redirect.DISCARD).start();
      return !opener.waitFor(OPENER_PATIENCE_SECONDS, TimeUnit.SECONDS) || opener.exitValue() == 0;
    } catch (IOException | InterruptedException e) {
      return false;
    }
  }

  private static boolean copy(String text) {
    try {
      Toolkit.getDefaultToolkit().getSystemClipboard().setContents(new StringSelection(text), null);
      return true;
    } catch (RuntimeException | AWTError | LinkageError noClipboard) {
      return false;
    }
  }

  private static native void OnNativeShareCallback(String destination, boolean done);
}
