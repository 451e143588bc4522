/*
 * Sets up small scenes of cameras, lights, decals, lines and trails, runs frames with Frame(), and
 * checks the DrawList that records what was drawn. Most checks read recorded items, triangles and
 * settings, so no picture has to be compared; the full-screen pass test is the one that also reads
 * a pixel back from a saved screenshot. Anything queued or changed takes effect in the next
 * Frame(), so the order is set up, run a frame, then look. Settings held in statics have to be
 * reset before a test ends.
 */
#include "RenderTestSupport.h"

#include "platform/render/Decal.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/PictureBundle.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/SoftwarePainter.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/render/TrailRenderer.h"
#include "platform/window/QualitySettings.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace RenderTests {

namespace {

class RenderSystemTest : public RenderFixture {};

} // namespace

// Instanced draws are requests for one frame, not objects in the scene, so they must be queued
// again for each frame that should show them.
TEST_F(RenderSystemTest, InstancedDrawsLastOneFrameAndHonourTheMask)
{
    Camera* camera = MakeCamera("Eye", {0, 0, -10}, {0, 0, 0});
    auto box = MeshPrimitives::Box({1, 1, 1});
    const std::vector<glm::mat4> matrices = {glm::translate(glm::mat4(1.0f), {-2, 0, 0}),
                                             glm::translate(glm::mat4(1.0f), {2, 0, 0})};
    // The last argument is the layer, 4, which the culling mask further down refers to.
    app->Render().DrawMeshInstanced(box, 0, Unlit({1, 1, 0, 1}), matrices, 4);
    const DrawList& frame = Frame();
    int drawn = 0;
    // Instances have no object of their own, so their path is "Instanced/" and the mesh's name.
    // One item is expected for each matrix.
    for (const auto& item : frame.views[0].items) drawn += item.objectPath == "Instanced/Box" ? 1 : 0;
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(Frame().FindItem("Instanced/Box"), nullptr);  // gone the next frame

    // Clears bit 4 and leaves all other layers visible.
    camera->cullingMask = ~(1 << 4);
    // Queued anew, since otherwise the next check would pass simply because the earlier draw had
    // expired.
    app->Render().DrawMeshInstanced(box, 0, Unlit({1, 1, 0, 1}), matrices, 4);
    EXPECT_EQ(Frame().FindItem("Instanced/Box"), nullptr);
}

// Passes are recorded in the order they were added, and a pass without a material is still listed.
TEST_F(RenderSystemTest, FullScreenPassesTintTheScreenshotAndAreRecorded)
{
    Camera* camera = MakeCamera("Eye", {0, 0, -10}, {0, 0, 0});
    // Black makes the blended result easy to predict: half of 255 over 0 is 127.5, which the pixel
    // check below allows for with a tolerance of 2.
    camera->backgroundColor = {0, 0, 0, 1};
    auto fade = Material::Create("Test/Glass");
    fade->name = "ScreenFade";
    fade->SetColor("_Color", {1, 1, 1, 1});
    fade->SetFloat("_Fade", 0.5f);
    const int id = app->Render().AddFullScreenPass("Fade", fade);
    app->Render().AddFullScreenPass("Copy", nullptr);
    // The request has to come before Frame(), because the file is written while that frame runs.
    ASSERT_TRUE(app->Render().CaptureScreenshot("faded.png"));
    const DrawList& frame = Frame();
    ASSERT_EQ(frame.passes.size(), 2u);
    EXPECT_EQ(frame.passes[0].material, "ScreenFade");
    EXPECT_EQ(frame.passes[0].fade, 0.5f);
    // A null material is recorded as an empty name, and the pixel check shows that such a pass
    // leaves the tint as it was.
    EXPECT_TRUE(frame.passes[1].material.empty());
    const auto picture = RenderContent::ReadPng(folder.Path() / "data" / "faded.png", "faded");
    ASSERT_NE(picture, nullptr);
    EXPECT_NEAR(picture->Pixels()[0], 128, 2);  // half white over black

    // Removal goes by the id that adding returned, so the "Copy" pass stays and one is left.
    app->Render().RemoveFullScreenPass(id);
    EXPECT_EQ(Frame().passes.size(), 1u);
}

TEST_F(RenderSystemTest, RecordsPostProcessingAndLights)
{
    MakeCamera("Eye", {0, 0, -10}, {0, 0, 0})->antialiasingMode = 3;
    GameObject* volumeObject = scene->CreateGameObject("Volume");
    PostProcessVolume* volume = volumeObject->AddComponent<PostProcessVolume>();
    // An enabled effect is recorded with the volume's weight, so bloom shows up as 0.75.
    volume->weight = 0.75f;
    volume->sharedProfile->bloom = true;
    Light* sun = scene->CreateGameObject("Sun")->AddComponent<Light>();
    sun->flareBrightness = 0.2f;
    sun->shadowDistance = 80.0f;

    const DrawList& frame = Frame();
    EXPECT_EQ(frame.postProcessing.at("bloom"), 0.75f);
    // An effect that is off is absent from the map, not stored as zero.
    EXPECT_EQ(frame.postProcessing.count("depthOfField"), 0u);
    EXPECT_EQ(frame.views[0].antialiasingMode, 3);
    ASSERT_EQ(frame.lights.size(), 1u);
    EXPECT_TRUE(frame.lights[0].main);
    EXPECT_EQ(frame.lights[0].shadowDistance, 80.0f);
    EXPECT_EQ(frame.shadowDistance, QualitySettings::kDefaultShadowDistance);

    // The game-wide distance is the frame's own; the light keeps its value beside it.
    QualitySettings::SetShadowDistance(12.5f);
    EXPECT_EQ(Frame().shadowDistance, 12.5f);
    EXPECT_EQ(Frame().lights[0].shadowDistance, 80.0f);
    // A negative distance is held at 0.
    QualitySettings::SetShadowDistance(-3.0f);
    EXPECT_EQ(Frame().shadowDistance, 0.0f);
    // The setting is static, so without this the following tests would start from a changed
    // distance.
    QualitySettings::Reset();

    // The volume's own profile leaves the shared one alone until the copy is dropped.
    volume->Profile().depthOfField.enabled = true;
    // Recorded as 12 below, not 9: a parameter such as the aperture is not scaled by the weight of
    // 0.75.
    volume->Profile().depthOfField.aperture = 12.0f;
    EXPECT_FALSE(volume->sharedProfile->depthOfField.enabled);
    EXPECT_EQ(Frame().postProcessing.at("depthOfField.aperture"), 12.0f);
    // Dropping the copy puts the shared profile back in charge, and there depth of field is off.
    volume->DestroyInstance();
    EXPECT_EQ(Frame().postProcessing.count("depthOfField"), 0u);
}

TEST_F(RenderSystemTest, DecalsLieFlatInTheirColourUpToTheLimit)
{
    // The small z offset keeps the view from being exactly vertical, where it would be parallel to
    // the up axis and have no defined sideways direction.
    MakeCamera("Eye", {0, 10, 0}, {0, 0, 0.001f});
    GameObject* object = scene->CreateGameObject("Cone");
    object->GetTransform().SetLocalScale({2, 1, 2});
    Decal* decal = object->AddComponent<Decal>();
    decal->SetColor(0, {0, 1, 0, 1});
    decal->SetColor(1, {1, 0, 0, 1});  // only slot 0 exists
    const DrawList& frame = Frame();
    const DrawList::Item* item = frame.FindItem("Test/Cone");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, DrawList::Kind::Decal);
    // A plain decal is one flat square, hence two triangles.
    EXPECT_EQ(item->triangles, 2);
    EXPECT_EQ(frame.views[0].triangles[0].v[0].color, (Color32{0, 255, 0, 255}));
    EXPECT_EQ(log.Count(LogType::Warning, {"slot 1"}), 1);

    // Adds 504 decals to the one above. With the limit at 500 that is five too many, yet one
    // warning is expected, and it must come as they are added, before another frame runs.
    for (int i = 1; i < Decal::kMaxInstances + 5; ++i) {
        scene->CreateGameObject("Extra")->AddComponent<Decal>();
    }
    EXPECT_EQ(log.Count(LogType::Warning, {"more than 500 decals"}), 1);
    int drawn = 0;
    for (const auto& entry : Frame().views[0].items) drawn += entry.kind == DrawList::Kind::Decal ? 1 : 0;
    EXPECT_EQ(drawn, Decal::kMaxInstances);
}

// A cone projection's decal is the sector of its angle, opened along local +X from its centre,
// not the whole square: the aims' cone shows which way it points and how wide it is.
TEST_F(RenderSystemTest, ConeDecalsDrawTheSectorOfTheirAngle)
{
    Camera* camera = MakeCamera("Eye", {0, 10, 0}, {0, 0, 0.001f});
    GameObject* object = scene->CreateGameObject("Cone");
    // A scale of 4 gives the decal a radius of 2, so the points 2 units from the centre below mark
    // its full reach.
    object->GetTransform().SetLocalScale({4, 1, 4});
    Decal* decal = object->AddComponent<Decal>();
    decal->properties.push_back(DecalProperty::MakeFloat("ConeAngle", "_ConeAngle", 0.0f));
    Frame();
    const glm::vec3 centre = camera->WorldToScreenPoint({0, 0, 0});
    const glm::vec3 ahead = camera->WorldToScreenPoint({2, 0, 0});
    const glm::vec3 side = camera->WorldToScreenPoint({0, 0, 2});
    // Along +X on the screen, and across it: the sector's reach each way from the centre.
    const glm::vec2 forward = glm::vec2(ahead - centre);
    const glm::vec2 across = glm::vec2(side - centre);
    struct Case {
        float angle;
        int triangles;
        float behind;  // how far back past the centre it reaches, in radii
        float aside;   // how far to either side
    };
    // The counts work out at one triangle for every 2.5 degrees. The sector opens half its angle
    // to either side, so 90 degrees reaches sin 45 = 0.71 sideways, 180 reaches the full radius,
    // and 360 also reaches one radius behind.
    for (const Case& c : {Case{90.0f, 36, 0.0f, 0.71f}, Case{180.0f, 72, 0.0f, 1.0f}, Case{360.0f, 144, 1.0f, 1.0f}}) {
        SCOPED_TRACE(c.angle);
        decal->properties.back().value = c.angle;
        decal->properties.back().enabled = true;
        const DrawList& frame = Frame();
        const DrawList::Item* item = frame.FindItem("Test/Cone");
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->triangles, c.triangles);
        float most = 0.0f, least = 0.0f, wide = 0.0f;
        for (const auto& triangle : frame.views[0].triangles) {
            // A triangle stores the index of its item in the same view, which leads back to the
            // object's path.
            if (frame.views[0].items[triangle.item].objectPath != "Test/Cone") continue;
            for (const auto& corner : triangle.v) {
                const glm::vec2 at = corner.position - glm::vec2(centre);
                // Projects the corner onto the forward axis in units of the radius: the centre
                // gives 0, and the point 2 units ahead gives 1.
                const float along = glm::dot(at, forward) / glm::dot(forward, forward);
                most = std::max(most, along);
                least = std::min(least, along);
                wide = std::max(wide, std::abs(glm::dot(at, across) / glm::dot(across, across)));
            }
        }
        EXPECT_NEAR(most, 1.0f, 0.02f) << "out to its reach ahead";
        // The minimum starts at 0, so this stays 0 when no corner lies behind the centre.
        EXPECT_NEAR(-least, c.behind, 0.02f);
        EXPECT_NEAR(wide, c.aside, 0.02f);
    }
    decal->properties.back().value = 0.0f;
    EXPECT_EQ(Frame().FindItem("Test/Cone"), nullptr) << "a cone of no angle draws nothing";
}

TEST_F(RenderSystemTest, ScreenSpaceLinesUsePixelsOverThePicture)
{
    MakeCamera("Eye", {0, 0, -10}, {0, 0, 0});
    // Gives the line something in the picture to be drawn over.
    MakeBox("Box", {0, 0, 0}, Unlit({1, 1, 1, 1}));
    LineRenderer* line = scene->CreateGameObject("Hud")->AddComponent<LineRenderer>();
    line->screenSpace = true;
    line->startWidth = line->endWidth = 4.0f;
    line->SetPositions({{10, 10, 0}, {190, 10, 0}});
    const DrawList& frame = Frame();
    const DrawList::View& view = frame.views[0];
    const DrawList::Item* item = frame.FindItem("Test/Hud");
    ASSERT_NE(item, nullptr);
    // Half of the 4 pixel width lies on either side of y = 10, giving 8 to 12, while the ends stop
    // at 10 and 190 without caps.
    EXPECT_EQ(item->screenBounds, glm::vec4(10, 8, 190, 12));
    EXPECT_EQ(view.items[view.triangles.back().item].objectPath, "Test/Hud");  // drawn last
}

TEST_F(RenderSystemTest, TrailsFollowTheirObjectAndClear)
{
    MakeCamera("Eye", {0, 10, 0}, {0, 0, 0.001f});
    GameObject* runner = scene->CreateGameObject("Runner");
    TrailRenderer* trail = runner->AddComponent<TrailRenderer>();
    trail->time = 0.1f;  // three frames of 1/30 s
    // The runner stands at x = 0, 1, 2, 3, 4 on successive frames, so the oldest points outlive
    // the trail's time and must be dropped.
    for (int i = 0; i < 5; ++i) {
        runner->GetTransform().SetPosition({static_cast<float>(i), 0, 0});
        Frame();
    }
    // Three or four are accepted because the oldest point sits right at the 0.1 s edge, where
    // rounding decides whether it stays.
    EXPECT_GE(trail->PositionCount(), 3);
    EXPECT_LE(trail->PositionCount(), 4);
    EXPECT_EQ(trail->GetPosition(trail->PositionCount() - 1), glm::vec3(4, 0, 0));
    EXPECT_NE(app->Render().LastFrame().FindItem("Test/Runner"), nullptr);
    trail->Clear();
    // Emission is stopped too, since otherwise the next frame would add a new point at the
    // runner's position.
    trail->emitting = false;
    Frame();
    EXPECT_EQ(trail->PositionCount(), 0);
}

// A bundle is a folder under pictures, and its pictures are asked for by file name without the
// extension.
TEST_F(RenderSystemTest, PictureBundlesLoadInTheBackgroundAndHandOutSprites)
{
    std::filesystem::create_directories(Content() / "pictures" / "artbook");
    Texture page("page", 4, 2);
    std::string error;
    ASSERT_TRUE(SoftwarePainter::WriteTexturePng(page, Content() / "pictures" / "artbook" / "artbook1.png", error)) << error;

    auto load = app->Render().LoadPictureBundleAsync("artbook");
    // The load does not finish inside the call; a frame has to run before the bundle can be used.
    EXPECT_FALSE(load->IsDone());
    Frame();
    ASSERT_TRUE(load->IsDone());
    ASSERT_NE(load->bundle, nullptr);
    EXPECT_TRUE(load->bundle->Contains("artbook1"));
    const auto sprite = load->bundle->LoadPicture("artbook1");
    ASSERT_NE(sprite, nullptr);
    // The sprite covers the whole 4 by 2 page, with its pivot in the middle.
    EXPECT_EQ(sprite->rect, glm::vec4(0, 0, 4, 2));
    EXPECT_EQ(sprite->pivot, glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->pixelsPerUnit, 100.0f);
    EXPECT_EQ(load->bundle->LoadPicture("artbook2"), nullptr);
    load->bundle->Unload();
    EXPECT_FALSE(load->bundle->IsLoaded());

    // Two failing loads are started together and settled by the same frame. A failed load also
    // counts as done, so callers must check bundle for null and not rely on IsDone() alone.
    auto missing = app->Render().LoadPictureBundleAsync("nowhere");
    auto escaping = app->Render().LoadPictureBundleAsync("../artbook");
    Frame();
    EXPECT_TRUE(missing->IsDone() && escaping->IsDone());
    EXPECT_EQ(missing->bundle, nullptr);
    EXPECT_EQ(escaping->bundle, nullptr);
    EXPECT_EQ(log.Count(LogType::Error, {"nowhere", "missing"}), 1);
    EXPECT_EQ(log.Count(LogType::Error, {"../artbook", "plain name"}), 1);
}

} // namespace RenderTests
