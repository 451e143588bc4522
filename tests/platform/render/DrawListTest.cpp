#include "RenderTestSupport.h"

#include "platform/render/DrawList.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace RenderTests {

namespace {

class DrawListTest : public RenderFixture {};

} // namespace

TEST_F(DrawListTest, SkipsLayersOutsideTheMaskAndSortsBackToFront)
{
    Camera* camera = MakeCamera("Eye", {0, 0, -10}, {0, 0, 0});
    camera->cullingMask = ~(1 << 8);
    // Three boxes on one line of sight: the far one submitted first, the hidden one in between.
    MakeBox("Far", {0, 0, 5}, Unlit({0, 0, 1, 1}));
    MeshRenderer* hidden = MakeBox("Hidden", {0, 0, 2}, Unlit({0, 1, 0, 1}), 8);
    MakeBox("Near", {0, 0, 0}, Unlit({1, 0, 0, 1}));

    const DrawList& frame = Frame();
    ASSERT_EQ(frame.views.size(), 1u);
    const DrawList::View& view = frame.views[0];
    EXPECT_EQ(frame.FindItem("Test/Hidden"), nullptr);
    EXPECT_FALSE(hidden->IsVisible());
    ASSERT_NE(frame.FindItem("Test/Far"), nullptr);
    ASSERT_NE(frame.FindItem("Test/Near"), nullptr);
    // Only the faces towards the camera: one face of each box, two triangles.
    EXPECT_EQ(frame.FindItem("Test/Far")->triangles, 2);
    EXPECT_EQ(frame.FindItem("Test/Near")->triangles, 2);

    ASSERT_EQ(view.triangles.size(), 4u);
    for (std::size_t i = 1; i < view.triangles.size(); ++i) {
        EXPECT_GE(view.triangles[i - 1].depth, view.triangles[i].depth) << i;
    }
    EXPECT_EQ(view.items[view.triangles.front().item].objectPath, "Test/Far");
    EXPECT_EQ(view.items[view.triangles.back().item].objectPath, "Test/Near");
    EXPECT_EQ(view.triangles.back().v[0].color, (Color32{255, 0, 0, 255}));

    // Letting layer 8 in puts the hidden box between the two.
    camera->cullingMask = ~0;
    const DrawList& again = Frame();
    EXPECT_TRUE(hidden->IsVisible());
    std::vector<std::string> order;
    for (const auto& triangle : again.views[0].triangles) {
        const std::string& path = again.views[0].items[triangle.item].objectPath;
        if (order.empty() || order.back() != path) order.push_back(path);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Test/Far", "Test/Hidden", "Test/Near"}));
}

TEST_F(DrawListTest, EqualDepthsKeepTheirOrderAndTransparentQueuesDrawLast)
{
    MakeCamera("Eye", {0, 0, -10}, {0, 0, 0});
    auto glass = Material::Create("Test/Glass");
    glass->SetColor("_Color", {1, 1, 1, 0.5f});
    // The transparent box is the far one, yet it draws after both opaque ones.
    MakeBox("Glass", {0, 0, 6}, glass);
    MakeBox("First", {-1, 0, 0}, Unlit({1, 0, 0, 1}));
    MakeBox("Second", {1, 0, 0}, Unlit({0, 1, 0, 1}));

    const DrawList::View& view = Frame().views.at(0);
    ASSERT_GE(view.triangles.size(), 6u);
    const std::size_t n = view.triangles.size();
    EXPECT_EQ(view.items[view.triangles[n - 1].item].objectPath, "Test/Glass");
    EXPECT_EQ(view.items[view.triangles[n - 2].item].objectPath, "Test/Glass");
    // The two opaque boxes mirror each other, so their faces tie in depth: First's come first.
    int ties = 0;
    for (std::size_t i = 1; i + 2 < n; ++i) {
        if (view.triangles[i - 1].depth == view.triangles[i].depth
            && view.triangles[i - 1].item != view.triangles[i].item) {
            ++ties;
            EXPECT_EQ(view.items[view.triangles[i - 1].item].objectPath, "Test/First") << i;
            EXPECT_EQ(view.items[view.triangles[i].item].objectPath, "Test/Second") << i;
        }
    }
    EXPECT_GT(ties, 0);
    EXPECT_EQ(view.triangles.back().blend, DrawList::Blend::Alpha);
}

TEST_F(DrawListTest, FrustumCullingDrivesVisibilityEvents)
{
    MakeCamera("Eye", {0, 0, -10}, {0, 0, 0});
    MeshRenderer* box = MakeBox("Box", {0, 0, 0}, Unlit({1, 1, 1, 1}));
    std::vector<bool> events;
    const int id = box->AddVisibilityListener([&](bool visible) { events.push_back(visible); });

    Frame();
    box->GetTransform()->SetPosition({0, 0, -20});  // behind the camera
    const DrawList& behind = Frame();
    EXPECT_EQ(behind.FindItem("Test/Box"), nullptr);
    box->GetTransform()->SetPosition({0, 0, 0});
    Frame();
    Frame();
    EXPECT_EQ(events, (std::vector<bool>{true, false, true}));
    box->RemoveVisibilityListener(id);
}

TEST_F(DrawListTest, ClipsAtTheNearPlaneAndCullsBackFacesUnlessTwoSided)
{
    Camera* camera = MakeCamera("Eye", {0, 1, -1}, {0, 1, 5});
    camera->nearClipPlane = 0.5f;
    // A ground plane reaching under and behind the camera: clipped, never projected from behind.
    GameObject* ground = scene->CreateGameObject("Ground");
    auto slab = std::make_shared<Mesh>();
    slab->SetVertices({{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}});
    slab->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    ground->AddComponent<MeshFilter>()->SetSharedMesh(slab);
    ground->AddComponent<MeshRenderer>()->SetSharedMaterial(Unlit({0, 1, 0, 1}));
    // A quad facing away from the camera: gone one-sided, drawn two-sided.
    GameObject* sign = scene->CreateGameObject("Sign");
    sign->GetTransform().SetPosition({0, 1, 5});
    sign->GetTransform().SetEulerAngles({0, 180, 0});
    sign->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Quad({1, 1}));
    MeshRenderer* signRenderer = sign->AddComponent<MeshRenderer>();

    const DrawList& frame = Frame();
    const DrawList::Item* groundItem = frame.FindItem("Test/Ground");
    ASSERT_NE(groundItem, nullptr);
    EXPECT_GT(groundItem->triangles, 2);  // one or both triangles split by the near plane
    for (const auto& triangle : frame.views[0].triangles) {
        for (const auto& v : triangle.v) {
            EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
            // The ground lies below the eye: every point of it on the lower half of the screen.
            EXPECT_LE(v.position.y, 50.0f + 1e-3f);
        }
    }
    EXPECT_EQ(frame.FindItem("Test/Sign")->triangles, 0);

    signRenderer->twoSided = true;
    EXPECT_EQ(Frame().FindItem("Test/Sign")->triangles, 2);
}

TEST_F(DrawListTest, BrokenTransformsDrawNothingRatherThanGarbage)
{
    MakeCamera("Eye", {0, 0, -10}, {0, 0, 0});
    MeshRenderer* box = MakeBox("Box", {0, 0, 0}, Unlit({1, 1, 1, 1}));
    box->GetTransform()->SetLocalScale({std::nanf(""), 1, 1});
    MakeBox("Fine", {2, 0, 0}, Unlit({1, 1, 1, 1}));
    const DrawList& frame = Frame();
    for (const auto& triangle : frame.views[0].triangles) {
        EXPECT_EQ(frame.views[0].items[triangle.item].objectPath, "Test/Fine");
    }
    EXPECT_NE(frame.FindItem("Test/Fine"), nullptr);
}

TEST_F(DrawListTest, ShadesWithTheMainLightAndRecordsWhatItDoesNotDraw)
{
    Camera* camera = MakeCamera("Eye", {0, 0, -10}, {0, 0, 0});
    camera->depthNormals = true;
    camera->replacementShader = "Hidden/Outline";
    GameObject* sun = scene->CreateGameObject("Sun");
    Light* light = sun->AddComponent<Light>();
    light->intensity = 1.0f;
    auto lit = Material::Create("Test/Lit");
    lit->SetColor("_Color", {1, 1, 1, 1});
    MakeBox("Box", {0, 0, 0}, lit);
    ShaderGlobals::SetGlobalFloat("GLOBAL_WALL_FADE", 0.25f);

    // The light shines along +Z, straight onto the face the camera sees.
    sun->GetTransform().LookAt({0, 0, 1});
    const Color32 full = Frame().views[0].triangles.at(0).v[0].color;
    // Turned away, only the ambient term is left.
    sun->GetTransform().LookAt({0, 0, -1});
    const DrawList& frame = Frame();
    const Color32 ambient = frame.views[0].triangles.at(0).v[0].color;
    EXPECT_EQ(full.r, 255);
    EXPECT_LT(ambient.r, 110);
    EXPECT_GT(ambient.r, 60);

    EXPECT_TRUE(frame.views[0].depthNormals);
    EXPECT_EQ(frame.views[0].replacementShader, "Hidden/Outline");
    ASSERT_EQ(frame.globals.count("GLOBAL_WALL_FADE"), 1u);
    EXPECT_EQ(std::get<float>(frame.globals.at("GLOBAL_WALL_FADE")), 0.25f);
}

TEST_F(DrawListTest, PropertyBlocksAndFadesChangeOneRendererOnly)
{
    MakeCamera("Eye", {0, 0, -10}, {0, 0, 0});
    auto shared = Material::Create("Test/Lit");
    shared->SetColor("_Color", {1, 1, 1, 1});
    shared->SetFloat("_Fade", 1.0f);
    MeshRenderer* a = MakeBox("A", {-1.5f, 0, 0}, shared);
    MeshRenderer* b = MakeBox("B", {1.5f, 0, 0}, shared);

    MaterialProperties block;
    block.Set("_Color", Color{1, 0, 0, 1});
    a->SetPropertyBlock(block);
    b->GetMaterial()->SetFloat("_Fade", 0.5f);  // b's own copy; a keeps the shared one

    const DrawList& frame = Frame();
    EXPECT_EQ(frame.FindItem("Test/A")->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(frame.FindItem("Test/B")->color, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(shared->GetFloat("_Fade"), 1.0f);
    EXPECT_NE(b->SharedMaterial(), shared);
    EXPECT_EQ(a->SharedMaterial(), shared);
}

TEST_F(DrawListTest, LinesAreCameraFacingQuadsWithColoursAlongThem)
{
    MakeCamera("Eye", {0, 10, 0}, {0, 0, 0.001f});
    GameObject* object = scene->CreateGameObject("Route");
    LineRenderer* line = object->AddComponent<LineRenderer>();
    line->SetPositions({{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}});
    line->startColor = {1, 0, 0, 1};
    line->endColor = {0, 0, 1, 1};
    line->startWidth = line->endWidth = 0.5f;

    const DrawList& frame = Frame();
    const DrawList::Item* item = frame.FindItem("Test/Route");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, DrawList::Kind::Line);
    EXPECT_EQ(item->triangles, 4);
    // Screen x grows with world x here; the left end is red, the right end blue.
    Color32 left{}, right{};
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& triangle : frame.views[0].triangles) {
        for (const auto& v : triangle.v) {
            if (v.position.x < minX) minX = v.position.x, left = v.color;
            if (v.position.x > maxX) maxX = v.position.x, right = v.color;
        }
    }
    EXPECT_EQ(left, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(right, (Color32{0, 0, 255, 255}));
}

// What is tested: UI items and batches built on an earlier frame's recycled buffers start as
// fresh ones. Actions: fill items with every field and batches, recycle, add again, in fewer
// and in more items than before. Expected: each new item and batch holds only defaults.
TEST(DrawListRecycleTest, RecycledItemsAndBatchesStartAsFreshOnes)
{
    DrawList list;
    for (int round = 0; round < 3; ++round) {
        const int count = round == 1 ? 1 : 3;  // fewer, then more items than the spare ones
        for (int i = 0; i < count; ++i) {
            DrawList::UiItem& item = list.AddUi();
            EXPECT_EQ(item.objectPath, "");
            EXPECT_TRUE(item.kind.empty());
            EXPECT_EQ(item.screenRect, glm::vec4(0.0f));
            EXPECT_EQ(item.color.r, Color().r);
            EXPECT_EQ(item.color.a, Color().a);
            EXPECT_TRUE(item.picture.empty());
            EXPECT_TRUE(item.text.empty());
            EXPECT_FALSE(item.clipped);
            EXPECT_EQ(item.clip, glm::vec4(0.0f));
            EXPECT_TRUE(item.batches.empty());
            item.objectPath = "Scene/Canvas/Item" + std::to_string(i);
            item.kind = "Image";
            item.screenRect = {1, 2, 3, 4};
            item.color = {0.5f, 0.5f, 0.5f, 0.5f};
            item.picture = "a sprite name longer than a short string";
            item.text = "a text longer than a short string's buffer";
            item.clipped = true;
            item.clip = {5, 6, 7, 8};
            for (int b = 0; b < 2; ++b) {
                DrawList::UiBatch& batch = list.AddBatch(item);
                EXPECT_EQ(batch.texture, nullptr);
                EXPECT_TRUE(batch.vertices.empty());
                batch.vertices.resize(6);
            }
        }
        ASSERT_EQ(list.ui.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(list.ui.back().batches.size(), 2u);
        EXPECT_EQ(list.FindUi("Scene/Canvas/Item0"), &list.ui.front());
        list.RecycleUi();
        EXPECT_TRUE(list.ui.empty());
    }
}

// What: a frame's items refilled from the last frame's, their object paths kept while the
//       names still spell them.
// Actions: a red and a blue box drawn; the red one renamed, then moved under the blue one,
//          then the blue one switched off; a frame after each.
// Expected: each frame lists exactly the boxes drawn, by their paths of that frame, with the
//           triangles and the colour of their own material.
TEST_F(DrawListTest, ItemsRefilledFromFrameToFrameFollowRenamesMovesAndHiddenBoxes)
{
    MakeCamera("Eye", {0, 0, -10}, {0, 0, 0});
    MeshRenderer* red = MakeBox("Red", {-2, 0, 0}, Unlit({1, 0, 0, 1}));
    MeshRenderer* blue = MakeBox("Blue", {2, 0, 0}, Unlit({0, 0, 1, 1}));
    using Items = std::vector<std::string>;
    const auto items = [this] {
        Items seen;
        for (const auto& item : Frame().views.at(0).items) {
            seen.push_back(item.objectPath + " " + std::to_string(item.triangles) + (item.color.r > 0.5f ? " red" : " blue"));
        }
        return seen;
    };
    // Off the line of sight each box shows two faces.
    EXPECT_EQ(items(), (Items{"Test/Red 4 red", "Test/Blue 4 blue"}));
    red->GetGameObject()->SetName("Crimson");
    EXPECT_EQ(items(), (Items{"Test/Crimson 4 red", "Test/Blue 4 blue"}));
    red->GetGameObject()->SetParent(blue->GetGameObject());
    EXPECT_EQ(items(), (Items{"Test/Blue/Crimson 4 red", "Test/Blue 4 blue"}));
    blue->SetEnabled(false);
    EXPECT_EQ(items(), (Items{"Test/Blue/Crimson 4 red"}));
}

// The views of two draw lists, item by item and triangle by triangle; empty when they match.
std::string ViewDifference(const DrawList& a, const DrawList& b)
{
    if (a.views.size() != b.views.size()) return "view counts differ";
    for (std::size_t v = 0; v < a.views.size(); ++v) {
        const DrawList::View& x = a.views[v];
        const DrawList::View& y = b.views[v];
        if (x.items.size() != y.items.size()) return "item counts differ";
        for (std::size_t i = 0; i < x.items.size(); ++i) {
            const DrawList::Item& p = x.items[i];
            const DrawList::Item& q = y.items[i];
            if (p.objectPath != q.objectPath || p.mesh != q.mesh || p.material != q.material || p.shader != q.shader
                || p.kind != q.kind || p.triangles != q.triangles || p.screenBounds != q.screenBounds
                || !(p.color == q.color)) {
                return "item " + std::to_string(i) + " (" + p.objectPath + " / " + q.objectPath + ") differs";
            }
        }
        if (x.triangles.size() != y.triangles.size()) return "triangle counts differ";
        for (std::size_t t = 0; t < x.triangles.size(); ++t) {
            const DrawList::Triangle& p = x.triangles[t];
            const DrawList::Triangle& q = y.triangles[t];
            bool same = p.depth == q.depth && p.item == q.item && p.blend == q.blend;
            for (int k = 0; k < 3; ++k) {
                same = same && p.v[k].position == q.v[k].position && p.v[k].color == q.v[k].color && p.v[k].uv == q.v[k].uv;
            }
            if (!same) return "triangle " + std::to_string(t) + " differs";
        }
    }
    return "";
}

// What: a frame keeps the pieces and views that did not change since the last one, and builds
//       again each one whose input changed.
// Actions: two lit boxes and a floor drawn; then one change a frame (a move, hiding and showing,
//          a new box and its removal, colours, a block, a queue, a mesh, names, the camera and
//          the light), and a frame with no change.
// Expected: after every change the frame differs from the one before and is exactly what a
//           pipeline with nothing kept builds; the frame with no change keeps its view as built.
TEST_F(DrawListTest, KeptPiecesAreBuiltAgainWhenWhatTheyDrawChanges)
{
    Camera* camera = MakeCamera("Eye", {0, 2, -10}, {0, 0, 0});
    GameObject* sun = scene->CreateGameObject("Sun");
    sun->AddComponent<Light>();
    sun->GetTransform().LookAt({0.3f, -1, 1});
    auto lit = Material::Create("Test/Lit");
    lit->SetColor("_Color", {1, 1, 1, 1});
    auto floor = Material::Create("Test/Lit");
    floor->SetColor("_Color", {0.5f, 0.5f, 0.5f, 1});
    floor->renderQueue = 1000;
    MeshRenderer* left = MakeBox("Left", {-2, 0, 0}, lit);
    MeshRenderer* right = MakeBox("Right", {2, 0, 1}, lit);
    MeshRenderer* ground = MakeBox("Ground", {0, -1, 0}, floor);
    ground->GetTransform()->SetLocalScale({8, 0.1f, 8});
    Frame();

    MeshRenderer* added = nullptr;
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        {"a box moved", [&] { left->GetTransform()->SetPosition({-2.5f, 0.5f, 0}); }},
        {"a box hidden", [&] { left->GetGameObject()->SetActive(false); }},
        {"the box shown again", [&] { left->GetGameObject()->SetActive(true); }},
        {"a renderer disabled", [&] { right->SetEnabled(false); }},
        {"the renderer enabled again", [&] { right->SetEnabled(true); }},
        {"a box added", [&] { added = MakeBox("Added", {0, 0, -2}, lit); }},
        {"the box destroyed", [&] { GameObject::DestroyImmediate(added->GetGameObject()); }},
        {"a shared colour changed", [&] { lit->SetColor("_Color", {1, 0.5f, 0.25f, 1}); }},
        {"a property block set", [&] {
             MaterialProperties block;
             block.Set("_Color", Color{0, 1, 0, 1});
             right->SetPropertyBlock(block);
         }},
        {"a queue changed", [&] { floor->renderQueue = 3500; }},
        {"a mesh's vertices changed", [&] {
             auto mesh = right->GetGameObject()->GetComponent<MeshFilter>()->SharedMesh();
             std::vector<glm::vec3> vertices = mesh->Vertices();
             for (glm::vec3& vertex : vertices) vertex *= 1.5f;
             mesh->SetVertices(std::move(vertices));
         }},
        {"an object renamed", [&] { right->GetGameObject()->SetName("Renamed"); }},
        {"a material renamed", [&] { lit->name = "Chalk"; }},
        {"the camera moved", [&] { camera->GetTransform()->SetPosition({1, 3, -9}); }},
        {"the light turned", [&] { sun->GetTransform().LookAt({-0.5f, -1, 0.5f}); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const DrawList before = app->Render().LastFrame();
        change.apply();
        const DrawList& now = Frame();
        EXPECT_NE(ViewDifference(before, now), "");
        FramePipeline reference(app->Render().Content().Shaders());
        DrawList expected;
        reference.Build(expected);
        EXPECT_EQ(ViewDifference(expected, now), "");
    }
    // Nothing changes: the view is the one built before, as it stands.
    const std::uint64_t build = app->Render().LastFrame().views.at(0).build;
    const DrawList before = app->Render().LastFrame();
    const DrawList& now = Frame();
    EXPECT_NE(build, 0u);
    EXPECT_EQ(now.views.at(0).build, build);
    EXPECT_EQ(ViewDifference(before, now), "");
}

} // namespace RenderTests
