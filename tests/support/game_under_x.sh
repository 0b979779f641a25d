# Sourced by the scripts that run the real game under a virtual X display.
# need_tools TOOL...: skips the test (status 77) when a tool is missing.
# need_game_and_run_dir GAME RUN_DIR: fails unless GAME can run and RUN_DIR
# holds the generated pictures.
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
