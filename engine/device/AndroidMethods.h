#pragma once
// The Java methods the Android build calls, with their JNI signatures: the one list that
// engine/device/AndroidBridge.cpp looks them up by. A test reads the Java class and checks that every entry
// names a public static method of that shape.
#include <array>
#include <string_view>

namespace engine::android_methods {

// The class, as JNI names it.
inline constexpr std::string_view kNativeManagerClass = "com/hexfit/game/NativeManager";
// Where the class lives in the repository (the test reads it).
inline constexpr std::string_view kNativeManagerSource =
    "android/app/src/main/java/com/hexfit/game/NativeManager.java";

struct Method {
  std::string_view name;
  std::string_view signature;
};

inline constexpr Method kLanguageCode{"getLanguageCode", "()Ljava/lang/String;"};
inline constexpr Method kCountryCode{"getCountryCode", "()Ljava/lang/String;"};
inline constexpr Method kShareText{"shareText", "(Ljava/lang/String;Ljava/lang/String;)V"};
inline constexpr Method kOpenAddress{"openAddress", "(Ljava/lang/String;)Z"};

inline constexpr std::array kAll{kLanguageCode, kCountryCode, kShareText, kOpenAddress};

}  // namespace engine::android_methods
