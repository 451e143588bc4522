#include "platform/scene/SceneTestSupport.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "grid/ShapeCircle.h"
#include "grid/ShapeCone.h"
#include "grid/ShapeDataCircle.h"
#include "grid/ShapeDataCone.h"
#include "grid/ShapeDataGrid.h"
#include "grid/ShapeRendererCircle.h"
#include "grid/ShapeRendererCone.h"
#include "grid/ShapeRendererGrid.h"
#include "platform/core/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ShapeRendererTests {
namespace {

using namespace Cindral::Shapes;
using Brasswick::Engine::Color;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Material;
using Brasswick::Engine::Mesh;

class ShapeRendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<Brasswick::Engine::Application>(SceneTests::ContentDir());
        ASSERT_TRUE(GameContent::RegisterComponents(app->Components()));
        scene = app->Scenes().CreateScene("Floor");
        app->Scenes().SetActiveScene(scene);
    }

    // An object with a mesh holder, a drawer of the given material and a renderer of kind R,
    // set up by `prepare` before it wakes.
    template <class R, class Prepare>
    R* Build(const std::string& name, std::shared_ptr<Material> drawerMaterial, Prepare prepare)
    {
        GameObject* object = scene->CreateGameObject(name);
        object->SetActive(false);
        object->AddComponent<Brasswick::Engine::MeshFilter>();
        object->AddComponent<Brasswick::Engine::MeshRenderer>()->SetSharedMaterial(std::move(drawerMaterial));
        R* renderer = object->AddComponent<R>();
        prepare(*renderer);
        object->SetActive(true);
        return renderer;
    }

    static std::shared_ptr<Mesh> MeshOf(const IShapeRenderer& renderer) { return renderer.GetMeshFilter()->SharedMesh(); }

    LogCapture log;
    std::unique_ptr<Brasswick::Engine::Application> app;
    Brasswick::Engine::Scene* scene = nullptr;
};

// A template with auto-creation, seen from above by a camera.
// Instantiate the disc template and draw one frame.
// The mesh holds the disc of the template's values and the drawn item carries the tint.
TEST_F(ShapeRendererTest, TemplateWithAutoCreationDrawsItsOwnValuesTinted)
{
    GameObject* eye = scene->CreateGameObject("Eye");
    eye->GetTransform().SetPosition({0, 10, 0});
    eye->GetTransform().LookAt({0, 0, 0.01f});
    eye->AddComponent<Brasswick::Engine::Camera>()->isMain = true;
    GameObject* area = app->Scenes().Instantiate("Shapes/AreaCircle");
    ASSERT_NE(area, nullptr);
    auto* renderer = area->GetComponent<ShapeRendererCircle>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->GetShape(), nullptr);
    EXPECT_FLOAT_EQ(renderer->GetShape()->Range(), 2.0f);

    const std::shared_ptr<Mesh> mesh = MeshOf(*renderer);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->VertexCount(), 12u);
    EXPECT_EQ(mesh->TriangleCount(), 10u);
    EXPECT_EQ(renderer->GetMeshRenderer()->SharedMaterial()->GetColor("_Color"), (Color{0.2f, 0.8f, 1.0f, 0.5f}));

    app->Tick();
    const Brasswick::Engine::DrawList::Item* drawn = app->Render().LastFrame().FindItem("Floor/AreaCircle");
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->triangles, 10);
    EXPECT_FLOAT_EQ(drawn->color.g, 0.8f);
}

// A renderer's own material replaces the drawer's only when set, and either way the drawer's
// material is tinted; without a shape the mesh stays empty.
TEST_F(ShapeRendererTest, MaterialReplacesTheDrawersOnlyWhenSetAndNoShapeMeansAnEmptyMesh)
{
    const auto stone = Material::Create("Cindral/Unlit");
    stone->name = "Stone";
    const auto glow = Material::Create("Cindral/Unlit");
    glow->name = "Glow";
    const Color tint{0.5f, 0.25f, 1.0f, 1.0f};

    auto* kept = Build<ShapeRendererGrid>("Kept", stone, [&](ShapeRendererGrid& r) { r.color = tint; });
    EXPECT_EQ(kept->GetMeshRenderer()->SharedMaterial()->name, "Stone");
    EXPECT_EQ(kept->GetMeshRenderer()->SharedMaterial()->GetColor("_Color"), tint);
    EXPECT_EQ(kept->GetShape(), nullptr);
    EXPECT_EQ(MeshOf(*kept)->VertexCount(), 0u);
    // The tint went to the drawer's own copy, not to the shared material.
    EXPECT_NE(stone->GetColor("_Color"), tint);

    auto* replaced = Build<ShapeRendererGrid>("Replaced", stone, [&](ShapeRendererGrid& r) {
        r.material = glow;
        r.color = tint;
    });
    EXPECT_EQ(replaced->GetMeshRenderer()->SharedMaterial()->name, "Glow");
    EXPECT_EQ(replaced->GetMeshRenderer()->SharedMaterial()->GetColor("_Color"), tint);
}

// Following one shape at a time.
// Create a cone shape, then a second one; change both; then change the second.
// Only the second shape's changes reach the mesh, each as a whole rewrite.
TEST_F(ShapeRendererTest, CreateShapeTwiceLeavesOneSubscriptionAndSettersRewriteTheMesh)
{
    auto* renderer = Build<ShapeRendererCone>("Cone", Material::Create("Cindral/Unlit"), [](ShapeRendererCone&) {});
    renderer->CreateShape(ShapeDataCone(glm::vec3(0.0f), 4.0f, 60.0f, 0.0f));
    const std::shared_ptr<ShapeCone> first = renderer->GetShape();
    renderer->CreateShape(ShapeDataCone(glm::vec3(0.0f), 3.0f, 30.0f, 90.0f));
    const std::shared_ptr<ShapeCone> second = renderer->GetShape();
    ASSERT_NE(first, second);
    EXPECT_FALSE(first->HasListeners());

    const std::shared_ptr<Mesh> mesh = MeshOf(*renderer);
    EXPECT_EQ(mesh->VertexCount(), 4u * 31u);
    first->SetSmoothness(2);
    EXPECT_EQ(mesh->VertexCount(), 4u * 31u);

    second->SetSmoothness(2);
    const ShapeGeometry expected = second->GetGeometry();
    EXPECT_EQ(mesh->Vertices(), expected.vertices);
    EXPECT_EQ(mesh->Triangles(0), std::vector<std::uint32_t>(expected.triangles.begin(), expected.triangles.end()));
    EXPECT_EQ(mesh->Uv(0), expected.uvs);
    EXPECT_EQ(mesh->Uv(1), expected.uvs2);
    EXPECT_EQ(mesh->Normals().size(), expected.vertices.size());
    EXPECT_TRUE(mesh->Colors32().empty());
    EXPECT_NEAR(mesh->GetBounds().Max().x, 3.0f * std::cos(glm::radians(75.0f)), 1e-4f);

    // An ignored setter leaves the mesh as it was.
    mesh->SetVertices({});
    second->SetRange(-1.0f);
    EXPECT_EQ(mesh->VertexCount(), 0u);
}

// Data of another kind: the renderer says so, keeps no shape, stops following the one it had
// and clears its mesh.
TEST_F(ShapeRendererTest, DataOfAnotherKindLeavesNoShapeAndAnEmptyMesh)
{
    auto* renderer = Build<ShapeRendererCone>("Cone", Material::Create("Cindral/Unlit"), [](ShapeRendererCone& r) {
        r.autoCreateShape = true;
        r.range = 3.0f;
    });
    const std::shared_ptr<ShapeCone> former = renderer->GetShape();
    ASSERT_NE(former, nullptr);
    ASSERT_GT(MeshOf(*renderer)->VertexCount(), 0u);

    renderer->CreateShape(ShapeDataCircle(glm::vec3(0.0f), 2.0f, 8));
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"ShapeCircle", "ShapeCone"}), 1);
    EXPECT_EQ(renderer->GetShape(), nullptr);
    EXPECT_EQ(MeshOf(*renderer)->VertexCount(), 0u);
    EXPECT_FALSE(former->HasListeners());
    former->SetSmoothness(4);
    EXPECT_EQ(MeshOf(*renderer)->VertexCount(), 0u);
}

// The end of a renderer: its mesh goes with it and the shape it followed, still held
// elsewhere, no longer has it as a listener.
TEST_F(ShapeRendererTest, DestroyedRendererDropsItsMeshAndItsSubscription)
{
    auto* renderer = Build<ShapeRendererCircle>("Disc", Material::Create("Cindral/Unlit"), [](ShapeRendererCircle&) {});
    renderer->CreateShape(ShapeDataCircle(glm::vec3(0.0f), 2.0f, 8));
    const std::shared_ptr<ShapeCircle> shape = renderer->GetShape();
    const std::weak_ptr<Mesh> mesh = MeshOf(*renderer);
    Brasswick::Engine::MeshFilter* filter = renderer->GetMeshFilter();
    ASSERT_TRUE(shape->HasListeners());

    GameObject::DestroyImmediate(renderer);
    EXPECT_EQ(filter->SharedMesh(), nullptr);
    EXPECT_TRUE(mesh.expired());
    EXPECT_FALSE(shape->HasListeners());
    shape->SetSmoothness(5);
    EXPECT_EQ(filter->SharedMesh(), nullptr);
}

// The cell-set template given data by its caller, as the world HUD does.
TEST_F(ShapeRendererTest, GridTemplateFollowsTheDataItIsGiven)
{
    GameObject* area = app->Scenes().Instantiate("Shapes/AreaGrid");
    ASSERT_NE(area, nullptr);
    auto* renderer = area->GetComponent<ShapeRendererGrid>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(MeshOf(*renderer)->VertexCount(), 0u);
    const auto cells = std::make_shared<const std::vector<glm::vec3>>(std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
    const auto slopes = std::make_shared<const std::vector<glm::vec3>>(3, glm::vec3(0.0f));
    renderer->CreateShape(ShapeDataGrid(glm::vec3(0.0f), 1.0f, cells, slopes));
    EXPECT_EQ(MeshOf(*renderer)->VertexCount(), 12u);
    EXPECT_EQ(MeshOf(*renderer)->TriangleCount(), 6u);
}

} // namespace
} // namespace ShapeRendererTests
