/*
 * Starts a Java virtual machine inside the test process, calls static Java methods in it and reads
 * back what the host wrote. The constructor prepares the data folder and a script in place of
 * xdg-open, then starts the machine, then the content server if one is wanted. callStatic turns
 * C++ arguments into a JNI signature and values. Results are read from text files: openedLinks
 * settles first, while analytics and reminders take what is there at that moment.
 */
#include "support/Jvm.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "engine/jni/Jni.h"
#include "engine/system/Files.h"
#include "engine/system/Format.h"
#include "engine/system/MainThread.h"
#include "online/ServerAddresses.h"

namespace jni = engine::jni;

namespace support {
namespace {

JavaVM* machine = nullptr;

// Everything the virtual machine itself prints comes through here.
jint JNICALL printAndFailOnWarning(FILE* stream, const char* pattern, va_list arguments) {
  const std::string text = engine::formatList(pattern, arguments);
  if (text.find("WARNING") != text.npos || text.find("Warning") != text.npos) ADD_FAILURE() << "The JVM says: " << text;
  return std::fprintf(stream, "%s", text.c_str());
}

void startMachine(const std::vector<std::string>& properties) {
  std::vector<std::string> flags{
      "-Xcheck:jni",
      "-Djava.awt.headless=true",
      "-Xss8m",  // limits this thread's native stack too
      "-Xrs",    // signals stay with the test runner and the libraries
      "-XX:+AllowUserSignalHandlers",
      "-XX:+UseSerialGC",  // the rest is for a quick start
      "-XX:TieredStopAtLevel=1",
      "-XX:-UsePerfData",
      "-Xmx64m",
  };
  flags.insert(flags.end(), properties.begin(), properties.end());

  std::vector<JavaVMOption> options{{const_cast<char*>("vfprintf"), reinterpret_cast<void*>(printAndFailOnWarning)}};
  // Each option points into the text of a flag, so flags must neither grow nor go away before the
  // machine is created.
  for (std::string& flag : flags) options.push_back({flag.data()});
  JavaVMInitArgs arguments{JNI_VERSION_10, static_cast<jint>(options.size()), options.data()};

  void* env = nullptr;
  // Nothing resets machine, not even the destructor, so a second Jvm in the same process throws.
  if (machine || JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK) {
    throw std::runtime_error("cannot start a JVM; a process has only one, so run each test by itself, as CTest does");
  }
  JNI_OnLoad(machine, nullptr);
}

// Answers the text that the method returns, if `returnsText`.
std::string callStatic(const char* classPath, const char* name, const std::vector<Jvm::Argument>& arguments,
                       bool returnsText = false) {
  JNIEnv* env = jni::environment();
  std::string signature = "(";
  std::vector<jni::Local<jstring>> strings;
  std::vector<jvalue> values;
  // A text followed by a bool gives the signature (Ljava/lang/String;Z)V. The references in
  // strings must last until the call is over, as values holds only their raw handles.
  for (const Jvm::Argument& argument : arguments) {
    const auto* text = std::get_if<0>(&argument);
    signature += text ? "Ljava/lang/String;" : "Z";
    strings.push_back(text && *text ? jni::toJava(env, **text) : nullptr);
    values.push_back(text ? jvalue{.l = strings.back().get()} : jvalue{.z = std::get<bool>(argument)});
  }
  signature += returnsText ? ")Ljava/lang/String;" : ")V";

  const auto type = jni::findClass(env, classPath);
  const jmethodID method = type ? env->GetStaticMethodID(type.get(), name, signature.c_str()) : nullptr;
  jobject answer = nullptr;
  if (method && returnsText) answer = env->CallStaticObjectMethodA(type.get(), method, values.data());
  if (method && !returnsText) env->CallStaticVoidMethodA(type.get(), method, values.data());
  // clearException comes first, so the Java exception that a failed lookup leaves pending is
  // cleared as well. The failure is recorded, not thrown, and the caller carries on.
  if (jni::clearException(env) || !method) ADD_FAILURE() << classPath << "." << name << signature << " failed";
  return jni::toText(env, jni::local(env, static_cast<jstring>(answer)).get());
}

std::vector<std::string> linesOf(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

}  // namespace

Jvm::Jvm(const Options& options)
    : dataFolder_(options.dataFolder.empty() ? scratch_.path() + "data" : options.dataFolder),
      hostClasses_(options.hostClasses) {
  if (!dataFolder_.ends_with('/')) dataFolder_ += '/';
  engine::files::createFolder(dataFolder_);
  engine::mainThread::adopt();

  installOpener(EXIT_SUCCESS);
  const char* path = std::getenv("PATH");
  // The scratch folder goes first in PATH, so a search for xdg-open ends at the script. This
  // happens before the machine starts its threads, as setenv must not race with code that reads
  // the environment.
  setenv("PATH", (scratch_.path() + ":" + (path ? path : "")).c_str(), true);

  // Without host classes the class path is the scratch folder, where lookups of them fail. A
  // content folder therefore needs the host classes.
  startMachine({"-Djava.class.path=" + (hostClasses_ ? buildFolder() + "host.jar" : scratch_.path()),
                "-Dtarnwhistle.dataDir=" + dataFolder_,
                std::string("-Dtarnwhistle.offline=") + (options.offline ? "true" : "false")});

  if (!options.contentFolder.empty()) {
    contentUrl_ = callStatic("com/morvantic/host/ContentServer", "start", {options.contentFolder}, true);
    ServerAddresses::pointAllAt(contentUrl_);
  }
}

// A share that is still on its way must not outlive the opener that catches it.
Jvm::~Jvm() { settle(); }

std::vector<std::string> Jvm::analytics() const {
  std::vector<std::string> events = linesOf(dataFolder_ + "analytics.txt");
  // Drops everything up to the first space. An entry without one stays whole, since npos + 1 wraps
  // round to 0.
  for (std::string& event : events) event.erase(0, event.find(' ') + 1);
  return events;
}

std::vector<std::string> Jvm::reminders() const { return linesOf(dataFolder_ + "reminders.txt"); }

std::vector<std::string> Jvm::openedLinks() const {
  settle();
  return linesOf(scratch_.path() + "xdg-open.links");
}

void Jvm::uninstallMailApp() { installOpener(EXIT_FAILURE); }

void Jvm::installOpener(int exitCode) const {
  const std::string opener = scratch_.path() + "xdg-open";
  // $0 is the script's own path, so links are appended to xdg-open.links beside it. That happens
  // before the exit, so a link that failed to open is listed too, and installing the script again
  // keeps the earlier ones.
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$0.links\"\nexit " << exitCode << "\n";
  chmod(opener.c_str(), S_IRWXU);
}

void Jvm::settle() const {
  if (hostClasses_) callStatic("com/morvantic/host/PlatformThread", "awaitIdle", {});
}

void Jvm::setConnectionType(const std::string& type) {
  callStatic("com/morvantic/NetworkDetails/NetworkInfo", "setConnectionType", {type});
  settle();
}

void Jvm::callFromJavaThread(const char* classPath, const char* method, const std::vector<Argument>& arguments) const {
  // A native thread must be attached before it uses JNI and detached before it ends. join keeps
  // the arguments captured by reference valid throughout.
  std::thread([&] {
    void* env = nullptr;
    machine->AttachCurrentThread(&env, nullptr);
    callStatic(classPath, method, arguments);
    machine->DetachCurrentThread();
  }).join();
}

}  // namespace support
