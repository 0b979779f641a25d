// make-assets RUN_DIR: writes the game's pictures and music into RUN_DIR.
#include <cstdio>
#include <string>

#include "tools/assets/generator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-assets RUN_DIR\n");
        return 2;
    }
    return assets::GenerateAll(argv[1]) ? 0 : 1;
}
