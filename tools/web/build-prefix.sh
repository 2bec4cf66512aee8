#!/usr/bin/env bash
# Builds Debian's own SDL2 family (and the other libraries the game links) for WebAssembly into a cached
# prefix that the browser build links statically. Emscripten's SDL2 port would be downloaded from the
# internet, so the sources come from Debian instead: `apt-get source` after making sure deb-src lines exist.
#
# Idempotent: a stamp in the prefix records this script's hash, the Emscripten version and the source
# versions; when it matches, the script returns at once.
#
#   HEXFIT_WEB_PREFIX  where the libraries go (default ~/.cache/hexfit/web-prefix-3; the number goes up when
#                      the set of built features changes, so branches built with the older set keep theirs)
#   HEXFIT_WEB_WORK    where sources and build trees go (default ~/.cache/hexfit/web-work)
#   HEXFIT_WEB_FORCE=1 rebuild even when the stamp matches
set -euo pipefail

prefix=${HEXFIT_WEB_PREFIX:-$HOME/.cache/hexfit/web-prefix-3}
work=${HEXFIT_WEB_WORK:-$HOME/.cache/hexfit/web-work}
stamp="$prefix/.hexfit-prefix-stamp"

# Source packages, in build order (each one may need the ones before it).
sources=(freetype harfbuzz libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer fmtlib nlohmann-json3)

for tool in emcmake emcc cmake ninja; do
  command -v "$tool" >/dev/null || { echo "build-prefix: $tool is missing (run tools/bootstrap.sh --web)" >&2; exit 1; }
done

script_hash=$(sha256sum "$0" | cut -d' ' -f1)
emcc_version=$(emcc --version 2>/dev/null | head -n1)
want_head="script $script_hash
emcc $emcc_version"

up_to_date() {
  [[ ${HEXFIT_WEB_FORCE:-0} != 1 && -f "$stamp" ]] && [[ "$(head -n2 "$stamp")" == "$want_head" ]]
}
if up_to_date; then exit 0; fi

# One build at a time (two test runs may start together); the second one finds the stamp written.
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
if ! flock -n 9; then
  echo "build-prefix: waiting for another build of $prefix"
  flock 9
fi
if up_to_date; then exit 0; fi

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi

# --- deb-src lines -------------------------------------------------------------------------------------------
have_src_index() {
  # True when apt has a Sources index for the given suite (bookworm, bookworm-updates, bookworm-security).
  apt-get indextargets --format '$(CREATED_BY) $(RELEASE)' 2>/dev/null | grep -qx "Sources $1"
}
have_src_line() {
  # True when some configured deb-src entry names the suite.
  local suite=$1
  grep -rhsE "^[[:space:]]*deb-src[[:space:]].*[[:space:]]${suite}[[:space:]]" /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    && return 0
  # deb822 files: a stanza with Types containing deb-src and Suites containing the suite.
  awk -v suite="$suite" '
    BEGIN { RS = ""; found = 0 }
    {
      types = ""; suites = ""
      n = split($0, lines, "\n")
      for (i = 1; i <= n; i++) {
        if (lines[i] ~ /^Types:/) types = lines[i]
        if (lines[i] ~ /^Suites:/) suites = lines[i]
      }
      if (types ~ /deb-src/ && (" " suites " ") ~ (" " suite " ")) found = 1
    }
    END { exit found ? 0 : 1 }' /etc/apt/sources.list.d/*.sources 2>/dev/null
}
missing_suites=()
for suite in bookworm bookworm-updates bookworm-security; do
  have_src_line "$suite" >/dev/null || missing_suites+=("$suite")
done
if ((${#missing_suites[@]})); then
  echo "build-prefix: adding deb-src entries for ${missing_suites[*]}"
  main_suites=() sec_suites=()
  for s in "${missing_suites[@]}"; do
    if [[ $s == *-security ]]; then sec_suites+=("$s"); else main_suites+=("$s"); fi
  done
  {
    if ((${#main_suites[@]})); then
      printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\n' "${main_suites[*]}"
      printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n'
    fi
    if ((${#sec_suites[@]})); then
      printf 'Types: deb-src\nURIs: http://deb.debian.org/debian-security\nSuites: %s\nComponents: main\n' "${sec_suites[*]}"
      printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
    fi
  } | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/hexfit-deb-src.sources >/dev/null
fi
need_update=0
for suite in bookworm bookworm-updates bookworm-security; do
  have_src_index "$suite" || need_update=1
done
if ((need_update)); then
  echo "build-prefix: apt-get update (source indexes)"
  "${sudo_cmd[@]}" apt-get update -qq
fi

# --- sources -------------------------------------------------------------------------------------------------
mkdir -p "$work/src"
declare -A version dir
for pkg in "${sources[@]}"; do
  v=$(apt-cache showsrc "$pkg" 2>/dev/null | awk '/^Version:/ { print $2 }' | sort -V | tail -n1)
  [[ -n $v ]] || { echo "build-prefix: no source package $pkg" >&2; exit 1; }
  version[$pkg]=$v
  dir[$pkg]="$work/src/$pkg-$v"
  if [[ ! -f "${dir[$pkg]}/.extracted" ]]; then
    echo "build-prefix: fetching $pkg $v"
    (cd "$work/src" && apt-get source --download-only -qq "$pkg=$v" 2>&1 | grep -v -e 'unsandboxed' -e '^$' || true)
    dsc=$(ls "$work/src/${pkg}_${v#*:}.dsc")
    rm -rf "${dir[$pkg]}"
    dpkg-source --no-check -x "$dsc" "${dir[$pkg]}" >/dev/null
    touch "${dir[$pkg]}/.extracted"
  fi
done

# --- build ---------------------------------------------------------------------------------------------------
# Build trees sit beside the prefix they install into, so two prefixes never share one.
builds="$prefix.build"
common=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=MinSizeRel
  -DCMAKE_INSTALL_PREFIX="$prefix"
  -DCMAKE_PREFIX_PATH="$prefix"
  -DCMAKE_FIND_ROOT_PATH="$prefix"
  -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
)
build() {
  local pkg=$1
  shift
  local b="$builds/$pkg"
  echo "build-prefix: building $pkg ${version[$pkg]}"
  rm -rf "$b"
  local log="$builds/$pkg.log"
  if ! { emcmake cmake -S "${dir[$pkg]}" -B "$b" "${common[@]}" "$@" &&
    cmake --build "$b" &&
    cmake --install "$b"; } >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "build-prefix: $pkg failed; full log in $log" >&2
    exit 1
  fi
  rm -rf "$b"
}

# Only ever clear a folder this script made (or an empty one).
if [[ -d "$prefix" && ! -f "$stamp" && -n "$(ls -A "$prefix")" && ! -f "$prefix/.hexfit-prefix" ]]; then
  echo "build-prefix: $prefix exists and was not made by this script; set HEXFIT_WEB_PREFIX elsewhere" >&2
  exit 1
fi
rm -rf "$prefix" "$builds"
mkdir -p "$prefix" "$builds"
touch "$prefix/.hexfit-prefix"

# FreeType registers only the modules the game's fonts need: TrueType and CFF outlines (the CJK faces are CFF,
# which also needs psaux, psnames and pshinter), the SFNT tables, the auto-hinter and both rasterizers. Type 1,
# CID, PFR, Type 42, Windows FNT, PCF, BDF, SDF and SVG glyphs never load. The list goes into a copy of the
# sources, which other prefixes share.
ft_src="$builds/freetype-src"
cp -a "${dir[freetype]}" "$ft_src"
cat >"$ft_src/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
MODULES
dir[freetype]=$ft_src

# HarfBuzz hands every function's full signature to its trace calls, which are compiled out: the strings
# still stay in the wasm (about 80 KB). An empty name leaves them out; nothing else reads it.
hb_src="$builds/harfbuzz-src"
cp -a "${dir[harfbuzz]}" "$hb_src"
sed -i 's/^#define HB_FUNC __PRETTY_FUNCTION__$/#define HB_FUNC ""/' "$hb_src/src/hb.hh"
grep -qx '#define HB_FUNC ""' "$hb_src/src/hb.hh" || { echo "build-prefix: HB_FUNC not found in hb.hh" >&2; exit 1; }
dir[harfbuzz]=$hb_src

# FreeType without its optional codecs (the game's fonts are plain TrueType/OpenType), then HarfBuzz: SDL_ttf
# shapes complex scripts (Devanagari) with it, as Debian's desktop SDL_ttf does. HB_TINY leaves out what
# shaping through FreeType's font functions does not use (its own CFF, colour and variation code, the
# subsetter...): 0.3 MB less wasm, and the same pixels for every language of the game.
build_fonts() {
  build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_DISABLE_HARFBUZZ=ON
  build harfbuzz -DCMAKE_CXX_FLAGS=-DHB_TINY -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_HAVE_GLIB=OFF \
    -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_TESTS=OFF
}
# SDL without the subsystems the game never starts (it plays by mouse and touch and reads no battery), and
# without the pixel code for formats it never draws: YUV video frames, run-length-encoded colour keys, 1-bit
# and 16-bit 565 surfaces. Any other conversion still has SDL's general blitter to fall back on.
build_sdl() {
  build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
    "-DCMAKE_C_FLAGS=-DSDL_HAVE_YUV=0 -DSDL_HAVE_RLE=0 -DSDL_HAVE_BLIT_0=0 -DSDL_HAVE_BLIT_N_RGB565=0"
}
build_json() {
  build fmtlib -DFMT_DOC=OFF -DFMT_TEST=OFF -DFMT_INSTALL=ON -DCMAKE_CXX_FLAGS=-fexceptions
  build nlohmann-json3 -DJSON_BuildTests=OFF -DJSON_Install=ON -DJSON_MultipleHeaders=ON
}
sdl=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
build_ttf() {
  build libsdl2-ttf "${sdl[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
}
# SDL_image reads PNG only (all the game's pictures are PNG), through its bundled stb_image, so libpng is not
# needed. STBI_NO_JPEG leaves stb's JPEG decoder out too, which SDL_image would otherwise always compile.
build_image() {
  build libsdl2-image "${sdl[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JPG_SAVE=OFF -DSDL2IMAGE_PNG_SAVE=OFF -DSDL2IMAGE_BMP=OFF \
    -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
    -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF \
    -DCMAKE_C_FLAGS=-DSTBI_NO_JPEG
}
# SDL_mixer: OGG through the bundled stb_vorbis, and WAVE (the sound folder holds .ogg, or .wav as the
# fallback); no FLAC, MP3, MOD, MIDI or Opus, and no external codec libraries.
build_mixer() {
  build libsdl2-mixer "${sdl[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
}

# The configure steps run one check at a time, so independent libraries build side by side.
parallel() {
  local pids=() failed=0
  for step in "$@"; do
    "$step" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  ((failed == 0)) || { echo "build-prefix: failed" >&2; exit 1; }
}
parallel build_fonts build_sdl build_json
parallel build_ttf build_image build_mixer

{
  echo "$want_head"
  for pkg in "${sources[@]}"; do echo "$pkg ${version[$pkg]}"; done
} >"$stamp"
rm -rf "$builds"
echo "build-prefix: done ($prefix)"
