// The message box's picture: long texts break into lines that fit without
// losing a character, the caption heads the box only when asked for, and
// the OK button sits below the text.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/message_box_picture.h"

namespace {

namespace box = platform::message_box;

// Uses EXPECT_TRUE because the fatal ASSERT macros need a function that returns void. On failure
// the caller goes on with whatever the picture holds. The caption is passed in either case, and
// withCaption alone decides whether it is drawn.
box::Picture Draw(const char* text, bool withCaption, int32_t widest) {
    box::Picture p;
    EXPECT_TRUE(box::DrawPicture(text, "Error", withCaption, widest, &p)) << "no face for the box";
    return p;
}

// The darkness of everything above the button, inside the frame.
int64_t InkAboveButton(const box::Picture& p) {
    // Sums 0xF0 minus the red byte, so a pixel of grey 0xF0 adds 0 and a black one 240. The total
    // does not depend on where the glyphs stand, which lets texts broken differently be compared.
    int64_t ink = 0;
    for (int32_t y = 1; y < p.button.top; ++y)
        for (int32_t x = 1; x < p.width - 1; ++x)
            ink += 0xF0 - static_cast<int64_t>((p.pixels[static_cast<size_t>(y * p.width + x)] >> 16) & 0xFF);
    return ink;
}

TEST(CoreMessageBoxPicture, LongTextsBreakIntoLinesThatFitAndKeepEveryCharacter) {
    const struct {
        const char* why;
        const char* text;
    } cases[] = {
        {"words", "The main form could not be created because the window system refused every request it got"},
        {"no spaces", "プライマリ・バッファのフォーマット設定に失敗プライマリ・バッファのフォーマット設定に失敗"},
    };
    for (const auto& c : cases) {
        const box::Picture wide = Draw(c.text, false, 4000);
        const box::Picture narrow = Draw(c.text, false, 300);
        // The limit of 300 applies to the text; the box may add 16 pixels on either side, up to
        // 332.
        EXPECT_LE(narrow.width, 300 + 2 * 16) << c.why;
        EXPECT_GT(wide.width, narrow.width) << c.why;
        // The wide box has room for the text on one line, so its height is the base and the extra
        // height comes from the added lines.
        const int32_t extra = narrow.height - wide.height;
        EXPECT_GE(extra, 2 * box::kTextPixels) << c.why << ": at least three lines";
        const int64_t inkWide = InkAboveButton(wide), inkNarrow = InkAboveButton(narrow);
        EXPECT_GT(inkWide, 0) << c.why;
        // One per cent is less than one average character: the second text has 44, so losing one
        // would change the ink by about 2.3 per cent.
        EXPECT_NEAR(static_cast<double>(inkNarrow), static_cast<double>(inkWide), inkWide * 0.01)
            << c.why << ": the same glyphs on more lines";
    }
}

TEST(CoreMessageBoxPicture, CaptionHeadsTheBoxOnlyWhenAskedAndTheButtonIsBelow) {
    const box::Picture plain = Draw("セグメントロード失敗", false, 640);
    const box::Picture headed = Draw("セグメントロード失敗", true, 640);
    EXPECT_GT(headed.height, plain.height + box::kTextPixels);
    EXPECT_GT(InkAboveButton(headed), InkAboveButton(plain));
    for (const box::Picture* p : {&plain, &headed}) {
        EXPECT_GT(p->button.left, 0);
        EXPECT_LT(p->button.right, p->width);
        // An odd remainder cannot be split evenly: 101 spare pixels give 50 and 51, hence the
        // tolerance of 1.
        EXPECT_LE(std::abs(p->button.left - (p->width - p->button.right)), 1) << "centred";
        EXPECT_LT(p->button.bottom, p->height);
        // Samples one row below the button's top and two columns in from its left side, to read
        // the face and not the edge. Rows are indexed by p->width, as they have no padding.
        EXPECT_EQ(p->pixels[static_cast<size_t>((p->button.top + 1) * p->width + p->button.left + 2)],
                  0xFF000000u | box::kButtonFace);
    }
    // A line feed starts a new line.
    EXPECT_GT(Draw("一行目\n二行目", false, 640).height, plain.height);
}

}  // namespace
