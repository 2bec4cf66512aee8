#!/usr/bin/env bash
# The game in a real window, under a private Xvfb: the GL renderer starts (through EGL, and through GLX
# when EGL cannot give a context), the first launch reaches the title screen, and both draw it alike.
# Usage: run.sh HEXFIT IMGDIFF XVFB OUT
set -euo pipefail
hexfit=$1 imgdiff=$2 xvfb=$3 out=$4
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out/window"

# A display of our own, numbered by the server (-displayfd), so parallel tests never share one.
fifo=$(mktemp -u) && mkfifo "$fifo"
"$xvfb" -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$fifo" 2>"$out/window/xvfb.log" &
server=$!
trap 'kill $server 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r -t 20 display <"$fifo" || { echo "window: Xvfb did not start"; cat "$out/window/xvfb.log"; exit 1; }
export DISPLAY=":$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# Under the sanitizers: Mesa's driver is unloaded before the leak check runs, so what it keeps for the
# process's life shows up without a name and cannot be listed in tools/lsan-system.supp. The headless
# runs check the game's own code for leaks; this one checks only for memory errors.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# run NAME [ENV...]: one launch; its log goes to OUT/window/NAME.log and its screenshot to NAME.png.
run() {
  local name=$1
  shift
  if ! env "$@" "$hexfit" --size 540x960 --fixed-dt 0.0166666667 --script "$here/main.script" --out "$out" \
    >"$out/window/$name.log" 2>&1; then
    echo "window: the $name launch failed"
    cat "$out/window/$name.log"
    exit 1
  fi
  mv "$out/window/main.png" "$out/window/$name.png"
}
expect_log() {
  if ! grep -q -- "$2" "$out/window/$1.log"; then
    echo "window: the $1 launch did not log: $2"
    cat "$out/window/$1.log"
    exit 1
  fi
}

run egl
expect_log egl "App: renderer opengl through EGL ready"
expect_log egl "App: first frame of Main shown"

# An EGL library that cannot be loaded: the window still gets its renderer, through GLX.
run glx SDL_VIDEO_EGL_DRIVER=/nonexistent/libEGL.so.1
expect_log glx "App: no renderer through EGL"
expect_log glx "App: renderer opengl through GLX ready"
expect_log glx "App: first frame of Main shown"

"$imgdiff" "$out/window/egl.png" "$out/window/glx.png" 0
echo "window: EGL and GLX launches reached the title screen and drew it alike"
