package com.morvantic.host;

import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;

/** Stands where a phone's interface thread would: the native callbacks come from here, never from the game's thread. */
public final class PlatformThread {
  private static final ExecutorService THREAD = Executors.newSingleThreadExecutor();
  private static volatile Future<?> latest;

  private PlatformThread() {}

  public static synchronized void post(Runnable work) {
    latest = THREAD.submit(() -> {
      try {
        work.run();
      } catch (RuntimeException | LinkageError e) {
        e.printStackTrace(); // the future would keep it to itself
      }
    });
  }

  /** Returns when all that was posted before is done. */
  static void awaitIdle() throws ExecutionException, InterruptedException {
    if (latest != null) {
      latest.get();
    }
  }
}
