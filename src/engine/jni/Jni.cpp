/*
 * Keeps the virtual machine that JNI_OnLoad receives and carries texts between C++ and Java. Both
 * directions pass through a byte array, which Java's own String constructor and getBytes decode
 * and encode as UTF-8. Exceptions are cleared right after the calls that may throw, and local
 * references are held in Local so that they are deleted on every return.
 */
#include "engine/jni/Jni.h"

namespace engine::jni {
namespace {

JavaVM* virtualMachine = nullptr;

// Java converts the texts itself: NewStringUTF and GetStringUTFChars garble whatever lies beyond the basic plane.
struct Utf8Codec {
  // The codec outlives the native call that makes it, so the class and the charset name need
  // global references; local ones would become invalid.
  explicit Utf8Codec(JNIEnv* env)
      : stringClass(static_cast<jclass>(env->NewGlobalRef(findClass(env, "java/lang/String").get()))),
        charset(env->NewGlobalRef(local(env, env->NewStringUTF("UTF-8")).get())),
        decode(findMethod(env, stringClass, "<init>", "([BLjava/lang/String;)V")),
        encode(findMethod(env, stringClass, "getBytes", "(Ljava/lang/String;)[B")) {}

  jclass stringClass;
  jobject charset;
  jmethodID decode;
  jmethodID encode;
};

// Built once, by the first text converted. The environment is used only while building and is not
// kept, as it belongs to one thread.
const Utf8Codec& utf8(JNIEnv* env) {
  static const Utf8Codec codec(env);
  return codec;
}

}  // namespace

void setVirtualMachine(JavaVM* machine) { virtualMachine = machine; }

JNIEnv* environment() {
  void* env = nullptr;
  if (virtualMachine) virtualMachine->GetEnv(&env, JNI_VERSION_1_6);
  return static_cast<JNIEnv*>(env);
}

bool clearException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionDescribe();
  env->ExceptionClear();
  return true;
}

Local<jclass> findClass(JNIEnv* env, const char* path) {
  // FindClass answers null when it throws, and a unique_ptr does not call its deleter for null.
  auto type = local(env, env->FindClass(path));
  clearException(env);
  return type;
}

jmethodID findMethod(JNIEnv* env, jclass type, const char* name, const char* signature) {
  const jmethodID method = env->GetMethodID(type, name, signature);
  clearException(env);
  return method;
}

Local<jstring> toJava(JNIEnv* env, std::string_view text) {
  const Utf8Codec& codec = utf8(env);
  // The length counts bytes, not characters: "é" fills an array of 2 and becomes a Java string of
  // length 1.
  const auto size = static_cast<jsize>(text.size());
  const auto bytes = local(env, env->NewByteArray(size));
  if (clearException(env)) return nullptr;
  env->SetByteArrayRegion(bytes.get(), 0, size, reinterpret_cast<const jbyte*>(text.data()));
  const jobject string = env->NewObject(codec.stringClass, codec.decode, bytes.get(), codec.charset);
  clearException(env);
  // After an exception NewObject has answered null, so the caller gets an empty Local.
  return local(env, static_cast<jstring>(string));
}

std::string toText(JNIEnv* env, jstring string) {
  if (!string) return "";
  const Utf8Codec& codec = utf8(env);
  const auto bytes = local(env, static_cast<jbyteArray>(env->CallObjectMethod(string, codec.encode, codec.charset)));
  if (clearException(env)) return "";
  const jsize size = env->GetArrayLength(bytes.get());
  std::string text(size, '\0');
  env->GetByteArrayRegion(bytes.get(), 0, size, reinterpret_cast<jbyte*>(text.data()));
  return text;
}

}  // namespace engine::jni

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
  engine::jni::setVirtualMachine(machine);
  return JNI_VERSION_1_6;
}
