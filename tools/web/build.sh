#!/usr/bin/env bash
# Builds the browser version of the game: build/web/app/{index.html,shell.js,hexfit.js,hexfit.wasm,hexfit.data}.
# Serve that folder over HTTP (e.g. `node tests/web/server.js build/web/app 8080`) and open it in a browser.
#
# The art is baked by host tools, which do not run as wasm: the web build preloads the baked folder of the
# native test build (build/test/assets_baked), baking it first when it is missing.
#
#   tools/web/build.sh [--build-dir DIR] [--baked DIR] [--no-bootstrap]
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)

build_dir="$root/build/web"
baked=""
bootstrap=1
while (($#)); do
  case $1 in
    --build-dir) build_dir=$(realpath -m "$2"); shift 2 ;;
    --baked) baked=$(realpath -m "$2"); shift 2 ;;
    --no-bootstrap) bootstrap=0; shift ;;
    *) echo "usage: $0 [--build-dir DIR] [--baked DIR] [--no-bootstrap]" >&2; exit 2 ;;
  esac
done

if ((bootstrap)); then tools/bootstrap.sh --web; fi

if [[ -z $baked ]]; then
  baked="$root/build/test/assets_baked"
  if [[ ! -d $baked ]]; then
    echo "web: baking the art with the native tools (build/test)"
    cmake --preset test >/dev/null
    cmake --build --preset test --target bake_assets
  fi
fi
[[ -d $baked ]] || { echo "web: no baked assets at $baked" >&2; exit 1; }

export NODE_PATH=/usr/share/nodejs
cmake -S "$root" -B "$build_dir" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DCMAKE_BUILD_TYPE=MinSizeRel -DHEXFIT_TESTS=OFF -DHEXFIT_BENCH=OFF -DHEXFIT_TOOLS=OFF \
  -DHEXFIT_WEB_BAKED_FROM="$baked" >/dev/null
cmake --build "$build_dir" --target hexfit
echo "web: built $build_dir/app (index.html, hexfit.js, hexfit.wasm, hexfit.data)"
