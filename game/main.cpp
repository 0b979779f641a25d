// The game executable: the built-in resources, then the application.
#include "game/form.h"
#include "resources/game_resources.h"

int main() {
    zuvo::RegisterGameResources();
    return zuvo::RunGame();
}
