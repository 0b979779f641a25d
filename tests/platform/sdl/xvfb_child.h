#pragma once
// What the SDL checks that need a real X server share: a test program runs
// itself again under Xvfb, where only its XvfbChild.* tests act, and reads
// screenshots taken there. ZUVO_WITH_XVFB is the path of
// tests/support/with_xvfb.sh.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace zuvo::testing {

inline bool Have(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Reads a binary PPM (P6, maxval 255), as `import ... ppm:FILE` writes it.
inline bool ReadPpm(const std::string& path, int32_t* w, int32_t* h, std::vector<uint8_t>* rgb) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    int maxval = 0;
    bool ok = std::fscanf(f, "P6 %d %d %d", w, h, &maxval) == 3 && maxval == 255 && std::fgetc(f) != EOF;
    if (ok) {
        rgb->resize(static_cast<size_t>(*w) * static_cast<size_t>(*h) * 3);
        ok = std::fread(rgb->data(), 1, rgb->size(), f) == rgb->size();
    }
    std::fclose(f);
    return ok;
}

// Runs this program's XvfbChild.* tests (or those child names, a gtest
// filter) on a private Xvfb server of
// 800 x 600 (tests/support/with_xvfb.sh: a display no other test can take);
// with a window manager, once openbox manages the screen. environment is
// what env takes for the child: "-u NAME" first, then "NAME=value". The
// child's leak check is left out: the X11 and D-Bus client libraries keep
// allocations for the life of the process (the dummy-driver tests check the
// backend's own memory). Returns the child's status, -1 when it could not
// be started.
inline int RunSelfUnderXvfb(bool managed, const std::string& environment, const std::string& children = "XvfbChild.*") {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return -1;
    self[n] = '\0';
    std::string asan = std::getenv("ASAN_OPTIONS") != nullptr ? std::getenv("ASAN_OPTIONS") : "";
    asan += asan.empty() ? "detect_leaks=0" : ":detect_leaks=0";
    const std::string command = "env -u SDL_VIDEODRIVER " + environment + " ASAN_OPTIONS=" + asan + " bash '" +
                                ZUVO_WITH_XVFB + "' --screen 800x600x24" + (managed ? " --wm '" : " '") + self +
                                "' --gtest_filter=" + children + " --gtest_brief=1";
    return std::system(command.c_str());
}

}  // namespace zuvo::testing
