/*
 * Sends raw requests to the content server that the test's Java machine runs, and checks which
 * files it hands out. The fixture puts the server's root one level below a temporary folder, so
 * that a test can place files beside the root and try to reach them. An answer is compared as the
 * full text from the status line to the last byte.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/system/Files.h"
#include "online/ServerAddresses.h"
#include "support/Jvm.h"

namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::StartsWith;

// Members are built in this order and destroyed in reverse, so the server starts with a known root
// and goes before the folder does.
struct ContentServer : testing::Test {
  // A bare socket, since an HTTP client would tidy a hostile path before sending it.
  std::string ask(const std::string& request, const char* host = "127.0.0.1") const {
    const std::string& url = jvm.contentUrl();
    // The URL ends in a slash after the port, where std::stoi stops reading.
    const sockaddr_in address{AF_INET, htons(std::stoi(url.substr(url.rfind(':') + 1))), {inet_addr(host)}};
    const std::string message = request + " HTTP/1.0\r\n\r\n";
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    std::string answer;
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        write(connection, message.data(), message.size()) > 0) {
      char buffer[4096];
      // Reads until the server closes the connection. A refused connection leaves the answer
      // empty.
      for (ssize_t size; (size = read(connection, buffer, sizeof buffer)) > 0;) answer.append(buffer, size);
    }
    close(connection);
    return answer;
  }

  support::TemporaryFolder folder;
  const std::string root = folder.path() + "content/";
  support::Jvm jvm{{.contentFolder = root}};
};

TEST_F(ContentServer, ServesItsFilesOnLoopbackAsBaseAndBothMirrors) {
  // Larger than one read buffer, not valid UTF-8 and with a zero byte near the end, so a cut or
  // converted body would show.
  const std::string picture = std::string(300'000, '\xfe') + '\0' + "end";
  engine::files::write(root + "data/old town/1.jpg", picture);

  EXPECT_THAT(ask("GET /data/old%20town/1.jpg"), AllOf(StartsWith("HTTP/1.1 200"), EndsWith("\r\n\r\n" + picture)));
  // HEAD has to stop at the blank line after the headers.
  EXPECT_THAT(ask("HEAD /data/old%20town/1.jpg"), AllOf(StartsWith("HTTP/1.1 200"), EndsWith("\r\n\r\n")));
  EXPECT_THAT(ask("PUT /data/old%20town/1.jpg"), StartsWith("HTTP/1.1 405"));
  EXPECT_EQ(ask("GET /data/old%20town/1.jpg", "127.0.0.2"), "") << "it listens on more than one address";

  const ServerAddresses& addresses = ServerAddresses::current();
  EXPECT_EQ(addresses.baseUrl, jvm.contentUrl());
  EXPECT_EQ(addresses.mirrorA + "/", jvm.contentUrl());
  EXPECT_EQ(addresses.mirrorB + "/", jvm.contentUrl());
}

TEST_F(ContentServer, ServesNothingElse) {
  // The folder's name begins with that of the root, so comparing paths without the closing slash
  // would let it through.
  const std::string secret = folder.path() + "content-private/secret";
  engine::files::write(secret, "secret");
  // The folder has to exist for "/data/" to be a real folder and for the encoded climb out of it
  // to lead to the secret.
  engine::files::createFolder(root + "data");
  ASSERT_EQ(symlink(secret.c_str(), (root + "link").c_str()), 0);

  const std::string paths[] = {"/missing",
                               "/",
                               "/data/",
                               "/link",
                               "/a%00",
                               "/../content-private/secret",
                               "/data/%2e%2e%2f%2e%2e/content-private/secret",
                               secret,
                               "/%2f" + secret};
  for (const std::string& path : paths) EXPECT_THAT(ask("GET " + path), StartsWith("HTTP/1.1 404")) << path;
}

}  // namespace
