#pragma once

#include <jni.h>

#include <memory>
#include <string>
#include <string_view>

// Access to the Java virtual machine that loaded the library.
namespace engine::jni {

void setVirtualMachine(JavaVM* machine);

// Of the calling thread; null when there is no virtual machine or the thread is not one of its own.
JNIEnv* environment();

// Describes and clears a pending Java exception, which would break the next call. True when there was one.
bool clearException(JNIEnv* env);

struct LocalReleaser {
  JNIEnv* env;
  void operator()(jobject reference) const { env->DeleteLocalRef(reference); }
};

// The whole game runs inside one native call, so a local reference that is not deleted stays for good.
template <class Reference>
using Local = std::unique_ptr<std::remove_pointer_t<Reference>, LocalReleaser>;

template <class Reference>
Local<Reference> local(JNIEnv* env, Reference reference) {
  return {reference, {env}};
}

// Null, with the exception cleared, when there is no such class or method.
Local<jclass> findClass(JNIEnv* env, const char* path);
jmethodID findMethod(JNIEnv* env, jclass type, const char* name, const char* signature);

// Texts are real UTF-8, not JNI's modified form. A null string is an empty text.
Local<jstring> toJava(JNIEnv* env, std::string_view text);
std::string toText(JNIEnv* env, jstring string);

}  // namespace engine::jni
