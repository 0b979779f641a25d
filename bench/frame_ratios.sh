#!/usr/bin/env bash
# Runs the drawing and palette-conversion benchmarks with their plain-copy
# yardsticks and prints each as a ratio of its yardstick measured in the same
# run, so the figures hold on a busy machine; the check a flip makes for a
# changed frame, against a copy of the frame; and the headless runner's
# frames a second.
# usage: bench/frame_ratios.sh BUILD_DIR [REPETITIONS]   (after building the
#        benchmarks and game-assets in BUILD_DIR)
set -euo pipefail
build="$(cd "${1:?usage: $0 BUILD_DIR [REPETITIONS]}" && pwd)"
reps="${2:-5}"
[ "$reps" -ge 2 ] 2>/dev/null || reps=2  # medians need two runs at least
for b in game_frame_bench present_bench; do
  [ -x "$build/bench/$b" ] || { echo "no $build/bench/$b: build the benchmarks"; exit 1; }
done
[ -d "$build/run/zuvo_gazou" ] || { echo "no pictures in $build/run: build the game-assets target"; exit 1; }
args=(--benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true --benchmark_format=csv)
# Medians in microseconds, one "name value" a line (a frames-a-second line
# for the runner).
medians() {
  awk -F, '$1 ~ /_median"?$/ {
    name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
    t = $3; unit = $5; gsub(/"/, "", unit)
    if (unit == "ns") t /= 1000; else if (unit == "ms") t *= 1000; else if (unit == "s") t *= 1000000
    print name, t, $7
  }'
}
drawing="$("$build/bench/game_frame_bench" \
  --benchmark_filter='BM_PlainCopy8BitFrame|BM_FightDrawingOnly|BM_RunnerThroughput' "${args[@]}" 2>/dev/null | medians)"
convert="$("$build/bench/present_bench" \
  --benchmark_filter='^(PlainCopyArgbFrame|PaletteConversion|PlainCopy8BitFrame|UnchangedFrameCheck|ChangedFrameCheck)$' \
  "${args[@]}" 2>/dev/null | medians)"
printf '%s\n%s\n' "$drawing" "$convert" | awk '
  NF >= 2 { t[$1] = $2; items[$1] = $3 }
  END {
    split("BM_PlainCopy8BitFrame BM_FightDrawingOnly BM_RunnerThroughput PlainCopyArgbFrame PaletteConversion " \
          "PlainCopy8BitFrame UnchangedFrameCheck ChangedFrameCheck", names)
    for (k in names) if (!(t[names[k]] > 0)) { print "no time for " names[k]; exit 1 }
    printf "plain copy of an 800 x 600 8-bit frame   %9.1f us\n", t["BM_PlainCopy8BitFrame"]
    printf "fight screen drawing                      %9.1f us  = %5.1f copies (target 8)\n",
           t["BM_FightDrawingOnly"], t["BM_FightDrawingOnly"] / t["BM_PlainCopy8BitFrame"]
    printf "plain copy of the 800 x 600 ARGB frame    %9.1f us\n", t["PlainCopyArgbFrame"]
    printf "palette conversion                        %9.1f us  = %5.1f copies (target 2.5)\n",
           t["PaletteConversion"], t["PaletteConversion"] / t["PlainCopyArgbFrame"]
    printf "flip of an unchanged frame: the compare   %9.1f us  = %5.1f copies of the 8-bit frame (%.1f us)\n",
           t["UnchangedFrameCheck"], t["UnchangedFrameCheck"] / t["PlainCopy8BitFrame"], t["PlainCopy8BitFrame"]
    printf "flip of a changed frame: found, and kept  %9.1f us  = %5.1f copies of the 8-bit frame\n",
           t["ChangedFrameCheck"], t["ChangedFrameCheck"] / t["PlainCopy8BitFrame"]
    printf "headless runner, scripted versus bout     %9.0f frames/s (target 5000)\n", items["BM_RunnerThroughput"]
  }'
