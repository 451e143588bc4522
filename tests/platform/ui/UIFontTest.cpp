/*
 * Checks how font names and sizes resolve to shared fonts, and how a change of content root
 * affects names already looked up. The font cache is static, so the fixture empties it before and
 * after each test. Fonts are compared by pointer: equal means the same cached object.
 */
#include "UITestSupport.h"

#include "platform/core/LogType.h"
#include "platform/render/TextRasterizer.h"
#include "platform/ui/UIFont.h"

#include "support/LogCapture.h"

#include <filesystem>

namespace UITests {

namespace {

// Looks beside each default font file. An empty path means that none was found, and the test is
// then skipped. The error code keeps a failing file check from throwing.
std::filesystem::path SystemBoldFont()
{
    for (const auto& file : TextRasterizer::DefaultFontFiles()) {
        const auto bold = file.parent_path() / "DejaVuSans-Bold.ttf";
        std::error_code ec;
        if (std::filesystem::is_regular_file(bold, ec)) return bold;
    }
    return {};
}

class UIFontTest : public UIFixture {
protected:
    UIFontTest() { UIFont::ClearCache(); }
    ~UIFontTest() override { UIFont::ClearCache(); }
};

// Names are looked for once: repeated lookups share one font, a missing or unsafe name is
// DejaVu with a single error, and a font that a new content root holds is found there.
TEST_F(UIFontTest, NamesResolveToTheSameFontsAsTheContentRootChanges)
{
    const std::filesystem::path bold = SystemBoldFont();
    if (bold.empty()) GTEST_SKIP() << "no DejaVu Sans Bold on this system";
    LogCapture log;
    // Nothing creates this folder, so no font can be found in it.
    UIFont::SetContentRoot((folder.Path() / "first").string());

    const auto dejavu = UIFont::Get("DejaVuSans", 20);
    EXPECT_EQ(UIFont::Get("DejaVuSans", 20), dejavu);
    EXPECT_EQ(UIFont::Get("", 20), dejavu);
    // The size is part of a font's identity.
    EXPECT_NE(UIFont::Get("DejaVuSans", 21), dejavu);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(UIFont::Get("Runes", 20), dejavu) << "a missing font: DejaVu stands in";
        EXPECT_EQ(UIFont::Get("../Runes", 20), dejavu) << "not a plain name";
    }
    EXPECT_EQ(log.Count(LogType::Error, {"\"Runes\" not found"}), 1);
    EXPECT_EQ(log.Count(LogType::Error, {"\"../Runes\" not found"}), 1);

    const auto second = folder.Path() / "second";
    std::filesystem::create_directories(second / "ui" / "fonts");
    std::filesystem::copy_file(bold, second / "ui" / "fonts" / "Runes.ttf");
    UIFont::SetContentRoot(second.string());
    // The earlier miss for this name must not outlive the change of root.
    const auto runes = UIFont::Get("Runes", 20);
    EXPECT_NE(runes, dejavu);
    EXPECT_EQ(UIFont::Get("Runes", 20), runes);
    EXPECT_GT(runes->GetGlyph(U'm').advance, dejavu->GetGlyph(U'm').advance) << "the bold file was opened";
    EXPECT_EQ(UIFont::Get("DejaVuSans", 20), dejavu);
}

} // namespace

} // namespace UITests
