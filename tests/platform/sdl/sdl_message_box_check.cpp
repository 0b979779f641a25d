// Message boxes on a real X display: the test runs itself again under Xvfb,
// bare and with a window manager. A second thread plays the user: it waits
// for the box, takes a screenshot, looks in it for the glyphs FreeType
// renders for the texts in the face fontconfig gives for Japanese, then
// closes the box with a key, a click or the close button. The box must stay
// until then and the call must return after, and its wait must not have
// asked SDL for a wake-up: that goes to the box's window over a second
// connection and can arrive after the window is gone, which Xlib answers by
// ending the program.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <unistd.h>
#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/message_box_picture.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/message_box.h"
#include "tests/platform/sdl/x_send_event_probe.h"
#include "tests/platform/sdl/xvfb_child.h"

namespace {

using zuvo::testing::Have;
using zuvo::testing::RunSelfUnderXvfb;

namespace style = platform::message_box;

const char* const kText = "セグメントロード失敗";

bool ChildMode() { return std::getenv("ZUVO_BOX_CHILD") != nullptr; }
bool Managed() {
    const char* m = std::getenv("ZUVO_BOX_MANAGED");
    return m != nullptr && std::string(m) == "1";
}

std::string Output(const std::string& command) {
    std::string out;
    if (std::FILE* p = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, p) != nullptr) out += buffer;
        pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

// ---- What the texts must look like ----------------------------------------

struct GlyphImage {
    int32_t left = 0, top = 0, width = 0, rows = 0, advance = 0;
    std::vector<uint8_t> coverage;
};

// The face fontconfig answers for sans-serif in Japanese, rendered by
// FreeType at the box's size.
struct Reference {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::string family;

    bool Open() {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=ja"));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcPatternDestroy(pattern);
        if (match == nullptr) return false;
        FcChar8* file = nullptr;
        FcChar8* name = nullptr;
        int index = 0;
        bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) family = reinterpret_cast<char*>(name);
        ok = ok && FT_Init_FreeType(&library) == 0 &&
             FT_New_Face(library, reinterpret_cast<char*>(file), index, &face) == 0 &&
             FT_Set_Pixel_Sizes(face, 0, style::kTextPixels) == 0;
        FcPatternDestroy(match);
        return ok;
    }
    ~Reference() {
        if (face != nullptr) FT_Done_Face(face);
        if (library != nullptr) FT_Done_FreeType(library);
    }

    // The glyphs of a UTF-8 text; false when the face lacks one of them.
    bool Glyphs(const std::string& text, std::vector<GlyphImage>* out) const {
        for (size_t i = 0; i < text.size();) {
            const auto c = static_cast<uint8_t>(text[i]);
            const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            uint32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
            for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<uint8_t>(text[i + k]) & 0x3F);
            i += n;
            if (FT_Get_Char_Index(face, cp) == 0 || FT_Load_Char(face, cp, style::kGlyphLoadFlags) != 0) return false;
            const FT_GlyphSlot slot = face->glyph;
            GlyphImage g;
            g.left = slot->bitmap_left;
            g.top = slot->bitmap_top;
            g.width = static_cast<int32_t>(slot->bitmap.width);
            g.rows = static_cast<int32_t>(slot->bitmap.rows);
            g.advance = static_cast<int32_t>((slot->advance.x + 32) >> 6);
            for (int32_t y = 0; y < g.rows; ++y)
                for (int32_t x = 0; x < g.width; ++x)
                    g.coverage.push_back(slot->bitmap.buffer[y * slot->bitmap.pitch + x]);
            out->push_back(std::move(g));
        }
        return true;
    }
};

// ---- The screen -----------------------------------------------------------

struct Screen {
    int32_t width = 0, height = 0;
    std::vector<uint8_t> rgb;

    bool Take(const std::string& path) {
        if (std::system(("import -window root -depth 8 ppm:" + path + " 2>/dev/null").c_str()) != 0) return false;
        return zuvo::testing::ReadPpm(path, &width, &height, &rgb);
    }
};

// Where a run of glyphs was seen: the first glyph's pen and baseline.
struct Seen {
    bool found = false;
    int32_t pen = 0, baseline = 0, width = 0;
};

// Whether the glyph, as ink over ground, is on the screen with its pen at
// (pen, baseline); a few pixels may differ where a neighbour overlaps it.
bool GlyphAt(const Screen& s, const GlyphImage& g, int32_t pen, int32_t baseline, uint32_t ground) {
    const int32_t x0 = pen + g.left, y0 = baseline - g.top;
    if (x0 < 0 || y0 < 0 || x0 + g.width > s.width || y0 + g.rows > s.height) return false;
    const int32_t allowed = std::max(2, g.width * g.rows / 32);
    int32_t wrong = 0;
    for (int32_t y = 0; y < g.rows; ++y) {
        for (int32_t x = 0; x < g.width; ++x) {
            const uint32_t c = g.coverage[static_cast<size_t>(y * g.width + x)];
            const uint8_t* p =
                &s.rgb[(static_cast<size_t>(y0 + y) * static_cast<size_t>(s.width) + static_cast<size_t>(x0 + x)) * 3];
            for (int k = 0; k < 3; ++k) {
                const int32_t back = static_cast<int32_t>((ground >> (16 - 8 * k)) & 0xFF);
                const int32_t ink = static_cast<int32_t>((style::kInk >> (16 - 8 * k)) & 0xFF);
                const int32_t expected = back + (ink - back) * static_cast<int32_t>(c) / 255;
                if (std::abs(p[k] - expected) > 2) {
                    if (++wrong > allowed) return false;
                    break;
                }
            }
        }
    }
    return true;
}

// Finds the text on the screen: its first glyph anywhere, each following one
// on the same baseline one advance further (a pixel or two either way).
Seen FindText(const Screen& s, const std::vector<GlyphImage>& glyphs, uint32_t ground) {
    Seen seen;
    if (glyphs.empty()) return seen;
    const GlyphImage& first = glyphs[0];
    for (int32_t baseline = 0; baseline < s.height; ++baseline) {
        for (int32_t pen = 0; pen < s.width; ++pen) {
            if (!GlyphAt(s, first, pen, baseline, ground)) continue;
            int32_t at = pen + first.advance;
            bool all = true;
            for (size_t i = 1; i < glyphs.size() && all; ++i) {
                all = false;
                for (int32_t d : {0, -1, 1, -2, 2}) {
                    if (GlyphAt(s, glyphs[i], at + d, baseline, ground)) {
                        at += d + glyphs[i].advance;
                        all = true;
                        break;
                    }
                }
            }
            if (all) return {true, pen, baseline, at - pen};
        }
    }
    return seen;
}

// ---- The user -------------------------------------------------------------

enum class Answer { kReturn, kEscape, kSpace, kClickOk, kCloseButton };

// What a window manager sends when its close button is clicked. Sent over
// XCB, whose errors come back to the caller: Xlib's error handler is one for
// the whole process, and SDL swaps it in and out on the box's own thread, so
// a window gone in the meantime could end the test program through it.
// Returns false when the request could not be delivered.
bool SendCloseRequest(unsigned long window) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c) != 0) {
        xcb_disconnect(c);
        return false;
    }
    const auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    };
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = static_cast<xcb_window_t>(window);
    e.type = atom("WM_PROTOCOLS");
    e.data.data32[0] = atom("WM_DELETE_WINDOW");
    e.data.data32[1] = XCB_CURRENT_TIME;
    xcb_generic_error_t* error = xcb_request_check(
        c, xcb_send_event_checked(c, 0, e.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e)));
    const bool sent = error == nullptr;
    std::free(error);
    xcb_disconnect(c);
    return sent;
}

std::string FindBoxWindow() { return Output("xdotool search --onlyvisible --name '^Error$' 2>/dev/null | head -n 1"); }

struct User {
    Answer answer = Answer::kReturn;
    std::string shot;  // the screenshot's path
    const Reference* reference = nullptr;
    // Filled in by the user's thread before it answers.
    bool windowSeen = false;
    Seen text, caption, button;
    std::atomic<bool> answered{false};
    std::atomic<bool> returned{false};
    std::thread thread;

    void Start() {
        thread = std::thread([this] { Run(); });
    }
    void Finish() {
        returned = true;
        thread.join();
    }

    void Run() {
        std::vector<GlyphImage> textGlyphs, captionGlyphs, labelGlyphs;
        reference->Glyphs(kText, &textGlyphs);
        reference->Glyphs("Error", &captionGlyphs);
        reference->Glyphs(style::kButtonLabel, &labelGlyphs);
        std::string id;
        for (int i = 0; i < 200 && id.empty(); ++i) {
            id = FindBoxWindow();
            if (id.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        windowSeen = !id.empty();
        // The box may be mapped a moment before it is drawn.
        for (int i = 0; i < 30 && windowSeen; ++i) {
            Screen s;
            if (s.Take(shot)) {
                text = FindText(s, textGlyphs, style::kBackground);
                button = FindText(s, labelGlyphs, style::kButtonFace);
                caption = FindText(s, captionGlyphs, style::kBackground);
                if (text.found && button.found && (Managed() || this->caption.found)) break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        answered = true;
        switch (answer) {
            case Answer::kReturn: std::system("xdotool key Return"); break;
            case Answer::kEscape: std::system("xdotool key Escape"); break;
            case Answer::kSpace: std::system("xdotool key space"); break;
            case Answer::kClickOk: {
                const std::string at = std::to_string(button.pen + button.width / 2) + " " +
                                       std::to_string(button.baseline - style::kTextPixels / 3);
                std::system(("xdotool mousemove " + at + " click 1").c_str());
                break;
            }
            case Answer::kCloseButton:
                // The window found may already have been replaced on a busy
                // server: a request that could not be delivered, or that
                // went unanswered, goes again to the box's window as found now.
                for (int tries = 0; tries < 5 && !returned; ++tries) {
                    if (!id.empty() && SendCloseRequest(std::stoul(id))) {
                        for (int i = 0; i < 40 && !returned; ++i)
                            std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    }
                    if (returned) break;
                    std::fprintf(stderr, "the close request to window %s was not answered; once more\n", id.c_str());
                    id = FindBoxWindow();
                    if (id.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
                break;
        }
        // A box that does not close would hold the test until its time-out.
        for (int i = 0; i < 200 && !returned; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!returned) {
            std::fprintf(stderr, "the box did not close on its answer\n");
            std::_Exit(3);
        }
    }
};

void ShowAndAnswer(const Reference& reference, Answer answer, const char* why) {
    // The last box's window may still be on the screen for a moment after it
    // closed; the user must find this box's window, not that one.
    for (int i = 0; i < 100; ++i) {
        if (FindBoxWindow().empty()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    User user;
    user.answer = answer;
    user.reference = &reference;
    user.shot = std::string(std::getenv("ZUVO_BOX_CHILD")) + "/screen.ppm";
    user.Start();
    const int wakeUps = zuvo::testing::SdlWakeUpsSent();
    platform::ShowMessageBox(kText, "Error");
    EXPECT_EQ(zuvo::testing::SdlWakeUpsSent(), wakeUps) << why << ": the box's wait asked for a wake-up";
    const bool answered = user.answered;
    user.Finish();
    EXPECT_TRUE(answered) << why << ": the call returned before the box was answered";
    EXPECT_TRUE(user.windowSeen) << why << ": no window named Error";
    EXPECT_TRUE(user.text.found) << why << ": the text's glyphs are not on the screen";
    EXPECT_TRUE(user.button.found) << why << ": no OK on the screen";
    if (!Managed()) {
        // Nobody else draws a title: the caption is the box's heading.
        EXPECT_TRUE(user.caption.found) << why << ": no caption on the screen";
        EXPECT_LT(user.caption.baseline, user.text.baseline) << why;
    }
    if (user.text.found && user.button.found) {
        EXPECT_LT(user.text.baseline, user.button.baseline) << why;
    }
}

// The probe sees what it must: an event pushed from another thread while
// SDL waits makes it wake its window.
TEST(XvfbChild, TheProbeSeesTheWakeUpsOfSdlsOwnWait) {
    if (!ChildMode()) GTEST_SKIP() << "runs only inside the Xvfb parent test";
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 64, 64, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    const int before = zuvo::testing::SdlWakeUpsSent();
    std::atomic<bool> seen{false};
    std::thread pusher([&seen] {
        for (int i = 0; i < 250 && !seen; ++i) {
            SDL_Event e{};
            e.type = SDL_USEREVENT;
            SDL_PushEvent(&e);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    for (int i = 0; i < 100 && zuvo::testing::SdlWakeUpsSent() == before; ++i) {
        SDL_Event e;
        SDL_WaitEventTimeout(&e, 50);
    }
    seen = true;
    pusher.join();
    EXPECT_GT(zuvo::testing::SdlWakeUpsSent(), before);
    zuvo::testing::FinishSdlWakeUps();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(XvfbChild, BoxesShowTheirTextAndCloseOnEachAnswer) {
    if (!ChildMode()) GTEST_SKIP() << "runs only inside the Xvfb parent test";
    Reference reference;
    ASSERT_TRUE(reference.Open()) << "no face for Japanese";
    std::vector<GlyphImage> glyphs;
    ASSERT_TRUE(reference.Glyphs(kText, &glyphs)) << reference.family << " lacks a character of the text";

    // Before the game has a window, as at the very start.
    const struct {
        Answer answer;
        const char* why;
    } cases[] = {{Answer::kReturn, "Return"},
                 {Answer::kEscape, "Esc"},
                 {Answer::kSpace, "Space"},
                 {Answer::kClickOk, "a click on OK"},
                 {Answer::kCloseButton, "the close button"}};
    for (const auto& c : cases) ShowAndAnswer(reference, c.answer, c.why);
}

// A pointer moved over the game's window while a box waits sends mouse
// events by the thousand. The box hands back only what the game acts on: a
// key press for it, and its window's events one of each kind.
TEST(XvfbChild, AWaitingBoxHandsBackOnlyWhatTheGameActsOn) {
    if (!ChildMode()) GTEST_SKIP() << "runs only inside the Xvfb parent test";
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* game = SDL_CreateWindow("game", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(game, nullptr) << SDL_GetError();
    const Uint32 gameId = SDL_GetWindowID(game);
    const auto queued = [](Uint32 type) { return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, type, type); };
    constexpr int kMoves = 50000;
    std::atomic<bool> returned{false};
    std::thread flood([&] {
        for (int i = 0; i < 200 && FindBoxWindow().empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        for (int i = 0; i < kMoves && !returned; ++i) {
            SDL_Event e{};
            e.type = SDL_MOUSEMOTION;
            e.motion.windowID = gameId;
            e.motion.x = i % 64;
            e.motion.xrel = 1;
            if (i % 5000 == 0) {
                SDL_Event exposed{};
                exposed.type = SDL_WINDOWEVENT;
                exposed.window.windowID = gameId;
                exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
                SDL_PushEvent(&exposed);
            }
            // A full queue waits for the box to take from it.
            while (SDL_PushEvent(&e) < 0 && !returned) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.windowID = gameId;
        key.key.state = SDL_PRESSED;
        key.key.keysym.scancode = SDL_SCANCODE_F2;
        SDL_PushEvent(&key);
        for (int i = 0;
             i < 1000 && !returned && SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
             ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::system("xdotool key Return");
        for (int i = 0; i < 200 && !returned; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!returned) {
            std::fprintf(stderr, "the box did not close on its answer\n");
            std::_Exit(3);
        }
    });
    platform::ShowMessageBox(kText, "Error");
    returned = true;
    flood.join();
    EXPECT_EQ(queued(SDL_MOUSEMOTION), 0) << "mouse moves handed back";
    SDL_Event back[8];
    const int keys = SDL_PeepEvents(back, 8, SDL_GETEVENT, SDL_KEYDOWN, SDL_KEYDOWN);
    ASSERT_EQ(keys, 1) << "the key press for the game is not handed back once";
    EXPECT_EQ(back[0].key.windowID, gameId);
    EXPECT_EQ(back[0].key.keysym.scancode, SDL_SCANCODE_F2);
    const int windowEvents = SDL_PeepEvents(back, 8, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    int exposes = 0;
    for (int i = 0; i < windowEvents; ++i)
        exposes += back[i].window.windowID == gameId && back[i].window.event == SDL_WINDOWEVENT_EXPOSED ? 1 : 0;
    EXPECT_EQ(exposes, 1) << "the game's exposes are not handed back as one";
    SDL_DestroyWindow(game);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The game's case: boxes while the form is shown, over its full-screen window;
// afterwards the keys reach the game again and nothing of the boxes closed it.
struct Game {
    const Reference* reference = nullptr;
    platform::Window* window = nullptr;
    platform::Display* display = nullptr;
    platform::Surface* primary = nullptr;
    platform::Surface* back = nullptr;
    std::vector<int32_t> keys;
    int32_t passes = 0;
    bool escSent = false;
};

void GameShow(void* c) {
    auto* game = static_cast<Game*>(c);
    game->display = platform::CreateDisplay();
    ASSERT_TRUE(platform::SetCooperativeLevel(game->display, game->window));
    ASSERT_TRUE(platform::SetDisplayMode(game->display, 800, 600, 8));
    game->primary = platform::CreatePrimarySurface(game->display, 1);
    game->back = platform::GetBackBuffer(game->primary);
    ShowAndAnswer(*game->reference, Answer::kCloseButton, "over the game, the close button");
    ShowAndAnswer(*game->reference, Answer::kReturn, "over the game, Return");
}

void GameKey(void* c, int32_t key) {
    auto* game = static_cast<Game*>(c);
    game->keys.push_back(key);
    if (key == 27) platform::CloseForm(game->window);
}

void GameIdle(void* c, bool* wait) {
    auto* game = static_cast<Game*>(c);
    *wait = false;
    const platform::Rect all{0, 0, 800, 600};
    platform::FillRect(game->back, &all, platform::NearestPaletteIndex(0x0000FF));
    platform::Flip(game->primary);
    usleep(20000);
    if (++game->passes == 10) {
        game->escSent = true;
        std::system("xdotool key Escape");
    }
    if (game->passes > 1000) {
        ADD_FAILURE() << "Escape never reached the game";
        platform::CloseForm(game->window);
    }
}

void GameClose(void* c) {
    auto* game = static_cast<Game*>(c);
    platform::ReleaseSurface(game->back);
    platform::ReleaseSurface(game->primary);
    platform::ReleaseDisplay(game->display);
}

TEST(XvfbChild, BoxesOverTheGameLeaveItRunning) {
    if (!ChildMode()) GTEST_SKIP() << "runs only inside the Xvfb parent test";
    Reference reference;
    ASSERT_TRUE(reference.Open());
    Game game;
    game.reference = &reference;
    ASSERT_TRUE(platform::ApplicationInitialize());
    game.window = platform::CreateMainForm({"ZUVO-DARVELO", 792, 575, 224, 138, true},
                                           {&game, GameShow, GameKey, GameClose});
    ASSERT_NE(game.window, nullptr);
    platform::SetIdleHandler(GameIdle, &game);
    platform::RunApplication();
    EXPECT_TRUE(game.escSent) << "the game closed before its first frames";
    EXPECT_EQ(game.keys, std::vector<int32_t>{27});
}

// Runs this program's child tests under Xvfb, bare or with a window manager.
void RunChildUnderXvfb(bool managed) {
    for (const char* tool : {"Xvfb", "import", "xdotool"}) {
        if (!Have(tool)) GTEST_SKIP() << tool << " is not installed";
    }
    if (managed && (!Have("openbox") || !Have("xprop"))) GTEST_SKIP() << "openbox or xprop is not installed";
    char dir[] = "/tmp/zuvo_box_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const int status = RunSelfUnderXvfb(managed, std::string("-u ZUVO_NO_MESSAGE_BOX ZUVO_WINDOWED=0 ZUVO_BOX_CHILD=") +
                                                     dir + " ZUVO_BOX_MANAGED=" + (managed ? "1" : "0"));
    std::system(("rm -rf '" + std::string(dir) + "'").c_str());
    EXPECT_EQ(status, 0) << "the child under Xvfb failed";
}

TEST(XvfbMessageBox, ReadableAndAnsweredOnABareXServer) {
    if (ChildMode()) GTEST_SKIP();
    RunChildUnderXvfb(false);
}

TEST(XvfbMessageBox, ReadableAndAnsweredUnderAWindowManager) {
    if (ChildMode()) GTEST_SKIP();
    RunChildUnderXvfb(true);
}

}  // namespace
