#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/jni/Jni.h"

// One Java class as the game sees it: a table of methods and native callbacks, and the one object they are called on.
// Nothing that goes wrong on the Java side reaches the game: a call without a binding, or one that throws, answers
// false, 0 or an empty text. For the bridges' source files only, since it brings jni.h with it.
class JavaBridge {
 public:
  struct Method {
    const char* name;
    const char* signature;
    jmethodID id = nullptr;
  };

  // May be called on any Java thread: copy the arguments and go through engine::mainThread::run.
  struct Callback : JNINativeMethod {
    template <class... Parameters>
    Callback(const char* name, const char* signature, void (*function)(JNIEnv*, jobject, Parameters...))
        : JNINativeMethod{const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)} {}
  };

  struct Table {
    const char* classPath;
    std::vector<Method> methods;
    std::vector<Callback> callbacks;
    bool constructorCallsBack = false;  // the object is then created last, when the callbacks are in place
  };

  using Argument = std::variant<std::string_view, int, std::int64_t, bool>;
  using Arguments = std::initializer_list<Argument>;

  explicit JavaBridge(Table table) : table_(std::move(table)) {}

  // False when the class or any of the table is missing. Binding again replaces the object.
  bool bind();

  // Binds, then answers what the Java method "Init" does. Without that method the bridge is bound all the same.
  bool bindAndInit(const char* signature = "()Z", Arguments arguments = {});

  bool isBound() const { return object_ != nullptr; }

  // `Result` is void, bool, int or std::string, as the method's signature says.
  template <class Result = void>
  Result call(std::string_view method, Arguments arguments = {}) const {
    return invoke<Result>(idOf(method), arguments);
  }

 private:
  bool findMethods(JNIEnv* env, jclass type);
  bool registerCallbacks(JNIEnv* env, jclass type) const;
  jmethodID idOf(std::string_view method) const;

  template <class Result>
  Result invoke(jmethodID method, Arguments arguments) const;

  Table table_;
  jobject object_ = nullptr;
};
