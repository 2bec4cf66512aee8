#!/usr/bin/env bash
# Installs every Debian package that the build, the game and the tests need, when it is missing.
# Idempotent and quiet when everything is already there. Usage: tools/bootstrap.sh [--web] [--arm64]
# --arm64 adds Debian's aarch64 cross compiler, the arm64 builds of the libraries (multiarch) and qemu-user.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

packages=(
  # toolchain
  g++ cmake ninja-build pkg-config git ca-certificates
  # game
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev nlohmann-json3-dev libfmt-dev
  fonts-noto-core fonts-noto-cjk fonts-lohit-deva
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev clang-format libxml2-utils
  # the window test: a private X server and Mesa's software GL (EGL and GLX)
  xvfb libgl1-mesa-dri libegl-mesa0 libglx-mesa0
  # the fuzz preset: Debian's clang and its runtime libraries (libFuzzer, the sanitizers)
  clang libclang-rt-dev
  # asset baking (art and sound)
  libcairo2-dev libpango1.0-dev libharfbuzz-dev librsvg2-dev vorbis-tools libimagequant-dev libpng-dev
)
if [[ " $* " == *" --web "* ]]; then
  packages+=(emscripten chromium nodejs npm node-terser dpkg-dev xz-utils)
fi
arm64=0
if [[ " $* " == *" --arm64 "* ]]; then
  arm64=1
  packages+=(g++-aarch64-linux-gnu qemu-user
    libsdl2-dev:arm64 libsdl2-image-dev:arm64 libsdl2-ttf-dev:arm64 libsdl2-mixer-dev:arm64 libfmt-dev:arm64
    libgtest-dev:arm64 libgmock-dev:arm64
    # SDL2_mixer's MIDI dependency wants one JACK: named, or apt gives up choosing for the foreign arch
    libjack-jackd2-dev:arm64)
fi

missing=()
provided=$(dpkg-query -W -f='${db:Status-Abbrev}|${Provides}\n' 2>/dev/null | awk -F'|' '$1 ~ /^ii/ { print $2 }' |
  tr ',' '\n' | sed 's/(.*//; s/[[:space:]]//g' || true)
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    # A virtual package counts when an installed package provides it (NodeSource's nodejs provides npm).
    if grep -qx -- "$p" <<<"$provided"; then continue; fi
    missing+=("$p")
  fi
done

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
# The arm64 packages need the architecture known to dpkg before apt can see them.
if ((arm64)) && ! dpkg --print-foreign-architectures | grep -qx arm64; then
  "${sudo_cmd[@]}" dpkg --add-architecture arm64
fi

if ((${#missing[@]})); then
  echo "bootstrap: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The browser target needs Debian's SDL2 family built for wasm once; the script caches its prefix.
if [[ " $* " == *" --web "* && -x "$here/web/build-prefix.sh" ]]; then
  "$here/web/build-prefix.sh"
fi
