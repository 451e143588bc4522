/*
 * Builds small scenes in a running Application and checks the occluder effect from two sides: the
 * entry sets the effect holds, and the views and commands recorded for the last frame. The fixture
 * supplies a camera, Piece adds objects to draw, and AddEffect attaches the effect and ticks once
 * so that it has started. Occluder and OccludedObject components then feed their renderers into
 * the effect's two sets, which turn up as draws in two side cameras. Set contents can be read
 * straight after a change, whereas draws are read only after a further tick has recorded a frame.
 */
#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include "framework/FrameworkTypes.h"
#include "framework/rendering/occluders/OccludedObject.h"
#include "framework/rendering/occluders/Occluder.h"
#include "framework/rendering/occluders/OccluderEffect.h"
#include "platform/core/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace Brasswick::Rendering {
namespace {

using namespace Engine;

// A mesh of `subMeshes` small triangles side by side, one per sub-mesh.
std::shared_ptr<Mesh> Triangles(int subMeshes)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Pieces";
    std::vector<glm::vec3> vertices;
    for (int i = 0; i < subMeshes; ++i) {
        // A triangle is 0.3 wide and the step is 0.4, so neighbours never touch: for i = 2 the
        // triangle runs from x = 0.8 to 1.1.
        const float x = static_cast<float>(i) * 0.4f;
        vertices.insert(vertices.end(), {{x, 0, 0}, {x + 0.1f, 0.3f, 0}, {x + 0.3f, 0, 0}});
    }
    mesh->SetVertices(vertices);
    mesh->SetSubMeshCount(subMeshes);
    for (int i = 0; i < subMeshes; ++i) {
        // Triangles share no vertices, so sub-mesh i owns three consecutive indices starting at i
        // * 3; sub-mesh 2 uses 6, 7 and 8.
        const auto b = static_cast<std::uint32_t>(i * 3);
        mesh->SetTriangles({b, b + 1, b + 2}, i);
    }
    // Bounds are derived from the vertices, so this has to follow SetVertices.
    mesh->RecalculateBounds();
    return mesh;
}

// Shared scene for the effect tests: one main camera and no effect yet, so that a test decides
// whether its components start before or after the effect.
class OccluderEffectTest : public ::testing::Test {
protected:
    OccluderEffectTest()
    {
        // The framework's component types are registered before the scene is filled.
        FrameworkTypes::RegisterComponents(app.Components());
        scene = app.Scenes().CreateScene("Occlusion");
        GameObject* object = scene->CreateGameObject("Main Camera");
        // With its default rotation the camera looks along +z, so pieces left at the origin are 10
        // units in front of it.
        object->GetTransform().SetPosition({0, 0, -10});
        camera = object->AddComponent<Camera>();
        camera->isMain = true;
    }

    // An object in front of the camera drawing a mesh of `subMeshes` parts.
    GameObject* Piece(const std::string& name, GameObject* parent = nullptr, int subMeshes = 1)
    {
        GameObject* object = parent ? parent->CreateChild(name) : scene->CreateGameObject(name);
        // A fresh mesh is made on each call, so pieces can differ in sub-mesh count without
        // affecting one another.
        object->AddComponent<MeshFilter>()->SetSharedMesh(Triangles(subMeshes));
        object->AddComponent<MeshRenderer>();
        return object;
    }

    // Puts the effect on the main camera's object. The tick lets it start, so its cameras,
    // textures and buffers can be read from the returned pointer at once.
    OccluderEffect* AddEffect()
    {
        auto* effect = camera->GetGameObject()->AddComponent<OccluderEffect>();
        app.Tick();
        return effect;
    }

    // Finds a camera's view in the last recorded frame, or null if it has none. The pointer leads
    // into that frame's draw list, so use it before ticking again. Cameras are matched by bare
    // name, even the side cameras that are children of the main one, while objectPath in DrawsOf
    // includes the scene name.
    const DrawList::View* View(const std::string& cameraName)
    {
        for (const DrawList::View& view : app.Render().LastFrame().views) {
            if (view.cameraPath == cameraName) return &view;
        }
        return nullptr;
    }

    // Draws of `object` in the side camera's view, with the material they used.
    int DrawsOf(const std::string& cameraName, const std::string& objectPath, const std::string& material)
    {
        const DrawList::View* view = View(cameraName);
        // Returning -1 keeps a missing view apart from a view without matching draws; otherwise a
        // test expecting 0 would pass when the side camera had not rendered at all.
        if (!view) return -1;
        // Items are counted per sub-mesh, so one object with three sub-meshes gives 3. A draw with
        // another material does not count.
        return static_cast<int>(std::count_if(view->items.begin(), view->items.end(), [&](const DrawList::Item& item) {
            return item.objectPath == objectPath && item.material == material;
        }));
    }

    // Counts entries by renderer identity. Expecting exactly 1 therefore catches both a missing
    // entry and a renderer that was registered twice.
    static int Count(const std::vector<OccludeRenderable>& set, const Renderer* renderer)
    {
        return static_cast<int>(std::count_if(set.begin(), set.end(),
                                              [&](const OccludeRenderable& e) { return e.GetRenderer() == renderer; }));
    }

    Application app{SceneTests::ContentDir()};
    Scene* scene = nullptr;
    Camera* camera = nullptr;
};

TEST_F(OccluderEffectTest, StartMakesTwoSideCamerasDrawingTheirCommandBuffersIntoMultisampledImages)
{
    OccluderEffect* effect = AddEffect();
    ASSERT_NE(effect->bufferMaterial, nullptr);
    EXPECT_TRUE(camera->depthNormals);
    EXPECT_EQ(camera->postRenderCopy, effect->bufferMaterial);

    // Pairs the parts that belong to one side camera, so that both sides go through identical
    // checks.
    struct Side {
        const char* name;
        Camera* camera;
        std::shared_ptr<RenderTexture> image;
        std::shared_ptr<CommandBuffer> buffer;
    };
    const Side sides[] = {
        {"Occluder Camera", effect->occluderCamera.Get(), effect->occluderTexture, effect->occluderBuffer},
        {"Occluded Object Camera", effect->occludedObjectCamera.Get(), effect->occludedObjectTexture,
         effect->occludedObjectBuffer},
    };
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        ASSERT_NE(side.camera, nullptr);
        EXPECT_EQ(side.camera->GetGameObject()->Name(), side.name);
        // As a child of the main camera with the same field of view and pixel size, the side
        // camera produces an image that lines up with the main picture.
        EXPECT_EQ(side.camera->GetGameObject()->Parent(), camera->GetGameObject());
        EXPECT_TRUE(side.camera->Enabled());
        // An empty culling mask keeps scene objects out of the camera's own rendering; what
        // appears in its image comes from the command buffer.
        EXPECT_EQ(side.camera->cullingMask, 0);
        // Pixels that no draw touches stay at zero in all four channels, alpha included.
        EXPECT_EQ(side.camera->backgroundColor, (Color{0, 0, 0, 0}));
        EXPECT_EQ(side.camera->rect, glm::vec4(0, 0, 1, 1));
        EXPECT_TRUE(side.camera->allowMsaa);
        EXPECT_TRUE(side.camera->forwardRendering);
        EXPECT_EQ(side.camera->fieldOfView, camera->fieldOfView);
        // Only the original camera may count as the main one, or a lookup of the main camera could
        // find a side camera.
        EXPECT_FALSE(side.camera->isMain);
        ASSERT_NE(side.image, nullptr);
        EXPECT_EQ(side.camera->targetTexture, side.image);
        EXPECT_EQ(side.image->antiAliasing, 8);
        EXPECT_EQ(side.image->GetFormat(), RenderTexture::Format::ARGBHalf);
        EXPECT_EQ(side.image->DepthBits(), 0);
        EXPECT_TRUE(side.image->sRGB);
        EXPECT_EQ(side.image->Width(), camera->PixelWidth());
        EXPECT_EQ(side.image->Height(), camera->PixelHeight());
        // The size is asserted first because the next lines index element 0.
        ASSERT_EQ(side.camera->CommandBuffers().size(), 1u);
        EXPECT_EQ(side.camera->CommandBuffers()[0].buffer, side.buffer);
        EXPECT_EQ(side.camera->CommandBuffers()[0].when, CameraEvent::BeforeImageEffects);
        EXPECT_EQ(side.buffer->name, "Occluder Effect");
    }

    // AddEffect's tick created the side cameras; this one records a frame that began with both in
    // place.
    app.Tick();
    for (const char* name : {"Occluder Camera", "Occluded Object Camera"}) {
        const DrawList::View* view = View(name);
        ASSERT_NE(view, nullptr) << name;
        EXPECT_EQ(view->commandLists, std::vector<std::string>{"Occluder Effect"});
        EXPECT_EQ(view->targetSamples, 8);
        // Nothing is registered in this scene, so only the two set-up commands are required. Their
        // order matters: a clear acts on the current target, so the target must be set before it.
        ASSERT_GE(view->commands.size(), 2u);
        EXPECT_EQ(view->commands[0].type, "SetRenderTarget");
        EXPECT_EQ(view->commands[1].type, "ClearRenderTarget");
    }
    EXPECT_EQ(View("Main Camera")->postRenderCopy, "Brasswick.OccludedObjects.Buffer");
    // The copy material reads both side images, which is how they reach the main camera's picture
    // after it has rendered.
    EXPECT_EQ(effect->bufferMaterial->GetTexture("_OccluderRender"), effect->occluderTexture);
    EXPECT_EQ(effect->bufferMaterial->GetTexture("_OccludedObjectRender"), effect->occludedObjectTexture);
}

// The two components collect child renderers by different rules, so both parents get the same pair
// of children: one active, one inactive.
TEST_F(OccluderEffectTest, OccludersTakeActiveRenderersAndOccludedObjectsInactiveOnesToo)
{
    OccluderEffect* effect = AddEffect();
    GameObject* wall = scene->CreateGameObject("Wall");
    Renderer* wallOn = Piece("On", wall)->GetComponent<Renderer>();
    GameObject* wallOff = Piece("Off", wall);
    // The child is switched off before the component is added and started, so it is already
    // inactive when renderers are collected.
    wallOff->SetActive(false);
    GameObject* unit = scene->CreateGameObject("Unit");
    Renderer* unitOn = Piece("On", unit)->GetComponent<Renderer>();
    GameObject* unitOff = Piece("Off", unit);
    unitOff->SetActive(false);
    auto* occluder = wall->AddComponent<Occluder>();
    auto* occluded = unit->AddComponent<OccludedObject>();
    app.Tick();

    ASSERT_EQ(occluder->occludeRenderables.size(), 1u);
    EXPECT_EQ(occluder->occludeRenderables[0].GetRenderer(), wallOn);
    EXPECT_EQ(occluder->occludeRenderables[0].GetOccluder(), occluder);
    // An entry names its owner through one of two getters; the other one returns null.
    EXPECT_EQ(occluder->occludeRenderables[0].GetOccludedObject(), nullptr);
    ASSERT_EQ(occluded->occludeRenderables.size(), 2u);
    EXPECT_EQ(occluded->renderers.size(), 2u);
    // The inactive child was created second and its entry also comes second.
    EXPECT_EQ(occluded->occludeRenderables[1].GetRenderer(), unitOff->GetComponent<Renderer>());
    EXPECT_EQ(occluded->occludeRenderables[0].GetOccludedObject(), occluded);

    EXPECT_EQ(effect->occluders.size(), 1u);
    EXPECT_EQ(Count(effect->occluders, wallOn), 1);
    EXPECT_EQ(effect->occludedObjects.size(), 2u);
    EXPECT_EQ(Count(effect->occludedObjects, unitOn), 1);

    // Registering again changes nothing; removing takes the entries out of both sets.
    OccluderEffect::Add(&occluder->occludeRenderables);
    // Null is accepted by both calls and leaves the sets as they were.
    OccluderEffect::Add(nullptr);
    OccluderEffect::Remove(nullptr);
    EXPECT_EQ(effect->occluders.size(), 1u);
    // Disabling and enabling change the set immediately, with no tick in between.
    occluder->SetEnabled(false);
    EXPECT_TRUE(effect->occluders.empty());
    occluder->SetEnabled(true);
    EXPECT_EQ(effect->occluders.size(), 1u);
    // Destroying the component withdraws its entries just as disabling does, including the one for
    // the inactive child.
    GameObject::DestroyImmediate(occluded);
    EXPECT_TRUE(effect->occludedObjects.empty());
}

TEST_F(OccluderEffectTest, EachSubMeshIsDrawnIntoItsListWithTheReplacementMaterial)
{
    // The effect goes in first, since components that start before it do not join by themselves.
    AddEffect();
    GameObject* wall = Piece("Wall", nullptr, 3);
    wall->AddComponent<Occluder>();
    GameObject* unit = Piece("Unit", nullptr, 1);
    unit->AddComponent<OccludedObject>();
    app.Tick();
    // The draws are read from a second frame, one that began with both components already started.
    app.Tick();

    EXPECT_EQ(DrawsOf("Occluder Camera", "Occlusion/Wall", "Brasswick.OccludedObjects.Occluder"), 3);
    // A result of 0 rather than -1 also shows that the view exists and merely lacks the unit.
    EXPECT_EQ(DrawsOf("Occluder Camera", "Occlusion/Unit", "Brasswick.OccludedObjects.Occluder"), 0);
    EXPECT_EQ(DrawsOf("Occluded Object Camera", "Occlusion/Unit", "Brasswick.OccludedObjects.OccludedObject"), 1);
    const DrawList::View* view = View("Occluder Camera");
    // Counts commands instead of items: three sub-meshes must give three DrawRenderer commands,
    // one for each.
    const auto draws = std::count_if(view->commands.begin(), view->commands.end(),
                                     [](const auto& c) { return c.type == "DrawRenderer"; });
    EXPECT_EQ(draws, 3);
    // The side cameras draw nothing of their own: the wall's own material is not in their views.
    EXPECT_EQ(view->items.size(), 3u);
}

TEST_F(OccluderEffectTest, LeavingEveryCameraWithdrawsAllEntriesUntilVisibleAgain)
{
    OccluderEffect* effect = AddEffect();
    GameObject* wall = Piece("Wall");
    // The wall has a renderer of its own and the child adds another, hence the two entries
    // expected below.
    Piece("Part", wall);
    wall->AddComponent<Occluder>();
    app.Tick();
    app.Tick();
    ASSERT_EQ(effect->occluders.size(), 2u);

    // The camera stands at z = -10 facing +z, so z = -30 is 20 units behind it. The child moves
    // along with its parent.
    wall->GetTransform().SetPosition({0, 0, -30});  // behind the camera
    app.Tick();
    EXPECT_TRUE(effect->occluders.empty());
    // The tick above emptied the set; this one records a frame drawn from the emptied set.
    app.Tick();
    EXPECT_EQ(DrawsOf("Occluder Camera", "Occlusion/Wall/Part", "Brasswick.OccludedObjects.Occluder"), 0);

    wall->GetTransform().SetPosition({0, 0, 0});
    app.Tick();
    EXPECT_EQ(effect->occluders.size(), 2u);
    app.Tick();
    EXPECT_EQ(DrawsOf("Occluder Camera", "Occlusion/Wall/Part", "Brasswick.OccludedObjects.Occluder"), 1);
}

// Starting without an effect present leaves a component unregistered, and adding the effect later
// does not search for it. Three objects separate the two ways of joining from the case where
// nothing happens.
TEST_F(OccluderEffectTest, ComponentsStartedBeforeTheEffectJoinOnlyAtTheirNextEnableOrVisibility)
{
    GameObject* reEnabled = Piece("ReEnabled");
    auto* first = reEnabled->AddComponent<Occluder>();
    GameObject* reShown = Piece("ReShown");
    reShown->AddComponent<OccludedObject>();
    GameObject* untouched = Piece("Untouched");
    untouched->AddComponent<Occluder>();
    // These ticks start the components and show them to the camera while there is no effect to
    // join.
    app.Tick();
    app.Tick();

    OccluderEffect* effect = AddEffect();
    app.Tick();
    EXPECT_TRUE(effect->occluders.empty());
    EXPECT_TRUE(effect->occludedObjects.empty());

    first->SetEnabled(false);
    first->SetEnabled(true);
    // Visibility has to change twice: the first tick sees the object gone, the second sees it
    // return, and the return is what registers it.
    reShown->GetTransform().SetPosition({0, 0, -30});
    app.Tick();
    reShown->GetTransform().SetPosition({0, 0, 0});
    app.Tick();
    EXPECT_EQ(Count(effect->occluders, reEnabled->GetComponent<Renderer>()), 1);
    EXPECT_EQ(Count(effect->occludedObjects, reShown->GetComponent<Renderer>()), 1);
    // This object was in view throughout and never toggled, so it stays out and shows that the
    // other two joined through their own change.
    EXPECT_EQ(Count(effect->occluders, untouched->GetComponent<Renderer>()), 0);
}

// Covers the two kinds of entry that cannot be drawn: a renderer with no mesh filter beside it,
// and one destroyed after it was collected.
TEST_F(OccluderEffectTest, RenderersWithoutAMeshAndDeadRenderersDrawNothing)
{
    AddEffect();
    GameObject* wall = scene->CreateGameObject("Wall");
    wall->CreateChild("Bare")->AddComponent<MeshRenderer>();
    GameObject* doomed = Piece("Doomed", wall);
    auto* occluder = wall->AddComponent<Occluder>();
    app.Tick();
    // Both renderers are collected, even the one without a mesh, so the skipping has to happen
    // when drawing.
    ASSERT_EQ(occluder->occludeRenderables.size(), 2u);
    // Only the renderer component goes; its object and the occluder stay, which leaves an entry
    // pointing at a dead renderer.
    GameObject::DestroyImmediate(doomed->GetComponent<MeshRenderer>());
    app.Tick();
    app.Tick();

    const DrawList::View* view = View("Occluder Camera");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->items.empty());
    EXPECT_EQ(std::count_if(view->commands.begin(), view->commands.end(),
                            [](const auto& c) { return c.type == "DrawRenderer"; }),
              0);
}

// Does without the fixture because it needs a content folder of its own with an incomplete shader
// list.
TEST(OccluderEffectShaders, AMissingShaderIsLoggedOnceAndLeavesTheEffectInert)
{
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "shaders");
    // Of the shaders the effect needs, only the occluder one is listed, so the Buffer and
    // OccludedObject shaders cannot be found.
    WriteText(folder.Path() / "shaders" / "shaders.json",
              R"({ "shaders": { "Brasswick.OccludedObjects.Occluder": { "mode": "unlit" } } })");
    LogCapture log;
    Application app{folder.Path()};
    FrameworkTypes::RegisterComponents(app.Components());
    Scene* scene = app.Scenes().CreateScene("Occlusion");
    GameObject* object = scene->CreateGameObject("Main Camera");
    auto* camera = object->AddComponent<Camera>();
    auto* effect = object->AddComponent<OccluderEffect>();
    GameObject* wall = scene->CreateGameObject("Wall");
    wall->AddComponent<Occluder>();
    app.Tick();
    // The second tick gives a repeated error the chance to appear, which the counts of 1 below
    // would catch.
    app.Tick();

    EXPECT_EQ(log.Count(LogType::Error, {"Brasswick.OccludedObjects.Buffer"}), 1);
    EXPECT_EQ(log.Count(LogType::Error, {"Brasswick.OccludedObjects.OccludedObject"}), 1);
    EXPECT_EQ(effect->occluderCamera.Get(), nullptr);
    EXPECT_EQ(effect->bufferMaterial, nullptr);
    EXPECT_EQ(camera->postRenderCopy, nullptr);
    // Side cameras would be children of this object, so a count of 0 shows that none was left half
    // made.
    EXPECT_EQ(object->ChildCount(), 0u);
}

} // namespace
} // namespace Brasswick::Rendering
