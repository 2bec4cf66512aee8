#!/usr/bin/env bash
# Fills android/deps with the sources the Android build compiles: the SDL2 family at the versions Debian 12
# ships (their release archives, which also carry SDL2's Java activity and the fonts' FreeType and HarfBuzz:
# Debian's own source packages leave those out), plus fmt and nlohmann-json.
#
#   tools/android/fetch-deps.sh
#
# Nothing downloaded is used unchecked: every archive must match its SHA-256 in sources.sha256. An archive
# without a recorded sum is accepted only when every file that Debian's source package of the same version
# holds is byte-identical in it (apt-get source, on a Debian machine); its sum is then recorded, for the
# commit that pins it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
deps=$root/android/deps
work=$root/build/android-sources
sums=$here/sources.sha256
mkdir -p "$deps" "$work"
touch "$sums"

# name version archive-url debian-source-package
releases=(
  "SDL2 2.26.5 https://github.com/libsdl-org/SDL/releases/download/release-2.26.5/SDL2-2.26.5.tar.gz libsdl2"
  "SDL2_image 2.6.3 https://github.com/libsdl-org/SDL_image/releases/download/release-2.6.3/SDL2_image-2.6.3.tar.gz libsdl2-image"
  "SDL2_ttf 2.20.1 https://github.com/libsdl-org/SDL_ttf/releases/download/release-2.20.1/SDL2_ttf-2.20.1.tar.gz libsdl2-ttf"
  "SDL2_mixer 2.6.2 https://github.com/libsdl-org/SDL_mixer/releases/download/release-2.6.2/SDL2_mixer-2.6.2.tar.gz libsdl2-mixer"
)

recorded_sum() { awk -v f="$1" '$2 == f { print $1 }' "$sums"; }

# Every file of Debian's unpacked source (less its debian/ folder) must be the same in the release.
matches_debian() {
  local package=$1 version=$2 unpacked=$3
  command -v apt-get >/dev/null || return 1
  local src=$work/debian-$package
  rm -rf "$src" && mkdir -p "$src"
  (cd "$src" && apt-get source -qq "$package=$version+dfsg-"'*' >/dev/null 2>&1 ||
    apt-get source -qq "$package" >/dev/null 2>&1) || return 1
  local tree
  tree=$(find "$src" -mindepth 1 -maxdepth 1 -type d | head -n 1)
  [[ -n $tree ]] || return 1
  local checked=0
  while IFS= read -r -d '' f; do
    local rel=${f#"$tree"/}
    [[ $rel == debian/* || $rel == .pc/* ]] && continue
    cmp -s "$f" "$unpacked/$rel" || { echo "fetch-deps: $rel differs from Debian's $package" >&2; return 1; }
    checked=$((checked + 1))
  done < <(find "$tree" -type f -print0)
  echo "fetch-deps: $checked files of $(basename "$unpacked") match Debian's $package"
  ((checked > 0))
}

for line in "${releases[@]}"; do
  read -r name version url package <<<"$line"
  archive=$work/$(basename "$url")
  [[ -s $archive ]] || curl -fsSL --retry 3 -o "$archive" "$url"
  sum=$(sha256sum "$archive" | cut -d' ' -f1)
  unpacked=$work/$name-$version
  rm -rf "$unpacked" && mkdir -p "$unpacked"
  tar -xzf "$archive" -C "$unpacked" --strip-components=1
  pinned=$(recorded_sum "$(basename "$archive")")
  if [[ -n $pinned ]]; then
    [[ $pinned == "$sum" ]] || { echo "fetch-deps: $(basename "$archive") does not match its recorded sum" >&2; exit 1; }
  elif matches_debian "$package" "$version" "$unpacked"; then
    echo "$sum  $(basename "$archive")" >>"$sums"
    echo "fetch-deps: recorded the sum of $(basename "$archive") in $sums (commit it)"
  else
    echo "fetch-deps: $(basename "$archive") has no recorded sum and could not be checked against Debian's" \
      "source; check it against the release's signature and add its SHA-256 ($sum) to $sums" >&2
    exit 1
  fi
  if [[ $name == SDL2_ttf && ! -f $unpacked/external/freetype/CMakeLists.txt ]]; then
    echo "fetch-deps: $(basename "$archive") carries no external/freetype" >&2
    exit 1
  fi
  rm -rf "${deps:?}/$name" && mv "$unpacked" "$deps/$name"
done

# fmt and nlohmann-json: header and source libraries that Debian's own source packages carry whole.
for pair in "fmt fmtlib" "json nlohmann-json3"; do
  read -r name package <<<"$pair"
  [[ -f $deps/$name/CMakeLists.txt ]] && continue
  src=$work/debian-$package
  rm -rf "$src" && mkdir -p "$src"
  (cd "$src" && apt-get source -qq "$package" >/dev/null) || {
    echo "fetch-deps: apt-get source $package failed (needs deb-src lines; tools/web/build-prefix.sh adds them)" >&2
    exit 1
  }
  tree=$(find "$src" -mindepth 1 -maxdepth 1 -type d | head -n 1)
  rm -rf "${deps:?}/$name" && cp -a "$tree" "$deps/$name"
done
echo "fetch-deps: sources ready in $deps"
