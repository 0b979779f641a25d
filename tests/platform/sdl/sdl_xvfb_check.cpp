// A presented frame reaches a real window: the test runs itself again under
// Xvfb, bare and with a window manager, presents a known picture and
// compares a screenshot of the root window with it in a few pixels. And a
// window covered by another and uncovered again, while it flips the same
// frame, shows that frame again pixel for pixel.
#include <gtest/gtest.h>
#include <unistd.h>
#include <xcb/xcb.h>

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
    if (!ChildMode()) GTEST_SKIP() << "runs only inside its Xvfb parent test";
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

// ---- Covered and uncovered ------------------------------------------------

// The child flips the same picture every pass, as a still screen does, so
// only the first flip and the repaints reach the screen. Another client's
// window covers part of it and goes again; what the screen shows then must
// be the picture again.
struct CoverChild {
    Child child;
    xcb_connection_t* x = nullptr;
    xcb_window_t cover = 0;
    int32_t step = 0;   // 0 showing, 1 covered, 2 uncovered
    int32_t since = 0;  // passes in this step
    std::string before, covered, after;
};

// A window of another colour over the middle of the screen, drawn by the
// server from its background.
bool OpenCover(CoverChild* c) {
    c->x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c->x) != 0) return false;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c->x)).data;
    c->cover = xcb_generate_id(c->x);
    const uint32_t values[] = {0x00806040u, 1u};  // a brown the picture lacks; not managed
    xcb_create_window(c->x, XCB_COPY_FROM_PARENT, c->cover, screen->root, 200, 150, 400, 300, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT,
                      values);
    xcb_map_window(c->x, c->cover);
    xcb_generic_error_t* error = xcb_request_check(c->x, xcb_map_window_checked(c->x, c->cover));
    free(error);
    return error == nullptr;
}

void CloseCover(CoverChild* c) {
    if (c->x == nullptr) return;
    if (c->cover != 0) xcb_destroy_window(c->x, c->cover);
    xcb_flush(c->x);
    xcb_disconnect(c->x);
    c->x = nullptr;
    c->cover = 0;
}

bool Screenshot(const std::string& path) {
    return std::system(("import -window root -depth 8 ppm:" + path).c_str()) == 0;
}

void CoverIdle(void* p, bool* wait) {
    auto* c = static_cast<CoverChild*>(p);
    *wait = false;
    DrawPicture(c->child.back);
    platform::Flip(c->child.primary);
    usleep(20000);
    ++c->since;
    // Each step lasts a second: time for the server to map, draw and expose.
    if (c->since < 50) return;
    c->since = 0;
    switch (c->step++) {
        case 0:
            EXPECT_TRUE(Screenshot(c->before));
            EXPECT_TRUE(OpenCover(c)) << "the covering window could not be made";
            return;
        case 1:
            EXPECT_TRUE(Screenshot(c->covered));
            CloseCover(c);
            return;
        default: EXPECT_TRUE(Screenshot(c->after)); platform::CloseForm(c->child.window);
    }
}

TEST(XvfbChild, UncoveredWindowShowsItsFrameAgain) {
    if (!ChildMode()) GTEST_SKIP() << "runs only inside its Xvfb parent test";
    CoverChild c;
    const std::string dir = std::getenv("ZUVO_XVFB_CHILD");
    c.before = dir + "/before.ppm";
    c.covered = dir + "/covered.ppm";
    c.after = dir + "/after.ppm";
    ASSERT_TRUE(platform::ApplicationInitialize());
    c.child.window = platform::CreateMainForm({"ZUVO-DARVELO", 792, 575, 224, 138, true},
                                              {&c.child, ChildShow, nullptr, ChildClose});
    ASSERT_NE(c.child.window, nullptr);
    platform::SetIdleHandler(CoverIdle, &c);
    platform::RunApplication();
    CloseCover(&c);

    struct Shot {
        int32_t w = 0, h = 0;
        std::vector<uint8_t> rgb;
    } before, covered, after;
    ASSERT_TRUE(ReadPpm(c.before, &before.w, &before.h, &before.rgb));
    ASSERT_TRUE(ReadPpm(c.covered, &covered.w, &covered.h, &covered.rgb));
    ASSERT_TRUE(ReadPpm(c.after, &after.w, &after.h, &after.rgb));
    ASSERT_EQ(before.w, 800);
    ASSERT_EQ(before.h, 600);
    for (const Probe& p : kProbes) {
        const size_t i = (static_cast<size_t>(p.y) * 800 + static_cast<size_t>(p.x)) * 3;
        EXPECT_EQ(platform::MakeRgb(before.rgb[i], before.rgb[i + 1], before.rgb[i + 2]), p.colour)
            << "before covering, at " << p.x << ", " << p.y;
    }
    // The cover was on the screen, over the window.
    const size_t middle = (300u * 800u + 400u) * 3u;
    EXPECT_EQ(platform::MakeRgb(covered.rgb[middle], covered.rgb[middle + 1], covered.rgb[middle + 2]),
              platform::MakeRgb(0x80, 0x60, 0x40));
    ASSERT_EQ(after.rgb.size(), before.rgb.size());
    int64_t stale = 0;
    for (size_t i = 0; i < before.rgb.size(); i += 3) {
        stale += before.rgb[i] != after.rgb[i] || before.rgb[i + 1] != after.rgb[i + 1] ||
                         before.rgb[i + 2] != after.rgb[i + 2]
                     ? 1
                     : 0;
    }
    EXPECT_EQ(stale, 0) << "pixels that differ from the picture before covering";
}

// Runs this program's child test under Xvfb, bare or with a window manager.
void RunChildUnderXvfb(bool managed) {
    if (!Have("Xvfb") || !Have("import")) GTEST_SKIP() << "Xvfb or import is not installed";
    if (managed && (!Have("openbox") || !Have("xprop"))) GTEST_SKIP() << "openbox or xprop is not installed";
    char dir[] = "/tmp/zuvo_xvfb_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string shot = std::string(dir) + "/root.ppm";
    const int status = RunSelfUnderXvfb(managed,
                                        "ZUVO_XVFB_CHILD=" + shot + " ZUVO_XVFB_MANAGED=" + (managed ? "1" : "0"),
                                        "XvfbChild.PresentedFrameIsOnTheScreen");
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

// Bare: the server itself sends the uncovered window its expose.
TEST(Xvfb, UncoveredWindowIsPaintedAgain) {
    if (ChildMode()) GTEST_SKIP();
    if (!Have("Xvfb") || !Have("import")) GTEST_SKIP() << "Xvfb or import is not installed";
    char dir[] = "/tmp/zuvo_xvfb_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const int status = RunSelfUnderXvfb(false, std::string("ZUVO_XVFB_CHILD=") + dir,
                                        "XvfbChild.UncoveredWindowShowsItsFrameAgain");
    for (const char* name : {"/before.ppm", "/covered.ppm", "/after.ppm"}) unlink((std::string(dir) + name).c_str());
    rmdir(dir);
    EXPECT_EQ(status, 0) << "the child under Xvfb failed";
}

}  // namespace
