/*
 * Checks how a label turns text into laid-out characters and a mesh: literal and rich markup,
 * wrapping, pushed colours, and the failure paths for sprite and font files. The fixture writes a
 * sprite atlas into the test's content folder and gives the label a known size and font size.
 * Tests then set text and read the characters back without a tick. Expected widths come from the
 * font itself, so no pixel numbers are fixed here.
 */
#include "UITestSupport.h"

#include "platform/core/LogType.h"
#include "platform/render/SoftwarePainter.h"
#include "platform/render/Texture.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIMesh.h"
#include "platform/ui/UISpriteAtlas.h"

#include "support/LogCapture.h"
#include "support/TestFiles.h"

namespace UITests {

namespace {

// A canvas with a 300x200 label and a sprite atlas holding "coin" (a 40x20 picture).
class LabelTest : public UIFixture {
protected:
    LabelTest()
    {
        const auto ui = folder.Path() / "content" / "ui";
        std::filesystem::create_directories(ui);
        Texture picture("icons", 64, 32);
        std::string error;
        EXPECT_TRUE(SoftwarePainter::WriteTexturePng(picture, ui / "icons.png", error)) << error;
        WriteText(ui / "sprites.json", R"({ "sprites": { "coin": { "texture": "icons.png", "rect": [0, 0, 40, 20] } } })");
        // The atlas is reached through static calls and outlives a fixture, so it is cleared once
        // the new files are in place and again on teardown; otherwise a lookup could answer from
        // an earlier sprite list.
        UISpriteAtlas::Clear();
        Canvas* canvas = MakeCanvas("Canvas");
        RectTransform* rect = Widget("Text", canvas->GetGameObject(), {300.0f, 200.0f});
        label = rect->GetGameObject()->AddComponent<Label>();
        label->SetFontSize(20);
        Layout();
    }
    ~LabelTest() override { UISpriteAtlas::Clear(); }

    float Advance(char32_t c) { return UIFont::Get("DejaVuSans", 20)->GetGlyph(c).advance; }

    Label* label = nullptr;
};

// Each character carries four corner colours; the first stands for the whole character in these
// tests.
Color32 Corner(const TextCharacter& c) { return c.colors[0]; }

} // namespace

TEST_F(LabelTest, PlainTextShowsMarkupLiterally)
{
    // A typed name with markup in it, given through the outside-text door.
    const std::string name = "<color=#FF0000>Bob</color><sprite name=\"coin\">";
    label->SetText(name);
    // Comparing with the byte length works because the name is pure ASCII, one byte to a
    // character.
    ASSERT_EQ(label->CharacterCount(), static_cast<int>(name.size()));
    for (int i = 0; i < label->CharacterCount(); ++i) {
        const TextCharacter& c = label->Characters()[i];
        EXPECT_EQ(c.codepoint, static_cast<char32_t>(name[i])) << i;
        EXPECT_TRUE(c.sprite.empty());
        // Untinted text has green at 255, while the red tag would have brought it to 0.
        EXPECT_EQ(Corner(c).g, 255) << "no colour tag took effect at " << i;
    }
    EXPECT_TRUE(label->Characters()[0].visible) << "the \"<\" is drawn";
}

TEST_F(LabelTest, RichTextAppliesColourAndSpriteTags)
{
    LogCapture log;
    // Colours nest like a stack: b is red at alpha 0x80 = 128, c is green, d returns to that red
    // with its alpha, and e is back to the label's own colour. A sprite tag takes one character
    // place, and the unsupported b tag takes three.
    label->SetRichText("a<color=#FF000080>b<color=#00FF00>c</color>d</color><sprite name=\"coin\">e<b>"
                       "<sprite name=\"missing\">");
    const auto& chars = label->Characters();
    // a b c d [coin] e < b > [missing]
    ASSERT_EQ(chars.size(), 10u);
    EXPECT_EQ(Corner(chars[0]).g, 255);
    EXPECT_EQ(chars[1].codepoint, U'b');
    EXPECT_EQ(Corner(chars[1]).r, 255);
    EXPECT_EQ(Corner(chars[1]).g, 0);
    EXPECT_EQ(Corner(chars[1]).a, 128);
    EXPECT_EQ(Corner(chars[2]).g, 255);
    EXPECT_EQ(Corner(chars[2]).r, 0);
    EXPECT_EQ(Corner(chars[3]).r, 255) << "the inner colour closed back to the outer one";
    EXPECT_EQ(Corner(chars[3]).a, 128);
    EXPECT_EQ(chars[4].sprite, "coin");
    EXPECT_TRUE(chars[4].visible);
    EXPECT_FLOAT_EQ(chars[4].rect.width, chars[4].rect.height * 2.0f) << "the sprite keeps its 40x20 aspect";
    EXPECT_GE(chars[5].rect.x, chars[4].rect.x + chars[4].rect.width) << "text goes on after the sprite";
    EXPECT_EQ(chars[5].codepoint, U'e');
    EXPECT_EQ(Corner(chars[5]).g, 255) << "colour reset after the last close";
    EXPECT_EQ(chars[6].codepoint, U'<') << "an unknown tag shows as written";
    EXPECT_EQ(chars[9].sprite, "missing");
    // The unknown sprite still holds its place in the text and is reported once.
    EXPECT_EQ(log.Count(LogType::Error, {"missing"}), 1);

    // The sprite draws from its own texture, the glyphs from the font atlas.
    UIMesh mesh;
    label->PopulateMesh(mesh, 1.0f);
    bool spriteDrawn = false;
    // Texture names are matched by path within the content folder, not by the name the picture was
    // given when it was made.
    for (const auto& part : mesh.Parts()) spriteDrawn = spriteDrawn || (part.texture && part.texture->name == "ui/icons.png");
    EXPECT_TRUE(spriteDrawn);
}

TEST_F(LabelTest, WrapsAtSpacesWithTheFontsOwnMetrics)
{
    const float hello = Advance(U'h') + Advance(U'e') + 2 * Advance(U'l') + Advance(U'o');
    // The width fits "hello w" but not "hello wo", so the break falls back to the space and the
    // whole second word moves down.
    label->GetGameObject()->GetComponent<RectTransform>()->SetSizeDelta({hello + Advance(U' ') + Advance(U'w'), 200.0f});
    label->SetText("hello world");
    EXPECT_EQ(label->LineCount(), 2);
    const auto& chars = label->Characters();
    // Index 6 is the w: the space at index 5 keeps its own entry even though the line breaks
    // there.
    EXPECT_EQ(chars[6].line, 1);
    EXPECT_FLOAT_EQ(chars[6].rect.x, chars[0].rect.x) << "the second line starts at the left edge";
    const float lineHeight = UIFont::Get("DejaVuSans", 20)->LineHeight();
    // Axis 1 is the height of the wrapped text, two lines here; axis 0 is the width the text would
    // need on a single line.
    EXPECT_FLOAT_EQ(label->PreferredSize(1), 2 * lineHeight);
    EXPECT_FLOAT_EQ(label->PreferredSize(0), hello + Advance(U' ') + Advance(U'w') + Advance(U'o') + Advance(U'r')
                                                 + Advance(U'l') + Advance(U'd'));

    label->SetWrapping(false);
    EXPECT_EQ(label->LineCount(), 1);
    // Turning wrapping off stops breaks at spaces, but a newline in the text still starts a new
    // line.
    label->SetText("one\ntwo");
    EXPECT_EQ(label->LineCount(), 2);
}

TEST_F(LabelTest, LocalisedTextIsRichOnlyWhenContentSaysSo)
{
    label->SetLocalizedText("<color=#FF0000>x</color>");
    // The opening tag has 15 characters, the x is 1 and the closing tag has 8.
    EXPECT_EQ(label->CharacterCount(), 24) << "a label without \"richText\" shows the tags";
}

TEST_F(LabelTest, PushedCharacterColoursReachTheMeshUntilTheTextChanges)
{
    label->SetText("ab");
    const Color32 red[4] = {{255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}};
    label->SetCharacterColors(1, red);
    label->SetCharacterColors(7, red);  // out of range: ignored
    UIMesh mesh;
    label->PopulateMesh(mesh, 0.5f);
    // Each glyph is a quad of four vertices and two triangles, so vertices 0 to 3 belong to a and
    // 4 to 7 to b; v[6] is a corner of the recoloured b.
    ASSERT_EQ(mesh.TriangleCount(), 4u);
    const auto& v = mesh.Parts()[0].vertices;
    EXPECT_EQ(v[0].color.g, 255);
    EXPECT_EQ(v[6].color.g, 0);
    // 255 * 0.5 = 127.5, rounded up.
    EXPECT_EQ(v[6].color.a, 128) << "the alpha factor applies on top";
    // Setting even the same string again drops the pushed colours, so a caller must push them
    // after each text change.
    label->SetText("ab");
    EXPECT_EQ(label->Characters()[1].colors[0].g, 255);
}

TEST_F(LabelTest, SpriteAndFontFilesResolveOnlyInsideTheContentFolder)
{
    const auto ui = folder.Path() / "content" / "ui";
    WriteText(folder.Path() / "outside.png", "not a picture");
    // Each entry fails for its own reason: a path that climbs out, an absolute path, a file that
    // is there but is no PNG, and a rectangle reaching x = 60 + 40 = 100 in a picture 64 wide.
    WriteText(ui / "sprites.json", R"({ "sprites": {
        "up": { "texture": "../outside.png" },
        "absolute": { "texture": "/etc/passwd.png" },
        "notpng": { "texture": "sprites.json" },
        "badrect": { "texture": "icons.png", "rect": [60, 0, 40, 20] } } })");
    UISpriteAtlas::Clear();
    LogCapture log;
    for (const char* name : {"up", "absolute", "notpng", "badrect"}) {
        // A failed lookup gives the shared blank sprite, and the error names the sprite asked for.
        EXPECT_EQ(UISpriteAtlas::Find(name), UISpriteAtlas::Blank()) << name;
        EXPECT_GE(log.Count(LogType::Error, {name}), 1) << name;
    }
    for (const char* font : {"../../etc/fonts", "/usr/share/fonts/truetype/dejavu/DejaVuSans", "Missing"}) {
        label->SetFontName(font);
        label->SetText("ok");
        // A font that cannot be loaded still leaves the label with its two characters, so a bad
        // name costs the look and not the text.
        EXPECT_EQ(label->CharacterCount(), 2) << font;
        EXPECT_GE(log.Count(LogType::Error, {font}), 1) << "named in the message: " << font;
    }
}

} // namespace UITests
