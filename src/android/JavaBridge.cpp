/*
 * Carries calls from the game to one Java object and shields the game from what fails there.
 * `bind` looks up the class, the method ids and the callbacks, and keeps a global reference to the
 * object. `call` then finds an id by name and `invoke` converts the arguments, makes the JNI call
 * and clears what it threw. An id stays null until it has been found, which `invoke` treats like a
 * missing object.
 */
#include "android/JavaBridge.h"

#include <algorithm>
#include <cassert>

#include "engine/system/Log.h"

namespace jni = engine::jni;

namespace {

// The arguments of one call as JNI takes them, owning the strings it made.
class JavaArguments {
 public:
  // The type held by each variant picks the `convert` overload, and so the member of the `jvalue`
  // union. It has to agree with the signature: an int for I, a std::int64_t for J, a bool for Z.
  JavaArguments(JNIEnv* env, JavaBridge::Arguments arguments) : env_(env) {
    for (const auto& argument : arguments) {
      values_.push_back(std::visit([this](auto value) { return convert(value); }, argument));
    }
  }

  const jvalue* values() const { return values_.data(); }

 private:
  // The `jvalue` holds just the raw reference, while `strings_` owns it. This object must
  // therefore outlive the JNI call that reads `values`.
  jvalue convert(std::string_view text) { return {.l = strings_.emplace_back(jni::toJava(env_, text)).get()}; }
  jvalue convert(int number) { return {.i = number}; }
  jvalue convert(std::int64_t number) { return {.j = number}; }
  jvalue convert(bool flag) { return {.z = flag}; }

  JNIEnv* env_;
  std::vector<jni::Local<jstring>> strings_;
  std::vector<jvalue> values_;
};

// Needs a constructor without parameters. The exception is cleared before returning, as few JNI
// calls are allowed while one is pending; the object is null if the constructor threw.
jni::Local<jobject> construct(JNIEnv* env, jclass type) {
  const jmethodID constructor = jni::findMethod(env, type, "<init>", "()V");
  if (!constructor) return nullptr;
  auto object = jni::local(env, env->NewObject(type, constructor));
  jni::clearException(env);
  return object;
}

}  // namespace

bool JavaBridge::bind() {
  const auto failed = [this] {
    engine::log("Cannot bind the Java class %s", table_.classPath);
    return false;
  };

  JNIEnv* env = jni::environment();
  const auto type = env ? jni::findClass(env, table_.classPath) : nullptr;
  if (!type) return failed();

  // The object is made at one of two points. Normally it comes before the lookups; with
  // `constructorCallsBack` it comes after `registerCallbacks`, since a Java constructor that calls
  // an unregistered native method gets an UnsatisfiedLinkError.
  jni::Local<jobject> object;
  if (!table_.constructorCallsBack && !(object = construct(env, type.get()))) return failed();
  if (!findMethods(env, type.get()) || !registerCallbacks(env, type.get())) return failed();
  if (table_.constructorCallsBack && !(object = construct(env, type.get()))) return failed();

  // The old object is let go only after every step has succeeded, so a failed attempt to bind
  // again leaves `object_` as it was. The new one needs a global reference, because the local one
  // ends with this function.
  if (object_) env->DeleteGlobalRef(object_);
  object_ = env->NewGlobalRef(object.get());
  return true;
}

bool JavaBridge::bindAndInit(const char* signature, Arguments arguments) {
  if (!bind()) return false;
  JNIEnv* env = jni::environment();
  // "Init" is looked up here and not in the table, so its absence doesn't make `bind` fail. The
  // null id then makes `invoke` answer false.
  const auto type = jni::local(env, env->GetObjectClass(object_));
  return invoke<bool>(jni::findMethod(env, type.get(), "Init", signature), arguments);
}

bool JavaBridge::findMethods(JNIEnv* env, jclass type) {
  for (Method& method : table_.methods) {
    method.id = jni::findMethod(env, type, method.name, method.signature);
    if (!method.id) return false;
  }
  return true;
}

bool JavaBridge::registerCallbacks(JNIEnv* env, jclass type) const {
  if (table_.callbacks.empty()) return true;
  // RegisterNatives wants a plain array of JNINativeMethod, so the base part of each callback is
  // copied out. The array is needed only during the call.
  const std::vector<JNINativeMethod> natives(table_.callbacks.begin(), table_.callbacks.end());
  env->RegisterNatives(type, natives.data(), static_cast<jint>(natives.size()));
  return !jni::clearException(env);
}

// Compares the text of the names, not their pointers. A name outside the table is a programming
// error, not a failed call.
jmethodID JavaBridge::idOf(std::string_view method) const {
  const auto found = std::ranges::find(table_.methods, method, &Method::name);
  assert(found != table_.methods.end() && "the method is not in the bridge's table");
  return found->id;
}

template <class Result>
Result JavaBridge::invoke(jmethodID method, Arguments arguments) const {
  JNIEnv* env = jni::environment();
  if (!env || !object_ || !method) return Result();

  const JavaArguments java(env, arguments);
  if constexpr (std::is_void_v<Result>) {
    env->CallVoidMethodA(object_, method, java.values());
    jni::clearException(env);
  } else if constexpr (std::is_same_v<Result, bool>) {
    const bool answer = env->CallBooleanMethodA(object_, method, java.values());
    // `clearException` has to come first: with the operands swapped, a false answer would skip it
    // and leave the exception pending. After a throw the answer itself means nothing.
    return !jni::clearException(env) && answer;
  } else if constexpr (std::is_same_v<Result, int>) {
    const int answer = env->CallIntMethodA(object_, method, java.values());
    return jni::clearException(env) ? 0 : answer;
  } else {
    const auto answer = jni::local(env, static_cast<jstring>(env->CallObjectMethodA(object_, method, java.values())));
    return jni::clearException(env) ? "" : jni::toText(env, answer.get());
  }
}

// `call` is a template in the header, but the body of `invoke` is visible only here. These
// instantiations let other sources link, and a further result type needs both a branch above and a
// line here.
template void JavaBridge::invoke(jmethodID, Arguments) const;
template bool JavaBridge::invoke(jmethodID, Arguments) const;
template int JavaBridge::invoke(jmethodID, Arguments) const;
template std::string JavaBridge::invoke(jmethodID, Arguments) const;
