// A presented frame reaches a real window: the test runs itself again under
// Xvfb, bare and with a window manager, presents a known picture and
// compares a screenshot of the root window with it in a few pixels.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/main_form.h"
#include "platform/app.h"
#include "platform/display.h"
#include "sdl/window_manager.h"
#include "tests/platform/sdl/xvfb_child.h"

namespace {

using zuvo::testing::Have;
using zuvo::testing::ReadPpm;
using zuvo::testing::RunSelfUnderXvfb;

bool ChildMode() { return std::getenv("ZUVO_XVFB_CHILD") != nullptr; }

// The picture: four quadrants of red, green, blue and white, a black frame
// line at the top and a magenta pixel at (401, 301).
struct Probe {
    int32_t x, y;
    platform::ColorRef colour;
};
const std::vector<Probe> kProbes = {
    {200, 150, 0x0000FF}, {600, 150, 0x00FF00}, {200, 450, 0xFF0000}, {600, 450, 0xFFFFFF},
    {0, 0, 0x000000},     {799, 0, 0x000000},   {401, 301, 0xFF00FF}, {799, 599, 0xFFFFFF},
};

void DrawPicture(platform::Surface* back) {
    const struct {
        platform::Rect r;
        platform::ColorRef c;
    } fills[] = {{{0, 0, 400, 300}, 0x0000FF},     {{400, 0, 800, 300}, 0x00FF00}, {{0, 300, 400, 600}, 0xFF0000},
                 {{400, 300, 800, 600}, 0xFFFFFF}, {{0, 0, 800, 1}, 0x000000},     {{401, 301, 402, 302}, 0xFF00FF}};
    for (const auto& f : fills) platform::FillRect(back, &f.r, platform::NearestPaletteIndex(f.c));
}

struct Child {
    platform::Window* window = nullptr;
    platform::Display* display = nullptr;
    platform::Surface* primary = nullptr;
    platform::Surface* back = nullptr;
    int32_t passes = 0;
    std::string shot;
};

void ChildShow(void* c) {
    auto* child = static_cast<Child*>(c);
    child->display = platform::CreateDisplay();
    ASSERT_TRUE(platform::SetCooperativeLevel(child->display, child->window));
    ASSERT_TRUE(platform::SetDisplayMode(child->display, 800, 600, 8));
    child->primary = platform::CreatePrimarySurface(child->display, 1);
    child->back = platform::GetBackBuffer(child->primary);
    ASSERT_NE(child->back, nullptr);
}

void ChildIdle(void* c, bool* wait) {
    auto* child = static_cast<Child*>(c);
    *wait = false;
    DrawPicture(child->back);
    platform::Flip(child->primary);
    usleep(20000);  // let the X server map and draw the window between frames
    if (++child->passes < 25) return;
    const std::string command = "import -window root -depth 8 ppm:" + child->shot;
    EXPECT_EQ(std::system(command.c_str()), 0);
    platform::CloseForm(child->window);
}

void ChildClose(void* c) {
    auto* child = static_cast<Child*>(c);
    platform::ReleaseSurface(child->back);
    platform::ReleaseSurface(child->primary);
    platform::ReleaseDisplay(child->display);
}

TEST(XvfbChild, PresentedFrameIsOnTheScreen) {
    if (!ChildMode()) GTEST_SKIP() << "runs only inside the Xvfb parent test";
    Child child;
    child.shot = std::getenv("ZUVO_XVFB_CHILD");
    ASSERT_TRUE(platform::ApplicationInitialize());
    // Made where the game makes its form: off the corner and smaller than the
    // screen; taking the display must still cover the whole screen.
    child.window = platform::CreateMainForm({"ZUVO-DARVELO", 792, 575, 224, 138, true},
                                            {&child, ChildShow, nullptr, ChildClose});
    ASSERT_NE(child.window, nullptr);
    // The display skips the full-screen request exactly when nobody manages windows.
    const bool managed = std::string(std::getenv("ZUVO_XVFB_MANAGED") != nullptr ? std::getenv("ZUVO_XVFB_MANAGED")
                                                                                 : "") == "1";
    EXPECT_EQ(platform::sdl::WindowManagerPresent(child.window->window), managed);
    platform::SetIdleHandler(ChildIdle, &child);
    platform::RunApplication();

    int32_t w = 0, h = 0;
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(ReadPpm(child.shot, &w, &h, &rgb));
    ASSERT_EQ(w, 800);
    ASSERT_EQ(h, 600);
    for (const Probe& p : kProbes) {
        const size_t i = (static_cast<size_t>(p.y) * 800 + static_cast<size_t>(p.x)) * 3;
        const platform::ColorRef seen = platform::MakeRgb(rgb[i], rgb[i + 1], rgb[i + 2]);
        EXPECT_EQ(seen, p.colour) << "at " << p.x << ", " << p.y;
    }
}

// Runs this program's child test under Xvfb, bare or with a window manager.
void RunChildUnderXvfb(bool managed) {
    if (!Have("Xvfb") || !Have("import")) GTEST_SKIP() << "Xvfb or import is not installed";
    if (managed && (!Have("openbox") || !Have("xprop"))) GTEST_SKIP() << "openbox or xprop is not installed";
    char dir[] = "/tmp/zuvo_xvfb_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string shot = std::string(dir) + "/root.ppm";
    const int status = RunSelfUnderXvfb(managed,
                                        "ZUVO_XVFB_CHILD=" + shot + " ZUVO_XVFB_MANAGED=" + (managed ? "1" : "0"));
    unlink(shot.c_str());
    rmdir(dir);
    EXPECT_EQ(status, 0) << "the child under Xvfb failed";
}

TEST(Xvfb, PresentedFrameReachesARealWindow) {
    if (ChildMode()) GTEST_SKIP();
    RunChildUnderXvfb(false);
}

TEST(Xvfb, PresentedFrameCoversTheScreenUnderAWindowManager) {
    if (ChildMode()) GTEST_SKIP();
    RunChildUnderXvfb(true);
}

}  // namespace
