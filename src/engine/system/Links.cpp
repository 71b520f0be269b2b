/*
 * Checks a link's scheme and characters, then passes it to the custom opener if one is set, or
 * else starts the desktop's own in a separate process. Success there means that the process was
 * started, not that the link was shown.
 */
#include "engine/system/Links.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <thread>

#include "engine/system/Format.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

std::function<bool(const std::string&)> customOpener;

// The scheme also keeps the opener from taking the link for an option or a local file.
bool isLink(const std::string& url) {
  constexpr std::array kSchemes{"https://", "http://", "mailto:", "sms:"};
  return std::ranges::any_of(kSchemes, [&](const char* scheme) { return url.starts_with(scheme); }) &&
         std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

bool openOnDesktop(std::string url) {
  // A browser may outlive the game, so it gets neither the terminal nor the game's open files.
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
  }
  // Runs after the three opens above, as file actions are carried out in the order they were
  // added.
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

  char program[] = "xdg-open";
  // The argument list needs writable characters, which is why the link is taken by value.
  char* arguments[] = {program, url.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawnp(&child, program, &files, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&files);
  if (error) return false;

  // Collects the child when it ends, so that it does not stay behind as a zombie, without holding
  // up the caller.
  std::thread([child] {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
  }).detach();
  return true;
}

}  // namespace

bool openUrl(const std::string& url) {
  const bool opened = isLink(url) && (customOpener ? customOpener(url) : openOnDesktop(url));
  // Logs just the part before the colon, so addresses and message texts stay out of the log.
  if (!opened) log("links: cannot open a link that starts with \"%s\"", url.substr(0, url.find(':')).c_str());
  return opened;
}

std::string escapeForUrl(const std::string& text) {
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string escaped;
  for (const char c : text) {
    // The cast stops a negative char from being widened with its sign: the byte C3 becomes "%C3",
    // not "%FFFFFFC3".
    escaped += kPlain.find(c) != kPlain.npos ? std::string(1, c) : format("%%%02X", static_cast<unsigned char>(c));
  }
  return escaped;
}

void setUrlOpener(std::function<bool(const std::string& url)> opener) { customOpener = std::move(opener); }

}  // namespace engine
