package com.morvantic.host;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collection;
import java.util.List;

/**
 * The folder that holds everything of one player: the game's own files and the small text files of the platform
 * classes. A file that cannot be read counts as empty, and a failed write is reported but stops nothing.
 */
public final class DataFolder {
  private static FileOutputStream claim; // held until the process ends, however it ends

  private DataFolder() {}

  /** The property "tarnwhistle.dataDir", or else "tarnwhistle" under the XDG data folder. */
  public static File path() {
    String chosen = System.getProperty("tarnwhistle.dataDir");
    return (chosen != null ? new File(chosen) : new File(dataHome(), "tarnwhistle")).getAbsoluteFile();
  }

  /** Creates the folder if need be; true when files can be written in it. */
  static boolean prepare() {
    path().mkdirs();
    File probe = new File(path(), "write-test");
    try {
      new FileOutputStream(probe).close();
      return probe.delete();
    } catch (IOException e) {
      return false;
    }
  }

  /** Takes the folder for this process; false when another has it. Two games would overwrite each other's progress. */
  static boolean claim() {
    try {
      claim = new FileOutputStream(new File(path(), "lock"));
      return claim.getChannel().tryLock() != null;
    } catch (IOException e) {
      return true; // a file system without locks is no reason not to play
    }
  }

  /** One line of a file: the fields with "|" between them, escaped so that no text can break the line up. */
  public static String line(Object... fields) {
    List<String> texts = new ArrayList<>();
    for (Object field : fields) {
      texts.add(String.valueOf(field).replace("%", "%25").replace("|", "%7C").replace("\n", "%0A"));
    }
    return String.join("|", texts);
  }

  public static List<String> read(String name) {
    try (FileInputStream file = new FileInputStream(new File(path(), name))) {
      String text = new String(file.readAllBytes(), UTF_8);
      return text.isBlank() ? List.of() : Arrays.asList(text.split("\n"));
    } catch (IOException e) {
      return List.of();
    }
  }

  public static void append(String name, String line) {
    write(new File(path(), name), List.of(line), true);
  }

  /** The file is at all times either the old one or the new one. */
  public static boolean replace(String name, Collection<String> lines) {
    File partial = new File(path(), name + ".part");
    return write(partial, lines, false) && partial.renameTo(new File(path(), name));
  }

  private static boolean write(File target, Collection<String> lines, boolean append) {
    String text = lines.isEmpty() ? "" : String.join("\n", lines) + "\n";
    try (FileOutputStream file = new FileOutputStream(target, append)) {
      file.write(text.getBytes(UTF_8));
      return true;
    } catch (IOException e) {
      System.err.println("tarnwhistle: cannot write " + e.getMessage());
      return false;
    }
  }

  private static File dataHome() {
    String dataHome = System.getenv("XDG_DATA_HOME");
    if (dataHome != null && dataHome.startsWith("/")) {
      return new File(dataHome);
    }
    String home = System.getenv("HOME");
    return new File(home != null ? home : System.getProperty("user.home"), ".local/share");
  }
}
