/*
 * Checks what the UI hands to the renderer at three stages: the draw list recorded for a frame,
 * the pixels painted from that list, and the mesh an image builds by itself. Box places coloured
 * images by their lower-left corner and Frame ticks the application and returns the recorded list,
 * so expected values are plain pixel rectangles with y pointing up. The fill test skips the frame
 * and asks the image for its triangles directly. The last test sends a world-space canvas through
 * a perspective camera and checks that drawing and pointer hits agree.
 */
#include "UITestSupport.h"

#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SoftwarePainter.h"
#include "platform/render/Texture.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/UIMesh.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace UITests {

namespace {

class UIDrawTest : public UIFixture {
protected:
    UIDrawTest() : UIFixture(400, 300) {}

    // Anchors and pivot are all at the lower-left corner, so position is the offset from the
    // parent's lower-left corner and nested boxes add up: a child at (50, 0) in a parent at (10,
    // 10) starts at (60, 10).
    Image* Box(const std::string& name, GameObject* parent, glm::vec2 position, glm::vec2 size, Color color)
    {
        RectTransform* rect = Widget(name, parent, size);
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 0.0f});
        rect->SetPivot({0.0f, 0.0f});
        rect->SetAnchoredPosition(position);
        auto* image = rect->GetGameObject()->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }
    // Returns the render system's own list and not a copy; each test ticks once and reads it
    // afterwards.
    const DrawList& Frame()
    {
        app->Tick();
        return app->Render().LastFrame();
    }
};

} // namespace

// Canvases, groups and masks add no items of their own; the four items are the three images and
// the label. Within a canvas, a parent comes before its child and siblings keep their creation
// order.
TEST_F(UIDrawTest, RecordsGraphicsInSortOrderWithGroupAlphaAndClips)
{
    Canvas* back = MakeCanvas("Back");
    Canvas* front = MakeCanvas("Front");
    front->SetSortingLayerName("UI Foreground");
    back->SetSortingLayerName("UI");
    back->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* panel = Box("Panel", back->GetGameObject(), {10, 10}, {100, 50}, {1, 0, 0, 1});
    panel->GetGameObject()->AddComponent<RectMask2D>();
    Box("Inner", panel->GetGameObject(), {50, 0}, {100, 100}, {0, 1, 0, 1});
    Box("Top", front->GetGameObject(), {200, 200}, {20, 20}, {0, 0, 1, 1});
    RectTransform* text = Widget("Text", back->GetGameObject(), {200, 40});
    text->GetGameObject()->AddComponent<Label>()->SetText("Hi");

    const DrawList& frame = Frame();
    ASSERT_EQ(frame.ui.size(), 4u);
    EXPECT_EQ(frame.ui[0].objectPath, "UI/Back/Panel");
    EXPECT_EQ(frame.ui[1].objectPath, "UI/Back/Panel/Inner");
    EXPECT_EQ(frame.ui[2].objectPath, "UI/Back/Text");
    EXPECT_EQ(frame.ui[3].objectPath, "UI/Front/Top") << "the foreground layer draws last";
    // The panel's own alpha of 1 times the group's 0.5.
    EXPECT_FLOAT_EQ(frame.ui[0].color.a, 0.5f);
    EXPECT_EQ(frame.ui[0].screenRect, glm::vec4(10, 10, 100, 50));
    EXPECT_TRUE(frame.ui[1].clipped);
    // The clip is the panel's rectangle as x, y, width, height. Inner spans x 60 to 160 and y 10
    // to 110, of which x 60 to 110 and y 10 to 60 remain visible.
    EXPECT_EQ(frame.ui[1].clip, glm::vec4(10, 10, 100, 50));
    EXPECT_FALSE(frame.ui[0].clipped) << "a mask clips what is under it, not itself";
    EXPECT_EQ(frame.ui[2].kind, "Label");
    EXPECT_EQ(frame.ui[2].text, "Hi");
    ASSERT_FALSE(frame.ui[2].batches.empty());
    // Each quad is two triangles with unshared corners, so 2 * 6 vertices.
    EXPECT_EQ(frame.ui[2].batches[0].vertices.size(), 12u) << "two glyph quads";

    // The painter draws what the list says: half-transparent red over black, clipped green.
    std::string error;
    const auto picture = SoftwarePainter::PaintFrame(frame, 1, error);
    ASSERT_TRUE(picture) << error;
    // Takes y upwards like the UI, while the picture stores its top row first with four bytes a
    // pixel: y = 20 is row 300 - 1 - 20 = 279.
    const auto pixel = [&](int x, int y) {
        const std::size_t at = (static_cast<std::size_t>(300 - 1 - y) * 400 + x) * 4;
        return glm::ivec3(picture->Pixels()[at], picture->Pixels()[at + 1], picture->Pixels()[at + 2]);
    };
    // Full red at alpha 0.5 over black is 255 * 0.5, about 128.
    EXPECT_NEAR(pixel(20, 20).r, 128, 2);
    EXPECT_NEAR(pixel(80, 20).g, 128, 2) << "the inner box inside the mask";
    // x = 130 lies within Inner's 60 to 160 but past the mask's right edge at 110.
    EXPECT_EQ(pixel(130, 20), glm::ivec3(0)) << "the inner box outside the mask is clipped";
    EXPECT_EQ(pixel(210, 210), glm::ivec3(0, 0, 255));
}

// A partial fill is cut into the triangles themselves, so the bounding box of the vertices shows
// which part remains.
TEST_F(UIDrawTest, FillsAreClippedGeometry)
{
    Canvas* canvas = MakeCanvas("Canvas");
    Image* bar = Box("Bar", canvas->GetGameObject(), {0, 0}, {200, 20}, {1, 1, 1, 1});
    bar->SetType(Image::Type::Filled);
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        UIRect expected;  // bounding box of the triangles in local space (pivot lower-left)
    };
    // Origin 1 of a horizontal fill is the right edge: a quarter of 200 is 50, leaving 150 to 200.
    // The radial quarter is cut around the bar's centre at (100, 10).
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.25f, {0, 0, 50, 20}},
        {Image::FillMethod::Horizontal, 1, 0.25f, {150, 0, 50, 20}},
        {Image::FillMethod::Vertical, 0, 0.5f, {0, 0, 200, 10}},
        {Image::FillMethod::Radial360, 2, 0.25f, {100, 10, 100, 10}},  // from the top, clockwise: the upper-right quarter
    };
    for (const Case& c : cases) {
        bar->SetFillMethod(c.method);
        bar->SetFillOrigin(c.origin);
        bar->SetFillAmount(c.amount);
        UIMesh mesh;
        bar->PopulateMesh(mesh, 1.0f);
        // Start beyond any real vertex, so the first one replaces both; a mesh without vertices
        // would keep these values and fail the checks.
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const auto& part : mesh.Parts()) {
            for (const auto& v : part.vertices) {
                lo = glm::min(lo, v.position);
                hi = glm::max(hi, v.position);
            }
        }
        const UIRect box = UIRect::MinMax(lo, hi);
        EXPECT_NEAR(box.x, c.expected.x, 1e-3f) << static_cast<int>(c.method);
        EXPECT_NEAR(box.y, c.expected.y, 1e-3f) << static_cast<int>(c.method);
        EXPECT_NEAR(box.width, c.expected.width, 1e-3f) << static_cast<int>(c.method);
        EXPECT_NEAR(box.height, c.expected.height, 1e-3f) << static_cast<int>(c.method);
    }
    bar->SetFillAmount(0.0f);
    UIMesh empty;
    bar->PopulateMesh(empty, 1.0f);
    // An empty fill gives no triangles at all, not ones of zero area.
    EXPECT_EQ(empty.TriangleCount(), 0u);
}

} // namespace UITests

namespace UITests {

// A world-space canvas draws and takes the pointer through its camera: a 2 × 1 panel ten
// units in front of a 60° camera covers 2 and 1 times 300 / (20 tan 30°) pixels.
TEST_F(UIDrawTest, WorldSpaceCanvasDrawsAndHitsThroughItsCamera)
{
    GameObject* eye = scene->CreateGameObject("Eye");
    eye->GetTransform().SetPosition({0, 0, -10});
    Camera* camera = eye->AddComponent<Camera>();
    camera->isMain = true;
    camera->fieldOfView = 60.0f;

    Canvas* canvas = MakeCanvas("Board");
    canvas->SetRenderMode(Canvas::RenderMode::WorldSpace);
    canvas->GetGameObject()->AddComponent<GraphicRaycaster>();
    auto* board = canvas->GetGameObject()->GetComponent<RectTransform>();
    board->SetSizeDelta({200, 100});
    // One canvas unit becomes 0.01 world units, which makes the 200 x 100 board 2 x 1 in the
    // world.
    canvas->GetGameObject()->GetTransform().SetLocalScale(glm::vec3(0.01f));
    RectTransform* panel = Widget("Panel", canvas->GetGameObject(), {200, 100});
    panel->GetGameObject()->AddComponent<Image>()->SetColor({0, 1, 0, 1});
    auto* events = scene->CreateGameObject("Events")->AddComponent<EventSystem>();

    const DrawList& frame = Frame();
    const DrawList::UiItem* drawn = frame.FindUi("UI/Board/Panel");
    ASSERT_NE(drawn, nullptr);
    // Pixels per world unit at distance 10: the view is 2 * 10 * tan 30° = 11.55 units high over
    // 300 pixels, about 25.98. The panel is centred on (200, 150), so it starts at x = 200 - 25.98
    // and y = 150 - 12.99.
    const float unit = 300.0f / (20.0f * std::tan(glm::radians(30.0f)));
    EXPECT_NEAR(drawn->screenRect.x, 200.0f - unit, 0.5f);
    EXPECT_NEAR(drawn->screenRect.y, 150.0f - unit * 0.5f, 0.5f);
    EXPECT_NEAR(drawn->screenRect.z, 2.0f * unit, 0.5f);
    EXPECT_NEAR(drawn->screenRect.w, unit, 0.5f);

    std::vector<RaycastResult> hits;
    events->RaycastAll({200, 150}, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject, panel->GetGameObject());
    // Emptied so that the second query is judged by its own hits alone.
    hits.clear();
    // The board ends one unit right of the centre, at about 226; this point is at about 239.
    events->RaycastAll({200 + 1.5f * unit, 150}, hits);
    EXPECT_TRUE(hits.empty()) << "beside the board";
}

} // namespace UITests
