#pragma once
// What the SDL checks that need a real X server share: a test program runs
// itself again under Xvfb, where only its XvfbChild.* tests act, and reads
// screenshots taken there.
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

// Runs this program's XvfbChild.* tests under Xvfb on an 800 x 600 screen,
// from a script written into dir; with a window manager, openbox is started
// first and waited for. environment is what env takes for the child: "-u
// NAME" first, then "NAME=value". The child's leak check is left out: the
// X11 and D-Bus client libraries keep allocations for the life of the
// process (the dummy-driver tests check the backend's own memory). Returns
// the child's status, -1 when it could not be started.
inline int RunSelfUnderXvfb(const std::string& dir, bool managed, const std::string& environment) {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return -1;
    self[n] = '\0';
    const std::string inside = dir + "/inside.sh";
    std::FILE* f = std::fopen(inside.c_str(), "w");
    if (f == nullptr) return -1;
    if (managed) {
        // Up to a minute for openbox: it starts slowly on a loaded machine.
        std::fputs(
            "openbox >/dev/null 2>&1 &\n"
            "for i in $(seq 600); do\n"
            "  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break\n"
            "  sleep 0.1\n"
            "done\n"
            "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||\n"
            "  { echo 'openbox never started'; exit 1; }\n",
            f);
    }
    std::fprintf(f, "'%s' --gtest_filter=XvfbChild.* --gtest_brief=1\nstatus=$?\n%sexit $status\n", self,
                 managed ? "kill %1 2>/dev/null\n" : "");
    std::fclose(f);
    std::string asan = std::getenv("ASAN_OPTIONS") != nullptr ? std::getenv("ASAN_OPTIONS") : "";
    asan += asan.empty() ? "detect_leaks=0" : ":detect_leaks=0";
    const std::string command = "env -u SDL_VIDEODRIVER " + environment + " ASAN_OPTIONS=" + asan +
                                " xvfb-run -a -s '-screen 0 800x600x24' bash '" + inside + "'";
    const int status = std::system(command.c_str());
    unlink(inside.c_str());
    return status;
}

}  // namespace zuvo::testing
