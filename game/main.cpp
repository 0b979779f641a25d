// The game executable: the built-in resources, then the application.
#include <cstdio>

#include "game/form.h"
#include "platform/paths.h"
#include "resources/game_resources.h"

namespace {

// The pictures are read from the folder the game is started in. Started
// anywhere else it plays black screens, so it says where it looked and how
// to start it right, then goes on all the same.
void NoteAMissingRunFolder() {
    if (platform::FolderExists("zuvo_gazou")) return;
    char here[4096];
    const bool known = platform::CurrentDirectory(here, sizeof here);
    std::fprintf(stderr,
                 "zuvo-darvelo: no pictures: %s has no zuvo_gazou folder; start the game in its run folder "
                 "(build/run/), through ./play.sh, or with the installed command zuvo-darvelo\n",
                 known ? here : "the current folder");
}

}  // namespace

int main() {
    zuvo::RegisterGameResources();
    NoteAMissingRunFolder();
    return zuvo::RunGame();
}
