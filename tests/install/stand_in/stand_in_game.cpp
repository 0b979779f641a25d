// Stands in for the game in the install's checks: prints the folder it was
// started in, which the command chose.
#include <unistd.h>

#include <cstdio>

int main() {
    char folder[4096];
    if (getcwd(folder, sizeof folder) == nullptr) return 2;
    std::printf("%s\n", folder);
    return 0;
}
