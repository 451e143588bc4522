/*
 * Checks how material colours bound to named shader globals reach the draw list. The first two
 * tests write small material files, load them through the content of the running application, put
 * them on boxes and build frames. They then compare two results for one item: the colour its
 * record holds and the colour its triangles carry, which differ once an intensity applies.
 * ShaderGlobals keeps its values from frame to frame, so the order of the calls that set them
 * matters. The last test loads shipped materials in an application of its own and checks their
 * bindings without drawing.
 */
#include "RenderTestSupport.h"

#include "platform/render/DrawList.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace RenderTests {

namespace {

class GlobalColorTest : public RenderFixture {
protected:
    RenderContent& Assets() { return app->Render().Content(); }

    // The drawn colour of the first triangle of an item (no light: the colour itself).
    static Color32 Drawn(const DrawList& frame, const std::string& path)
    {
        // The result of FindItem points into the frame's own item array, so comparing addresses
        // identifies the triangles that belong to it. This works for items of the first view only.
        // A missing item, or one without triangles, gives a default Color32.
        const DrawList::Item* item = frame.FindItem(path);
        if (!item) return {};
        for (const DrawList::Triangle& triangle : frame.views.at(0).triangles) {
            if (&frame.views[0].items.at(triangle.item) == item) return triangle.v[0].color;
        }
        return {};
    }
};

} // namespace

// A material colour bound to a global draws in the global while it is set, follows each change
// on the very next frame (kept pieces included) and falls back to its own colour when unset.
TEST_F(GlobalColorTest, BoundColoursFollowTheirGlobalsFrameByFrame)
{
    // The files must exist before LoadMaterial asks for them. Armour has alpha 0.5 and a fade of
    // 1, so its alpha stays 0.5 when drawn, while Trim is opaque and names its global before its
    // colour.
    WriteText(Content() / "materials" / "Armour.json", R"({ "shader": "Test/Lit", "properties": {
        "_Color": { "color": [0.2, 0.4, 0.8, 0.5], "global": "Team/Primary" }, "_Fade": { "float": 1 } } })");
    WriteText(Content() / "materials" / "Trim.json", R"({ "shader": "Test/Lit", "properties": {
        "_Color": { "global": "Team/Secondary", "color": [0.6, 0.6, 0.5, 1] } } })");
    MakeCamera("Eye", {0, 0, -10}, {0, 0, 0});
    MakeBox("Armour", {-1.5f, 0, 0}, Assets().LoadMaterial("Armour"));
    MakeBox("Trim", {1.5f, 0, 0}, Assets().LoadMaterial("Trim"));
    // Shares the Armour material's binding but has a property block, so it must stay green through
    // all the steps below.
    MeshRenderer* blocked = MakeBox("Blocked", {0, 2, 0}, Assets().LoadMaterial("Armour"));
    MaterialProperties block;
    block.Set("_Color", Color{0, 1, 0, 1});
    blocked->SetPropertyBlock(block);
    ASSERT_EQ(log.Count(LogType::Error), 0);
    const Color armourOwn{0.2f, 0.4f, 0.8f, 0.5f}, trimOwn{0.6f, 0.6f, 0.5f, 1};
    const Color orange{1, 79.0f / 255.0f, 0, 1}, red{203.0f / 255.0f, 39.0f / 255.0f, 39.0f / 255.0f, 1};

    struct Step {
        const char* what;
        std::function<void()> apply;
        Color armour, trim;
    };
    // The steps are cumulative: each starts from the globals the previous one left. A bound global
    // replaces red, green and blue only, so orange with alpha 1 on Armour is expected as orange
    // with alpha 0.5. Storing a float under the colour's name leaves no colour to read there, and
    // Armour returns to its own while Trim stays red.
    const std::vector<Step> steps = {
        {"nothing set", [] {}, armourOwn, trimOwn},
        {"primary set", [&] { ShaderGlobals::SetGlobalColor("Team/Primary", orange); },
         {orange.r, orange.g, orange.b, 0.5f}, trimOwn},
        {"secondary set", [&] { ShaderGlobals::SetGlobalColor("Team/Secondary", red); },
         {orange.r, orange.g, orange.b, 0.5f}, red},
        {"primary changed", [&] { ShaderGlobals::SetGlobalColor("Team/Primary", Color{1, 1, 1, 1}); },
         {1, 1, 1, 0.5f}, red},
        {"a float under the colour's name", [&] { ShaderGlobals::SetGlobalFloat("Team/Primary", 1.0f); },
         armourOwn, red},
        {"all cleared", [] { ShaderGlobals::Reset(); }, armourOwn, trimOwn},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.apply();
        const DrawList& frame = Frame();
        ASSERT_NE(frame.FindItem("Test/Armour"), nullptr);
        EXPECT_EQ(frame.FindItem("Test/Armour")->color, step.armour);
        // The record is compared in floats and the triangle in bytes, so the expected colour goes
        // through the same Color32 conversion as the drawn one.
        EXPECT_EQ(Drawn(frame, "Test/Armour"), Color32::From(step.armour));
        EXPECT_EQ(frame.FindItem("Test/Trim")->color, step.trim);
        EXPECT_EQ(Drawn(frame, "Test/Trim"), Color32::From(step.trim));
        // A renderer's own colour is set on purpose and wins over the global.
        EXPECT_EQ(frame.FindItem("Test/Blocked")->color, (Color{0, 1, 0, 1}));
    }
}

// The primary's intensity brightens what takes it, clamped to full, and only that.
TEST_F(GlobalColorTest, IntensityBrightensOnlyTheColourItBelongsTo)
{
    WriteText(Content() / "materials" / "Armour.json", R"({ "shader": "Test/Lit", "properties": {
        "_Color": { "color": [1, 1, 1, 1], "global": "Team/Primary" } } })");
    WriteText(Content() / "materials" / "Trim.json", R"({ "shader": "Test/Lit", "properties": {
        "_Color": { "color": [1, 1, 1, 1], "global": "Team/Secondary" } } })");
    MakeCamera("Eye", {0, 0, -10}, {0, 0, 0});
    MakeBox("Armour", {-1.5f, 0, 0}, Assets().LoadMaterial("Armour"));
    MakeBox("Trim", {1.5f, 0, 0}, Assets().LoadMaterial("Trim"));
    const Color dim{0.4f, 0.2f, 0.1f, 1};
    ShaderGlobals::SetGlobalColor("Team/Primary", dim);
    ShaderGlobals::SetGlobalColor("Team/Secondary", dim);
    // With no intensity set yet, the drawn colour must equal the global unscaled; this is the
    // baseline for the factors below.
    const Color32 plain = Drawn(Frame(), "Test/Armour");
    EXPECT_EQ(plain, Color32::From(dim));

    struct Case {
        float intensity;
        float factor;  // of the drawn colour
    };
    // The factor is 1 + 0.5 * intensity, with the intensity held between 0 and 1: 0.5 gives 1.25,
    // 4 gives the same 1.5 as 1, and -1 gives 1. Red at 0.4 reaches 0.6 at most, so no channel
    // saturates and hides a wrong factor.
    for (const Case c : {Case{0.5f, 1.25f}, Case{1.0f, 1.5f}, Case{4.0f, 1.5f}, Case{-1.0f, 1.0f}}) {
        SCOPED_TRACE(c.intensity);
        ShaderGlobals::SetGlobalFloat("Team/Glow", c.intensity);
        const DrawList& frame = Frame();
        EXPECT_EQ(Drawn(frame, "Test/Armour"),
                  Color32::From(Color{dim.r * c.factor, dim.g * c.factor, dim.b * c.factor, 1}));
        // Trim holds the same dim colour through the other global, so any brightening here would
        // mean the intensity leaked across.
        EXPECT_EQ(Drawn(frame, "Test/Trim"), Color32::From(dim));
        EXPECT_EQ(frame.FindItem("Test/Armour")->color, dim) << "the record keeps the colour, the glow is drawn";
    }
}

// The shipped team materials take the team colours named in the shipped shader table.
TEST_F(GlobalColorTest, TheShippedTeamMaterialsTakeTheTeamColours)
{
    app.reset();  // one application at a time
    Application shipped(SourceContent());
    RenderContent& assets = shipped.Render().Content();
    const std::pair<const char*, const char*> materials[] = {
        {"Figures/CindralArmour", "CindralPrimaryColor"},
        {"Figures/CindralTrim", "CindralSecondaryColor"},
        {"Units/TrooperArmour", "CindralPrimaryColor"},
        {"Units/TrooperCloth", "CindralSecondaryColor"},
    };
    for (const auto& [name, global] : materials) {
        const auto material = assets.LoadMaterial(name);
        // A material that failed to load would come back as a fallback, so this separates a
        // missing file from a wrong binding.
        EXPECT_FALSE(material->IsFallback()) << name;
        EXPECT_EQ(material->GlobalColorOf("_Color"), global) << name;
    }
    EXPECT_EQ(assets.Shaders().IntensityOf("CindralPrimaryColor"), "CindralPrimaryIntensity");
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

} // namespace RenderTests
