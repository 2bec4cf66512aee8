#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang with AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for SECONDS (default 60), at most JOBS at a time (default 3), seeded from the shipped tables,
# templates, clips and scripts and from ../shared/corpora when it is there. Inputs that crash, hang or leak
# land in build/fuzz/findings/; the run fails when there is any. Usage: tools/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
jobs=${FUZZ_JOBS:-3}
build=build/fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null

targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=(fuzz_stage_table fuzz_tables fuzz_save_files fuzz_prefs fuzz_templates fuzz_anim fuzz_script)
fi
corpus_json=()
if [[ -d ../shared/corpora/JSONTestSuite/test_parsing ]]; then
  mapfile -t corpus_json < <(find ../shared/corpora/JSONTestSuite/test_parsing -name '*.json' | sort)
fi

# seed DIR NAME [SELECTOR] < text: one seed file, its first byte the selector when given.
seed() {
  local dir=$1 name=$2
  if (($# > 2)); then
    { printf "\\x$(printf %02x "$3")"; cat; } >"$dir/$name"
  else
    cat >"$dir/$name"
  fi
}

# seed_files DIR SELECTOR FILE...: every file as a seed (SELECTOR "-" for none).
seed_files() {
  local dir=$1 sel=$2 f
  shift 2
  for f in "$@"; do
    if [[ $sel == - ]]; then
      seed "$dir" "$(echo "$f" | tr '/.' '__')" <"$f"
    else
      seed "$dir" "$sel-$(echo "$f" | tr '/.' '__')" "$sel" <"$f"
    fi
  done
}

make_seeds() {
  local target=$1 dir=$build/seeds/$1
  rm -rf "$dir"
  mkdir -p "$dir"
  case $target in
    fuzz_stage_table)
      seed_files "$dir" - $(find assets/Tables -name 'map_*.json' | sort | awk 'NR % 8 == 1') "${corpus_json[@]}" ;;
    fuzz_tables)
      local i=0 t
      for t in info theme sort_classic daily mission achievement language; do
        seed_files "$dir" "$i" "assets/Tables/$t.json"
        [[ $t == sort_classic ]] && seed_files "$dir" "$i" assets/Tables/sort_double.json assets/Tables/sort_trick.json
        i=$((i + 1))
      done
      for i in 0 3 5 6; do seed_files "$dir" "$i" "${corpus_json[@]}"; done ;;
    fuzz_save_files)
      seed "$dir" theme 0 <<<'{"index":1,"isOpen":true,"isClear":false,"isGetReward":false,"stages":[{"index":1,"isOpen":true,"isClear":true,"isHintItem":false,"list_clear_blocks":[{"index":0,"x":1,"y":3},{"index":1,"x":5,"y":2}]},{"index":2,"isOpen":true,"isClear":false,"isHintItem":false,"list_clear_blocks":[]}]}'
      seed "$dir" mode 2 <<<'[{"mode":1,"isOpen":true},{"mode":2,"isOpen":false},{"mode":3,"isOpen":false}]'
      seed "$dir" daily 3 <<<'{"time":"2026-12-23T00:00:00","time_daily_bonus":"0001-01-01T00:00:00","array_dailys":[{"type":0,"isClear":false,"isOpen":true,"isGetReward":false,"mode":1,"theme_index":1,"stage_index":5,"hint_count":2}]}'
      seed "$dir" mission 4 <<<'[{"index":1,"current":2,"max":5,"clear_count":0,"complete":false},{"index":11,"current":1,"max":1,"clear_count":0,"complete":false}]'
      seed "$dir" prefs 5 <<<'{"KEY_GET_STAR_COUNT":12,"KEY_GET_HINT_COUNT":3,"KEY_GET_LANGUAGE":23,"KEY_GET_BGM_ON":0}'
      seed "$dir" saved_game 6 <<<'{"format":"hexfit-progress-1","files":{"mode.data":"[{\"mode\":1,\"isOpen\":true},{\"mode\":2,\"isOpen\":false}]","theme101.data":"{\"index\":1,\"isOpen\":true,\"isClear\":false,\"isGetReward\":false,\"stages\":[{\"index\":1,\"isOpen\":true,\"isClear\":true,\"isHintItem\":false,\"list_clear_blocks\":[{\"index\":0,\"x\":1,\"y\":3}]}]}"},"prefs":{"KEY_GET_STAR_COUNT":4,"KEY_GET_HINT_COUNT":2}}'
      local i
      for i in 0 3 5 6; do seed_files "$dir" "$i" "${corpus_json[@]}"; done ;;
    fuzz_prefs)
      seed "$dir" prefs <<<'{"KEY_GET_STAR_COUNT":12,"KEY_GET_HINT_COUNT":3,"KEY_GET_LANGUAGE":23,"name":"x"}'
      seed_files "$dir" - "${corpus_json[@]}" ;;
    fuzz_templates)
      seed_files "$dir" - $(find assets -name '*.view.json' | sort) "${corpus_json[@]}" ;;
    fuzz_anim)
      seed_files "$dir" 0 $(find assets -name '*.anim.json' | sort)
      seed_files "$dir" 1 $(find assets -name '*.animator.json' | sort)
      seed_files "$dir" 0 "${corpus_json[@]}" ;;
    fuzz_script)
      seed_files "$dir" - $(find tests/e2e -name '*.script' | sort) ;;
  esac
}

run_one() {
  local target=$1 log=$build/logs/$1.log
  mkdir -p "$build/corpus/$target" "$build/findings" "$build/logs"
  make_seeds "$target"
  local rc=0
  "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
    "$build/corpus/$target" "$build/seeds/$target" >"$log" 2>&1 || rc=$?
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if ((rc == 0)); then
    echo "fuzz: $target: ${runs:-?} runs in ${seconds} s, no finding"
  else
    echo "fuzz: $target: FAILED after ${runs:-?} runs (exit $rc); see $log and $build/findings/"
    grep -m3 -E "ERROR|runtime error|SUMMARY" "$log" | sed 's/^/fuzz:   /' || true
  fi
  return $rc
}

export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
failed=0
pids=()
names=()
wait_one() {
  local i=$1
  if ! wait "${pids[$i]}"; then failed=1; fi
}
for target in "${targets[@]}"; do
  run_one "$target" &
  pids+=($!)
  names+=("$target")
  if ((${#pids[@]} >= jobs)); then
    wait_one 0
    pids=("${pids[@]:1}")
    names=("${names[@]:1}")
  fi
done
for i in "${!pids[@]}"; do wait_one "$i"; done
if ((failed)); then
  echo "fuzz: findings in $build/findings/"
  exit 1
fi
echo "fuzz: ${#targets[@]} targets, no finding"
