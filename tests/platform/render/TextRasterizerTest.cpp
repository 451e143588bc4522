/*
 * Checks that text becomes a picture in the wanted ink, and that text which can't be drawn gives
 * null instead. Sizes are compared between pictures, not with fixed numbers, so the tests don't
 * hang on exact glyph metrics. A LogCapture made ahead of the rasterizer counts the errors that go
 * with each refusal.
 */
#include "platform/render/TextRasterizer.h"
#include "platform/render/Texture.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

using namespace Brasswick::Engine;

namespace {

// Counts fully opaque pixels and checks their colour. Smoothed glyph edges with lower alpha are
// passed over, and `ink` must itself have alpha 255 or the comparison fails. A wrong colour fails
// the test but is still counted.
int OpaquePixels(const Texture& picture, Color32 ink)
{
    int count = 0;
    const auto& p = picture.Pixels();
    for (std::size_t i = 0; i < p.size(); i += 4) {
        if (p[i + 3] == 255) {
            EXPECT_EQ((Color32{p[i], p[i + 1], p[i + 2], p[i + 3]}), ink);
            ++count;
        }
    }
    return count;
}

TEST(TextRasterizerTest, DrawsTextInItsInkOnClearPixelsAndGrowsWithSizeLinesAndWrapping)
{
    LogCapture log;
    TextRasterizer text;
    ASSERT_TRUE(text.HasFont()) << "fonts-dejavu-core is a build dependency";
    EXPECT_EQ(text.FontFile().filename(), "DejaVuSans.ttf");
    const Color32 ink{10, 200, 30, 255};

    const auto small = text.Render("Hi", 20, ink);
    const auto large = text.Render("Hi", 40, ink);
    ASSERT_TRUE(small && large);
    EXPECT_GT(OpaquePixels(*small, ink), 0);
    // Index 3 is the alpha byte of the first pixel.
    EXPECT_EQ(small->Pixels()[3], 0) << "the top-left corner stays clear";
    // Twice the font size must give more than one and a half times the height. Multiplying first
    // keeps the integer division close: a height of 25 asks for more than 37.
    EXPECT_GT(large->Height(), small->Height() * 3 / 2);
    EXPECT_GT(large->Width(), small->Width() * 3 / 2);

    const auto twoLines = text.Render("Hi\nHi", 20, ink);
    ASSERT_TRUE(twoLines);
    EXPECT_GT(twoLines->Height(), small->Height() * 3 / 2);
    const auto oneLine = text.Render("words that will not fit in a narrow space", 20, ink);
    // The last argument caps the width in pixels, so the same words have to go on in height.
    const auto wrapped = text.Render("words that will not fit in a narrow space", 20, ink, 120);
    ASSERT_TRUE(oneLine && wrapped);
    EXPECT_LE(wrapped->Width(), 120);
    EXPECT_GT(wrapped->Height(), oneLine->Height() * 2);

    // Format directives and markup are only characters here.
    for (const char* plain : {"%s%n%x%%", "{0} {[NAME]}", "<b>bold</b>", "\xff\xfe broken UTF-8"}) {
        // The bytes 0xff and 0xfe occur in no valid UTF-8, yet the text around them must still
        // give a picture.
        const auto picture = text.Render(plain, 16, ink);
        ASSERT_TRUE(picture) << plain;
        EXPECT_GT(OpaquePixels(*picture, ink), 0) << plain;
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST(TextRasterizerTest, EmptyOverlongAndFontlessTextsDrawNothing)
{
    LogCapture log;
    TextRasterizer text;
    EXPECT_EQ(text.Render("", 20, {}), nullptr);
    // Having nothing to draw is no mistake: null, but no error.
    EXPECT_EQ(log.Count(LogType::Error), 0);
    // One byte over the limit, which makes 4097, the size the error names.
    EXPECT_EQ(text.Render(std::string(TextRasterizer::kMaxTextBytes + 1, 'a'), 20, {}), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, {"4097 bytes"}), 1);
    // Sizes outside the range are clamped, not refused.
    EXPECT_NE(text.Render("a", 0, {}), nullptr);
    EXPECT_NE(text.Render("a", 100000, {}), nullptr);

    TextRasterizer fontless({"/nonexistent/DejaVuSans.ttf", "/nonexistent/Other.ttf"});
    EXPECT_FALSE(fontless.HasFont());
    EXPECT_EQ(fontless.Render("Title", 20, {}), nullptr);
    // The second call fails like the first but adds no error: one entry, listing both paths tried,
    // covers them.
    EXPECT_EQ(fontless.Render("Title", 20, {}), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, {"no usable DejaVu Sans", "/nonexistent/DejaVuSans.ttf",
                                         "/nonexistent/Other.ttf", "fonts-dejavu-core"}),
              1);
    EXPECT_TRUE(fontless.FontFile().empty());
}

} // namespace
