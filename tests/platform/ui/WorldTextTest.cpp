/*
 * Checks text that stands in the scene as an object: the glyph quads it puts into the draw list,
 * the pixels they paint, their clipping at the near plane, the layout around the origin and the
 * fields read from content. The fixture sets up one camera and one text object. A test changes the
 * text, then calls Frame(), which ticks the application and returns the frame just drawn.
 * TextBox() works without a tick, as it reads the layout from the component itself. The frame
 * lists the text as "UI/Name", after the object the fixture creates.
 */
#include "UITestSupport.h"

#include "platform/scene/ContentError.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SoftwarePainter.h"
#include "platform/render/Texture.h"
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
    // The reference comes straight from LastFrame(), so a test finishes reading one frame before
    // it asks for the next.
    const DrawList& Frame()
    {
        app->Tick();
        return app->Render().LastFrame();
    }
    // The box around the visible glyphs, in the object's local space.
    UIRect TextBox() const
    {
        // Both corners start far beyond the opposite side, so the first visible glyph sets them.
        // With no visible glyph the box would stay inside out, so callers set a text with letters
        // in it.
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
        // Glyph n owns triangles 2n and 2n + 1, so glyph 1 is triangles 2 and 3. Their six
        // vertices give the divisor below. This holds while the view has nothing but uncut quads
        // of this one text.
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
    // The camera looks along +z, the same way the unrotated text faces, so A has the smaller
    // screen x.
    EXPECT_LT(GlyphX(frame.views[0], 0), GlyphX(frame.views[0], 1)) << "A left of B, seen along its forward";
    for (const auto& triangle : frame.views[0].triangles) EXPECT_EQ(triangle.v[0].color, (Color32{255, 0, 0, 255}));

    // Turned to face the camera, it is seen from behind: mirrored. The colour changes alone.
    text->GetTransform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
    text->SetColor({0, 0, 1, 1});
    const DrawList& turned = Frame();
    // Still two triangles per glyph: quads seen from behind are kept, not culled.
    ASSERT_EQ(turned.FindItem("UI/Name")->triangles, 4);
    EXPECT_GT(GlyphX(turned.views[0], 0), GlyphX(turned.views[0], 1));
    EXPECT_EQ(turned.views[0].triangles[0].v[0].color, (Color32{0, 0, 255, 255}));

    // A space is a character without a visible glyph, so the frame has no item at all, rather than
    // one with zero triangles.
    text->SetText(" ");
    EXPECT_EQ(Frame().FindItem("UI/Name"), nullptr) << "nothing visible, nothing drawn";
}

TEST_F(WorldTextTest, PaintsInkOnlyInsideTheGlyphShapes)
{
    text->SetText("O");
    // Large enough for the hole and the ring to cover whole pixels; the width check below needs
    // more than 20 pixels.
    text->SetSize(4.0f);
    text->SetColor({1, 0, 0, 1});
    const DrawList& frame = Frame();
    const DrawList::Item* item = frame.FindItem("UI/Name");
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->texture, nullptr) << "the glyph atlas goes with the item";
    for (const auto& triangle : frame.views[0].triangles) EXPECT_EQ(triangle.blend, DrawList::Blend::Alpha);

    std::string error;
    const auto picture = SoftwarePainter::PaintFrame(frame, 1, error);
    ASSERT_TRUE(picture) << error;
    const auto pixel = [&](int x, int y) {
        // The picture counts its rows from the other end than the screen does: in a frame 360
        // high, y = 0 reads row 359. Each pixel takes four bytes, and the first three are
        // compared.
        const std::size_t at = (static_cast<std::size_t>(frame.height - 1 - y) * frame.width + x) * 4;
        return glm::ivec3(picture->Pixels()[at], picture->Pixels()[at + 1], picture->Pixels()[at + 2]);
    };
    const Color& clear = frame.views[0].clearColor;
    const glm::ivec3 background(Color32::ToByte(clear.r), Color32::ToByte(clear.g), Color32::ToByte(clear.b));
    // The bounds hold the smaller x and y in x and y, and the larger ones in z and w.
    const glm::vec4 box = item->screenBounds;
    ASSERT_GT(box.z - box.x, 20.0f);
    int ink = 0, bare = 0;
    // The scan starts one pixel inside the box and stops short of its far edges, so pixels the box
    // covers only in part are left out.
    for (int y = static_cast<int>(box.y) + 1; y < static_cast<int>(box.w); ++y) {
        for (int x = static_cast<int>(box.x) + 1; x < static_cast<int>(box.z); ++x) {
            const glm::ivec3 p = pixel(x, y);
            // Pixels blended along the glyph's edge match neither colour exactly and count for
            // neither side, which is why the checks use lower limits and not a total.
            if (p == glm::ivec3(255, 0, 0)) ++ink;
            else if (p == background) ++bare;
        }
    }
    EXPECT_GT(ink, 50) << "the ring takes the text colour";
    EXPECT_GT(bare, 50) << "the hole and the corners keep the background";
    const glm::ivec2 middle((box.x + box.z) * 0.5f, (box.y + box.w) * 0.5f);
    EXPECT_EQ(pixel(middle.x, middle.y), background) << "the hole of the O";
}

TEST_F(WorldTextTest, NearPlaneCutKeepsEachPointsGlyphUv)
{
    // Turned away and standing on the camera's near plane, the glyph is cut through.
    text->SetText("I");
    text->SetSize(2.0f);
    text->GetTransform()->SetEulerAngles({0.0f, 60.0f, 0.0f});
    // The eye is at z = -10, so the text's origin is 0.3 units in front of it. The turn brings one
    // side of the glyph nearer and takes the other away, so the near plane runs between them.
    text->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f + 0.3f});
    const DrawList& frame = Frame();
    ASSERT_NE(frame.FindItem("UI/Name"), nullptr);
    const TextCharacter* glyph = nullptr;
    for (const TextCharacter& c : text->Characters()) {
        if (c.visible) glyph = &c;
    }
    ASSERT_NE(glyph, nullptr);
    const Camera* camera = Camera::Main();
    // The glyph's rectangle is given in local space, on the plane z = 0, so the ray is brought
    // there before the two are compared.
    const glm::mat4 toLocal = glm::inverse(text->GetTransform()->LocalToWorldMatrix());
    int cut = 0;
    for (const auto& triangle : frame.views[0].triangles) {
        for (const auto& v : triangle.v) {
            // Where this screen point's ray meets the glyph's plane, and the uv there.
            const Ray ray = camera->ScreenPointToRay({v.position.x, v.position.y, 0.0f});
            // A point takes w = 1 so that the translation applies; a direction takes w = 0 so that
            // it only turns and scales.
            const glm::vec3 from(toLocal * glm::vec4(ray.origin, 1.0f));
            const glm::vec3 along(toLocal * glm::vec4(ray.direction, 0.0f));
            // A ray parallel to the glyph's plane never meets it, and the division below would
            // have no meaning.
            ASSERT_GT(std::abs(along.z), 1e-6f);
            // Solves from.z + s * along.z = 0 for s. With from.z = -2 and along.z = 0.5, s is 4
            // and the point lands on z = 0.
            const glm::vec3 local = from + along * (-from.z / along.z);
            const UIRect& r = glyph->rect;
            const glm::vec4& uv = glyph->uv;
            // The uv follows the position in a straight line: a quarter of the way across the
            // rectangle is a quarter of the way from uv.x to uv.z. Vertically the atlas runs the
            // other way, so the edge at r.y takes uv.w and the opposite edge uv.y.
            const float u = uv.x + (local.x - r.x) / r.width * (uv.z - uv.x);
            const float w = uv.w + (local.y - r.y) / r.height * (uv.y - uv.w);
            EXPECT_NEAR(v.uv.x, u, 2e-3f);
            EXPECT_NEAR(v.uv.y, w, 2e-3f);
            // An original corner has the u of the glyph's left or right edge. A vertex with a u
            // between them was made by the clipping, and without one the loop would have checked
            // only the plain corners.
            if (std::abs(v.uv.x - uv.x) > 1e-3f && std::abs(v.uv.x - uv.z) > 1e-3f) ++cut;
        }
    }
    EXPECT_GT(cut, 0) << "corners made by the cut lie inside the glyph's picture";
}

TEST_F(WorldTextTest, AlignmentPlacesTheTextAroundTheOriginAndSizeScalesIt)
{
    text->SetText("Gate");
    struct Case {
        TextAnchor alignment;
        int sideX;  // sign of the box centre: -1, 0 (on the origin) or 1
        int sideY;
    };
    // The anchor names the point of the text that sits on the origin. UpperLeft therefore puts the
    // text to the right of the origin and below it, which gives 1 and -1.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 1, -1},
        {TextAnchor::MiddleCenter, 0, 0},
        {TextAnchor::LowerRight, -1, 1},
        {TextAnchor::MiddleLeft, 1, 0},
    };
    // A centre within 0.1 of the origin counts as on it, as the visible letters need not be
    // exactly centred: 0.05 gives 0, 0.3 gives 1.
    const auto side = [](float v) { return v > 0.1f ? 1 : v < -0.1f ? -1 : 0; };
    for (const Case& c : cases) {
        // No frame runs between the setter and TextBox(), so the characters must show the new
        // alignment as soon as they are asked for.
        text->SetAlignment(c.alignment);
        const glm::vec2 centre = TextBox().Center();
        EXPECT_EQ(side(centre.x), c.sideX) << static_cast<int>(c.alignment);
        EXPECT_EQ(side(centre.y), c.sideY) << static_cast<int>(c.alignment);
    }
    // Measured at the size a new text has. Doubling at size 2 means that this size is 1, so the
    // width can be compared with one em at the end.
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
    // Each bad value comes alone, so each must cause the error by itself. Content is stricter than
    // the setter: a bad size throws here, while SetSize() keeps the old one.
    for (const char* bad : {R"({ "size": 0 })", R"({ "alignment": "Sideways" })", R"({ "color": "green" })"}) {
        EXPECT_THROW(text->LoadFields(FieldReader(nlohmann::json::parse(bad), "test")), ContentError) << bad;
    }
    // Too long a text is cut to the limit, not refused. Each x is one byte, so the cut falls
    // exactly on the limit.
    text->SetText(std::string(WorldText::kMaxTextBytes + 10, 'x'));
    EXPECT_EQ(text->Text().size(), WorldText::kMaxTextBytes);
}

} // namespace UITests
