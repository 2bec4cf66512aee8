#!/usr/bin/env bash
# One command to a debug APK on a machine with the Android SDK and NDK (see README, "Android"):
# fetches and checks the native sources, bakes the art with the host tools, then runs Gradle.
#
#   tools/android/build.sh            -> android/app/build/outputs/apk/debug/app-debug.apk
set -euo pipefail
cd "$(dirname "$0")/../.."
: "${ANDROID_HOME:=${ANDROID_SDK_ROOT:-}}"
[[ -n $ANDROID_HOME && -d $ANDROID_HOME ]] || { echo "android: set ANDROID_HOME to the Android SDK" >&2; exit 1; }
command -v gradle >/dev/null || { echo "android: gradle 8.2 or newer must be on PATH" >&2; exit 1; }

tools/android/fetch-deps.sh
echo "android: baking the art with the host tools (build/test)"
cmake --preset test >/dev/null
cmake --build --preset test --target bake_assets bake_sounds
echo "sdk.dir=$ANDROID_HOME" >android/local.properties
(cd android && gradle --no-daemon assembleDebug)
echo "android: android/app/build/outputs/apk/debug/app-debug.apk"
