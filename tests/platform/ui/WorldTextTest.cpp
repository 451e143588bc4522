#include "UITestSupport.h"

#include "platform/scene/ContentError.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/WorldText.h"

#include <nlohmann/json.hpp>

#include <string>

namespace UITests {

namespace {

// A camera at z = -10 looking along +z at the origin, where the text stands.
class WorldTextTest : public UIFixture {
protected:
    WorldTextTest()
    {
        GameObject* eye = scene->CreateGameObject("Eye");
        eye->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        eye->GetTransform().LookAt({0.0f, 0.0f, 0.0f});
        eye->AddComponent<Camera>()->isMain = true;
        text = scene->CreateGameObject("Name")->AddComponent<WorldText>();
    }
    const DrawList& Frame()
    {
        app->Tick();
        return app->Render().LastFrame();
    }
    // The box around the visible glyphs, in the object's local space.
    UIRect TextBox() const
    {
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const TextCharacter& c : text->Characters()) {
            if (!c.visible) continue;
            lo = glm::min(lo, c.rect.Min());
            hi = glm::max(hi, c.rect.Max());
        }
        return UIRect::MinMax(lo, hi);
    }
    // Mean screen x of one glyph's two triangles.
    static float GlyphX(const DrawList::View& view, std::size_t glyph)
    {
        float sum = 0.0f;
        for (std::size_t t = glyph * 2; t < glyph * 2 + 2; ++t) {
            for (const auto& v : view.triangles[t].v) sum += v.position.x;
        }
        return sum / 6.0f;
    }

    WorldText* text = nullptr;
};

} // namespace

TEST_F(WorldTextTest, GlyphQuadsReadAlongTheForwardInTheirColour)
{
    text->SetText("AB");
    text->SetColor({1, 0, 0, 1});
    const DrawList& frame = Frame();
    const DrawList::Item* item = frame.FindItem("UI/Name");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, DrawList::Kind::Text);
    EXPECT_EQ(item->text, "AB");
    ASSERT_EQ(item->triangles, 4) << "one quad per glyph";
    EXPECT_LT(GlyphX(frame.views[0], 0), GlyphX(frame.views[0], 1)) << "A left of B, seen along its forward";
    for (const auto& triangle : frame.views[0].triangles) EXPECT_EQ(triangle.v[0].color, (Color32{255, 0, 0, 255}));

    // Turned to face the camera, it is seen from behind: mirrored. The colour changes alone.
    text->GetTransform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
    text->SetColor({0, 0, 1, 1});
    const DrawList& turned = Frame();
    ASSERT_EQ(turned.FindItem("UI/Name")->triangles, 4);
    EXPECT_GT(GlyphX(turned.views[0], 0), GlyphX(turned.views[0], 1));
    EXPECT_EQ(turned.views[0].triangles[0].v[0].color, (Color32{0, 0, 255, 255}));

    text->SetText(" ");
    EXPECT_EQ(Frame().FindItem("UI/Name"), nullptr) << "nothing visible, nothing drawn";
}

TEST_F(WorldTextTest, AlignmentPlacesTheTextAroundTheOriginAndSizeScalesIt)
{
    text->SetText("Gate");
    struct Case {
        TextAnchor alignment;
        int sideX;  // sign of the box centre: -1, 0 (on the origin) or 1
        int sideY;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 1, -1},
        {TextAnchor::MiddleCenter, 0, 0},
        {TextAnchor::LowerRight, -1, 1},
        {TextAnchor::MiddleLeft, 1, 0},
    };
    const auto side = [](float v) { return v > 0.1f ? 1 : v < -0.1f ? -1 : 0; };
    for (const Case& c : cases) {
        text->SetAlignment(c.alignment);
        const glm::vec2 centre = TextBox().Center();
        EXPECT_EQ(side(centre.x), c.sideX) << static_cast<int>(c.alignment);
        EXPECT_EQ(side(centre.y), c.sideY) << static_cast<int>(c.alignment);
    }
    const float width = TextBox().width;
    text->SetSize(2.0f);
    EXPECT_FLOAT_EQ(TextBox().width, width * 2.0f);
    text->SetSize(-1.0f);
    EXPECT_FLOAT_EQ(text->Size(), 2.0f) << "a broken size is ignored";
    EXPECT_GT(width, 1.0f) << "four letters are wider than one em";
}

TEST_F(WorldTextTest, ContentFieldsAndBadValues)
{
    text->LoadFields(FieldReader(nlohmann::json::parse(
        R"({ "text": "Line-up", "color": "#00FF00", "size": 0.5, "alignment": "LowerLeft" })"), "test"));
    EXPECT_EQ(text->Text(), "Line-up");
    EXPECT_EQ(text->GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(text->Size(), 0.5f);
    EXPECT_EQ(text->Alignment(), TextAnchor::LowerLeft);
    for (const char* bad : {R"({ "size": 0 })", R"({ "alignment": "Sideways" })", R"({ "color": "green" })"}) {
        EXPECT_THROW(text->LoadFields(FieldReader(nlohmann::json::parse(bad), "test")), ContentError) << bad;
    }
    text->SetText(std::string(WorldText::kMaxTextBytes + 10, 'x'));
    EXPECT_EQ(text->Text().size(), WorldText::kMaxTextBytes);
}

} // namespace UITests
