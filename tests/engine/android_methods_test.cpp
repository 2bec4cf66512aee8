// The native side of the Android build finds its Java methods by name and JNI signature; a mismatch only
// shows on a phone, as a missing method. This reads the Java class and checks each entry of the list.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "engine/device/AndroidMethods.h"

namespace {

std::string JniType(std::string type) {
  static const std::map<std::string, std::string> kinds = {
      {"void", "V"}, {"boolean", "Z"}, {"byte", "B"},  {"char", "C"},   {"short", "S"},
      {"int", "I"},  {"long", "J"},    {"float", "F"}, {"double", "D"}, {"String", "Ljava/lang/String;"}};
  std::string dims;
  while (type.size() > 2 && type.compare(type.size() - 2, 2, "[]") == 0) {
    dims += '[';
    type.resize(type.size() - 2);
  }
  const auto it = kinds.find(type);
  return it == kinds.end() ? "?" + type : dims + it->second;
}

// name -> signature of every public static method of the Java source.
std::map<std::string, std::string> PublicStaticMethods(const std::string& source) {
  std::map<std::string, std::string> out;
  static const std::regex declaration(R"(public\s+static\s+([\w\[\]]+)\s+(\w+)\s*\(([^)]*)\))");
  static const std::regex parameter(R"(^\s*(?:final\s+)?([\w\[\]]+)\s+\w+\s*$)");
  for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end; ++it) {
    std::string params = (*it)[3], signature = "(";
    std::stringstream list(params);
    for (std::string one; std::getline(list, one, ',');) {
      std::smatch m;
      if (std::regex_match(one, m, parameter)) signature += JniType(m[1]);
    }
    out[(*it)[2]] = signature + ")" + JniType((*it)[1]);
  }
  return out;
}

TEST(AndroidMethods, EveryNativeLookupMatchesAJavaDeclaration) {
  const std::string path =
      std::string(HEXFIT_SOURCE_DIR) + "/" + std::string(engine::android_methods::kNativeManagerSource);
  std::ifstream in(path);
  ASSERT_TRUE(in) << "cannot read " << path;
  std::stringstream text;
  text << in.rdbuf();
  const auto java = PublicStaticMethods(text.str());
  ASSERT_FALSE(java.empty());
  for (const auto& m : engine::android_methods::kAll) {
    const auto it = java.find(std::string(m.name));
    ASSERT_NE(it, java.end()) << m.name << " is not a public static method of " << path;
    EXPECT_EQ(it->second, m.signature) << m.name;
  }
  // The class the native side names is the class of that file.
  EXPECT_NE(text.str().find("public final class NativeManager"), std::string::npos);
  EXPECT_NE(text.str().find("package com.hexfit.game;"), std::string::npos);
}

TEST(AndroidMethods, JavaTypesMapToTheirSignatures) {
  EXPECT_EQ(PublicStaticMethods("public static void a(String t, final String u) {}").at("a"),
            "(Ljava/lang/String;Ljava/lang/String;)V");
  EXPECT_EQ(PublicStaticMethods("public static boolean b(int[] x, long y) {}").at("b"), "([IJ)Z");
  EXPECT_EQ(PublicStaticMethods("public static String c() {}").at("c"), "()Ljava/lang/String;");
}

}  // namespace
