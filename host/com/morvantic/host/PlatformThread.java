package com.morvantic.host;

import java.util.concurrent.CompletableFuture;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/** Stands where a phone's interface thread would: the native callbacks come from here, never from the game's thread. */
public final class PlatformThread {
  private static ExecutorService thread;

  private PlatformThread() {}

  public static synchronized void post(Runnable work) {
    if (thread == null) {
      thread = Executors.newSingleThreadExecutor();
    }
    thread.execute(work);
  }

  /** Returns when all that was posted before is done. */
  static void awaitIdle() {
    CompletableFuture<Void> reached = new CompletableFuture<>();
    post(() -> reached.complete(null));
    reached.join();
  }
}
