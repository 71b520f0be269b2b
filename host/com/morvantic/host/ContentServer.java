package com.morvantic.host;

import static java.net.HttpURLConnection.HTTP_BAD_METHOD;
import static java.net.HttpURLConnection.HTTP_NOT_FOUND;
import static java.net.HttpURLConnection.HTTP_OK;

import com.sun.net.httpserver.HttpExchange;
import com.sun.net.httpserver.HttpHandler;
import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.net.InetSocketAddress;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.util.concurrent.Executors;

/** Serves the files of one folder, and nothing outside it, to this machine only. */
final class ContentServer implements HttpHandler {
  private static final String LOOPBACK = "127.0.0.1";
  private static final int ANY_FREE_PORT = 0;
  private static final int NO_BODY = -1;

  private final Path root;

  private ContentServer(Path root) {
    this.root = root;
  }

  /** Serves until the process ends. Returns the server's URL. */
  static String start(String folder) throws IOException {
    // Otherwise the end of every answer waits 40 ms for the acknowledgement of its header.
    System.setProperty("sun.net.httpserver.nodelay", "true");

    HttpServer server = HttpServer.create(new InetSocketAddress(LOOPBACK, ANY_FREE_PORT), 0);
    server.createContext("/", new ContentServer(Path.of(folder)));
    server.setExecutor(Executors.newCachedThreadPool());
    server.start();
    return "http://" + LOOPBACK + ":" + server.getAddress().getPort() + "/";
  }

  @Override
  public void handle(HttpExchange exchange) throws IOException {
    try (exchange) {
      boolean headOnly = exchange.getRequestMethod().equals("HEAD");
      Path file = find(exchange.getRequestURI().getPath());
      if (!headOnly && !exchange.getRequestMethod().equals("GET")) {
        exchange.getResponseHeaders().set("Allow", "GET, HEAD");
        exchange.sendResponseHeaders(HTTP_BAD_METHOD, NO_BODY);
      } else if (file == null) {
        exchange.sendResponseHeaders(HTTP_NOT_FOUND, NO_BODY);
      } else if (headOnly) {
        exchange.sendResponseHeaders(HTTP_OK, NO_BODY);
      } else {
        exchange.sendResponseHeaders(HTTP_OK, Files.size(file));
        Files.copy(file, exchange.getResponseBody());
      }
    }
  }

  /** Null unless the path leads to a file that, with ".." and links followed, lies inside the root. */
  private Path find(String requestPath) {
    try {
      Path file = Path.of(root.toString(), requestPath).toRealPath();
      return file.startsWith(root.toRealPath()) && Files.isRegularFile(file) ? file : null;
    } catch (IOException | InvalidPathException e) {
      return null;
    }
  }
}
