/*
 * Calls static Java methods from native code on Android and compiles to fixed refusals elsewhere.
 * Each Android call gets the JNI environment from SDL, opens a LocalFrame, finds the class and
 * method, makes the call and clears a Java exception before returning. Failure at any of these
 * steps ends as an empty string or false. The class is cached after its first successful lookup,
 * while method ids are looked up on each call.
 */
#include "engine/device/AndroidBridge.h"

#include "engine/device/AndroidMethods.h"

#if defined(__ANDROID__)
#include <SDL.h>
#include <SDL_system.h>
#include <jni.h>

#include <string>

#include "engine/base/Log.h"
#endif

namespace engine {

#if defined(__ANDROID__)
namespace {

using android_methods::Method;

// The class, looked up once through the activity's class loader (JNI's FindClass on a native thread only
// sees the system classes) and kept as a global reference.
jclass NativeManagerClass(JNIEnv* env) {
  // Stays null after a failure, so the next call tries the lookup again.
  static jclass cls = nullptr;
  if (cls) return cls;
  jobject activity = static_cast<jobject>(SDL_AndroidGetActivity());
  if (!activity) return nullptr;
  jclass activity_class = env->GetObjectClass(activity);
  jmethodID get_loader = env->GetMethodID(activity_class, "getClassLoader", "()Ljava/lang/ClassLoader;");
  jobject loader = env->CallObjectMethod(activity, get_loader);
  jclass loader_class = env->FindClass("java/lang/ClassLoader");
  jmethodID load_class = env->GetMethodID(loader_class, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  // loadClass wants dots where JNI names have slashes: "java/lang/String" becomes
  // "java.lang.String".
  std::string dotted(android_methods::kNativeManagerClass);
  for (char& c : dotted)
    if (c == '/') c = '.';
  jstring name = env->NewStringUTF(dotted.c_str());
  jobject found = env->CallObjectMethod(loader, load_class, name);
  // A pending exception must be cleared before further ordinary JNI calls; found is then treated
  // as null.
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    found = nullptr;
  }
  // A local reference would die with the caller's frame, so the cached class needs a global one.
  if (found) cls = static_cast<jclass>(env->NewGlobalRef(found));
  // These are released at once to leave the caller's small frame free for its own references.
  env->DeleteLocalRef(name);
  env->DeleteLocalRef(found);
  env->DeleteLocalRef(loader_class);
  env->DeleteLocalRef(loader);
  env->DeleteLocalRef(activity_class);
  env->DeleteLocalRef(activity);
  if (!cls) Log::Error(fmt::format("ANDROID: class {} not found", android_methods::kNativeManagerClass));
  return cls;
}

jmethodID StaticMethod(JNIEnv* env, jclass cls, const Method& m) {
  // JNI takes null-terminated strings, and a string_view does not guarantee one.
  const std::string name(m.name), signature(m.signature);
  jmethodID id = env->GetStaticMethodID(cls, name.c_str(), signature.c_str());
  if (!id) {
    // A failed lookup leaves a Java error pending, which would upset the next JNI call.
    env->ExceptionClear();
    Log::Error(fmt::format("ANDROID: no method {}{}", m.name, m.signature));
  }
  return id;
}

// Frees the frame's local references however the call ends.
struct LocalFrame {
  // ok is set only if the push succeeded, so the destructor never pops a frame that was not
  // opened. The member's default of false is applied before this body runs.
  explicit LocalFrame(JNIEnv* e) : env(e) { ok = env && env->PushLocalFrame(8) == 0; }
  ~LocalFrame() {
    if (ok) env->PopLocalFrame(nullptr);
  }
  JNIEnv* env;
  bool ok = false;
};

std::string CallString(const Method& m) {
  JNIEnv* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  LocalFrame frame(env);
  if (!frame.ok) return {};
  jclass cls = NativeManagerClass(env);
  jmethodID id = cls ? StaticMethod(env, cls, m) : nullptr;
  if (!id) return {};
  auto value = static_cast<jstring>(env->CallStaticObjectMethod(cls, id));
  // Covers both a thrown exception and a null result; clearing is harmless when nothing is
  // pending.
  if (env->ExceptionCheck() || !value) {
    env->ExceptionClear();
    return {};
  }
  const char* chars = env->GetStringUTFChars(value, nullptr);
  // Copied into a std::string because the characters must be released and the Java string goes
  // with the frame.
  std::string out = chars ? chars : "";
  if (chars) env->ReleaseStringUTFChars(value, chars);
  return out;
}

jstring Utf(JNIEnv* env, std::string_view text) {
  return env->NewStringUTF(std::string(text).c_str());
}

}  // namespace

bool AndroidBridge::Available() {
  return true;
}
std::string AndroidBridge::LanguageCode() {
  return CallString(android_methods::kLanguageCode);
}
std::string AndroidBridge::CountryCode() {
  return CallString(android_methods::kCountryCode);
}

bool AndroidBridge::ShareText(std::string_view title, std::string_view text) {
  JNIEnv* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  LocalFrame frame(env);
  if (!frame.ok) return false;
  jclass cls = NativeManagerClass(env);
  jmethodID id = cls ? StaticMethod(env, cls, android_methods::kShareText) : nullptr;
  if (!id) return false;
  // The two Java strings made here are local references that the frame frees on return.
  env->CallStaticVoidMethod(cls, id, Utf(env, title), Utf(env, text));
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return false;
  }
  return true;
}

bool AndroidBridge::OpenAddress(std::string_view address) {
  JNIEnv* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  LocalFrame frame(env);
  if (!frame.ok) return false;
  jclass cls = NativeManagerClass(env);
  jmethodID id = cls ? StaticMethod(env, cls, android_methods::kOpenAddress) : nullptr;
  if (!id) return false;
  const jboolean opened = env->CallStaticBooleanMethod(cls, id, Utf(env, address));
  // The returned value means nothing after an exception, so this is tested before opened is used.
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return false;
  }
  return opened == JNI_TRUE;
}

#else

// Callers can test this to choose another route, as Device::Country and Device::OpenUrl do.
bool AndroidBridge::Available() {
  return false;
}
std::string AndroidBridge::LanguageCode() {
  return {};
}
std::string AndroidBridge::CountryCode() {
  return {};
}
bool AndroidBridge::ShareText(std::string_view, std::string_view) {
  return false;
}
bool AndroidBridge::OpenAddress(std::string_view) {
  return false;
}

#endif

}  // namespace engine
