#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "support/Folders.h"

namespace support {

// A real Java virtual machine in this process, with the desktop host's classes and JNI checking on: a warning fails
// the test. A process can start one only, and must do so before the first use of a bridge. The calling thread becomes
// the engine's main thread.
//
// From then on no mail app or browser can be opened, from Java or natively: the links end up in `openedLinks`.
class Jvm {
 public:
  struct Options {
    std::string dataFolder;     // a temporary one when empty
    std::string contentFolder;  // when given, it is served and the game's ServerAddresses point at it
    bool offline = false;
    bool hostClasses = true;
  };

  Jvm() : Jvm(Options{}) {}
  explicit Jvm(const Options& options);
  ~Jvm();

  const std::string& dataFolder() const { return dataFolder_; }  // ends with "/"
  const std::string& contentUrl() const { return contentUrl_; }  // ends with "/"

  // Oldest first, as "LogEventOneParam|event_sound_change|state|1".
  std::vector<std::string> analytics() const;

  // As "id|title|message|subtitle|extra|fire time|flag".
  std::vector<std::string> reminders() const;

  std::vector<std::string> openedLinks() const;
  void uninstallMailApp();  // opening a link fails from now on

  // Waits until the host has made every callback it owes. Their work is then posted, and done by the next frame.
  void settle() const;

  // The host reports the change from its own thread, as above.
  void setOnline(bool online) { setConnectionType(online ? "wifi" : "none"); }
  void setConnectionType(const std::string& type);

  // Calls a static void method, such as a native callback, on another Java thread and waits for it.
  using Argument = std::variant<std::optional<std::string>, bool>;  // no text is a null string
  void callFromJavaThread(const char* classPath, const char* method, const std::vector<Argument>& arguments = {}) const;

 private:
  void installOpener(int exitCode) const;

  TemporaryFolder scratch_;
  std::string dataFolder_;
  std::string contentUrl_;
  bool hostClasses_;
};

}  // namespace support
