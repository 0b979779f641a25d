# Sourced by the scripts that run the real game, or the headless runner, in a
# scratch folder.
# need_tools TOOL...: skips the test (status 77) when a tool is missing.
# need_game_and_run_dir GAME RUN_DIR: fails unless GAME can run and RUN_DIR
# holds the generated pictures.
# play_folder RUN_DIR WORK [copy]: makes WORK a folder to play in: the
# pictures of RUN_DIR linked, its music linked (copied with "copy", for the
# cases that damage it), no button maps or settings, which the game writes
# there.
# sdl_bench_folder BUILD_DIR NAME: for the SDL benchmark scripts (bash):
# checks that BUILD_DIR has built sdl_game_bench and the pictures, sets bench
# to the benchmark program, and makes work a play folder of the build's run
# folder, removed when the script ends, and enters it.
need_tools() {
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "skipped: $tool is not installed"
            exit 77
        fi
    done
}

need_game_and_run_dir() {
    [ -x "$1" ] || { echo "no game executable at $1"; exit 1; }
    [ -d "$2/zuvo_gazou" ] || { echo "no run folder with zuvo_gazou/ at $2 (build the game-assets target)"; exit 1; }
}

play_folder() {
    ln -s "$1/zuvo_gazou" "$2/zuvo_gazou"
    for f in "$1"/*.mid; do
        [ -e "$f" ] || continue
        if [ "${3:-}" = copy ]; then cp "$f" "$2/"; else ln -s "$f" "$2/"; fi
    done
}

sdl_bench_folder() {
    bench="$1/bench/sdl_game_bench"
    [ -x "$bench" ] || { echo "no $bench: build the sdl_game_bench target"; exit 1; }
    [ -d "$1/run/zuvo_gazou" ] || { echo "no pictures in $1/run: build the game-assets target"; exit 1; }
    work="$(mktemp -d "/tmp/zuvo-$2-XXXXXX")"
    trap 'rm -rf "$work"' EXIT
    play_folder "$1/run" "$work"
    cd "$work"
}
