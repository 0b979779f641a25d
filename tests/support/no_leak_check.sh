# Sourced by the tests that run the whole game on the SDL backend. Under the
# sanitizers the leak check is left out there: the GL driver, X11, D-Bus and
# fontconfig keep allocations to the end, and SDL unloads some of them at
# quit, which hides them from the suppressions. The dummy-driver and
# headless tests check the game's own memory.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS
