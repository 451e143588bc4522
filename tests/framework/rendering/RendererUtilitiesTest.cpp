/*
 * Exercises a material switcher, a mesh combiner, a pose constraint and a point-in-mesh test on
 * real scene objects. Each case builds its own objects in a scene owned by the fixture's
 * application, then compares what the helpers leave on renderers, filters and transforms. The
 * combiner and the constraint do their work within app.Tick(), so their results are read after a
 * tick, while the switcher and the point test answer at once. Raw object pointers belong to the
 * scene and must not be used once their object has been destroyed.
 */
#include "platform/scene/SceneTestSupport.h"

#include "framework/rendering/MayaParentConstraint.h"
#include "framework/rendering/MeshCombiner.h"
#include "framework/rendering/MeshExtension.h"
#include "framework/rendering/RendererMaterialSwitcher.h"
#include "platform/core/Application.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Brasswick::Rendering {
namespace {

using Engine::GameObject;
using Engine::Material;
using MaterialList = std::vector<std::shared_ptr<Material>>;

// Moves and turns its object in the ordinary update.
class Mover : public Engine::Component {
protected:
    void Update() override
    {
        // One tick adds 1 to x and 10 degrees to the yaw, so after three ticks an object that
        // began at the origin stands at (3, 0, 0) with a yaw of 30. A follower that copies one
        // tick late would differ in both.
        GetTransform()->SetPosition(GetTransform()->Position() + glm::vec3(1, 0, 0));
        GetTransform()->SetEulerAngles(GetTransform()->EulerAngles() + glm::vec3(0, 10, 0));
    }
};

std::shared_ptr<Engine::Mesh> Triangle()
{
    // A new mesh is made on every call, so the sources in a test share no mesh. Its corners lie on
    // different axes, so a lost rotation or a changed vertex order shows in the comparison.
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    mesh->SetTriangles({0, 1, 2}, 0);
    return mesh;
}

class RendererUtilitiesTest : public ::testing::Test {
protected:
    Engine::MeshRenderer* AddRenderer(GameObject* object, MaterialList materials)
    {
        auto* renderer = object->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterials(std::move(materials));
        return renderer;
    }

    // The application must be declared before the scene: members are initialised in declaration
    // order, and the scene pointer is obtained from the application.
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("Utilities");
};

TEST_F(RendererUtilitiesTest, SwitcherPutsOneMaterialOnTheModelAndRestoresTheCache)
{
    const auto stone = Material::Create("Lit"), moss = Material::Create("Lit"), cloth = Material::Create("Lit");
    const auto ghost = Material::Create("Unlit"), later = Material::Create("Lit");
    GameObject* statue = scene->CreateGameObject("Statue");
    Engine::MeshRenderer* body = AddRenderer(statue, {stone, moss});
    GameObject* cape = statue->CreateChild("Cape");
    // Switched off before the switcher sees the statue, so the search for renderers has to include
    // inactive children.
    cape->SetActive(false);
    Engine::MeshRenderer* capeRenderer = AddRenderer(cape, {cloth});
    RendererMaterialSwitcher switcher;
    switcher.Initialize(statue);
    EXPECT_EQ(switcher.GetObject(), statue);

    switcher.SetMaterial(ghost);
    EXPECT_EQ(body->SharedMaterials(), (MaterialList{ghost, ghost})) << "every slot, the length kept";
    EXPECT_EQ(capeRenderer->SharedMaterials(), MaterialList{ghost}) << "inactive renderers too";
    // A change made while the ghost material is on, and with one slot instead of two. The restore
    // below must bring back both the materials and the old length of the list.
    body->SetSharedMaterials({later});
    // Null is the request to restore: it does not put an empty material in the slots.
    switcher.SetMaterial(nullptr);
    EXPECT_EQ(body->SharedMaterials(), (MaterialList{stone, moss})) << "the last Cache, not the later change";
    EXPECT_EQ(capeRenderer->SharedMaterials(), MaterialList{cloth});

    body->SetSharedMaterials({later});
    // Caching again replaces the stored lists, so the restore that follows yields the single later
    // material and no longer stone and moss.
    switcher.Cache();
    switcher.SetMaterial(ghost);
    switcher.SetDefault();
    EXPECT_EQ(body->SharedMaterials(), MaterialList{later});

    // Materials() gives the renderer a copy of its own, distinct from later. Were it the shared
    // one, the local variable would keep it alive and the expiry check at the end would fail.
    std::weak_ptr<Material> copy = body->Materials()[0];
    switcher.Cache();  // now the cache holds the renderer's own copy
    GameObject::DestroyImmediate(cape);  // a dead renderer is skipped from here on
    switcher.SetMaterial(ghost);
    // The weak pointer can expire just when both the renderer and the switcher's cache have let go
    // of the copy. Putting the cached list back here would keep the copy alive, so the renderer
    // ends with an empty list.
    switcher.OnDestroy();
    EXPECT_TRUE(body->SharedMaterials().empty());
    EXPECT_TRUE(copy.expired()) << "the copies are freed";
}

TEST_F(RendererUtilitiesTest, SwitcherCleansOnlyAnInactiveObject)
{
    GameObject* statue = scene->CreateGameObject("Statue");
    RendererMaterialSwitcher switcher;
    switcher.Initialize(statue);
    EXPECT_FALSE(switcher.CleanObjects());
    EXPECT_FALSE(statue->IsDestroyPending());
    statue->SetActive(false);
    EXPECT_TRUE(switcher.CleanObjects());
    // The cleaning marks the object for destruction, and the tick carries it out. From here statue
    // dangles, and the switcher must report null for it.
    app.Tick();
    EXPECT_EQ(switcher.GetObject(), nullptr);
    EXPECT_FALSE(switcher.CleanObjects()) << "nothing left to clean";
}

TEST_F(RendererUtilitiesTest, CombinerMergesTheMeshesInWorldSpace)
{
    GameObject* rocks = scene->CreateGameObject("Rocks");
    rocks->GetTransform().SetPosition({10, 0, 0});
    rocks->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Triangle());
    GameObject* left = rocks->CreateChild("Left");
    left->GetTransform().SetLocalPosition({1, 0, 0});
    left->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Triangle());
    GameObject* right = rocks->CreateChild("Right");
    right->GetTransform().SetLocalPosition({0, 0, 2});
    right->GetTransform().SetLocalEulerAngles({0, 90, 0});
    right->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Triangle());
    GameObject* empty = rocks->CreateChild("Empty");
    empty->AddComponent<Engine::MeshFilter>();
    // The renderer is expected before any tick has run, so adding the combiner is enough to create
    // it.
    auto* combiner = rocks->AddComponent<MeshCombiner>();
    ASSERT_NE(rocks->GetComponent<Engine::MeshRenderer>(), nullptr) << "a renderer is added when missing";

    std::vector<glm::vec3> expected;
    const auto triangle = Triangle();
    // The order of the sources is part of the check: the object's own three vertices come first,
    // then those of Left, then those of Right. For example Rocks gives (10, 0, 0), (10, 0, 1),
    // (11, 0, 0), and Left the same moved by 1 in x.
    for (GameObject* source : {rocks, left, right}) {
        for (const glm::vec3& v : triangle->Vertices()) expected.push_back(source->GetTransform().TransformPoint(v));
    }
    app.Tick();

    const auto& merged = combiner->meshFilter->SharedMesh();
    ASSERT_NE(merged, nullptr);
    ASSERT_EQ(merged->VertexCount(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Compared with a tolerance because the 90 degree turn of Right goes through
        // floating-point trigonometry.
        EXPECT_LT(glm::length(merged->Vertices()[i] - expected[i]), 1e-5f) << "vertex " << i;
    }
    // Three sources of one triangle each end up in a single submesh.
    EXPECT_EQ(merged->SubMeshCount(), 1);
    EXPECT_EQ(merged->TriangleCount(), 3u);
    EXPECT_TRUE(rocks->ActiveSelf()) << "its own object is active again";
    EXPECT_FALSE(left->ActiveSelf());
    EXPECT_FALSE(right->ActiveSelf());
    EXPECT_TRUE(empty->ActiveSelf()) << "a filter without a mesh is skipped";
}

TEST_F(RendererUtilitiesTest, ConstraintCopiesThePoseAfterTheOrdinaryUpdates)
{
    // Made first, so its ordinary update would come before the parent moves.
    GameObject* follower = scene->CreateGameObject("Sword");
    auto* constraint = follower->AddComponent<MayaParentConstraint>();
    GameObject* hand = scene->CreateGameObject("Hand");
    hand->AddComponent<Mover>();
    constraint->parent = hand;
    for (int frame = 0; frame < 3; ++frame) {
        app.Tick();
        // After the first tick the hand is at x = 1. A copy made in the follower's ordinary update
        // would still read x = 0, since the follower was created first.
        EXPECT_EQ(follower->GetTransform().Position(), hand->GetTransform().Position()) << "frame " << frame;
        EXPECT_LT(glm::length(follower->GetTransform().EulerAngles() - hand->GetTransform().EulerAngles()), 1e-3f);
    }
    const glm::vec3 kept = follower->GetTransform().Position();
    // The constraint's parent is not cleared by hand. The next tick has to notice that the object
    // is gone and leave the follower at (3, 0, 0).
    GameObject::DestroyImmediate(hand);
    app.Tick();
    EXPECT_EQ(follower->GetTransform().Position(), kept) << "no parent, no move";
}

TEST_F(RendererUtilitiesTest, PointIsWithinTheMeshsTrianglesInWorldSpace)
{
    // A 2 x 2 square on the ground, as two triangles, placed at x = 10.
    Engine::Mesh square;
    square.SetVertices({{0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {2, 0, 0}});
    square.SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    GameObject* floor = scene->CreateGameObject("Floor");
    floor->GetTransform().SetPosition({10, 0, 0});
    const Engine::Transform& container = floor->GetTransform();
    struct Case {
        glm::vec3 point;
        bool within;
    };
    // Points are given in world space, so the container's offset of 10 is taken off first: (11.5,
    // 0, 0.5) becomes (1.5, 0, 0.5), where x is greater than z, which puts it in the triangle 0,
    // 2, 3. The point (1, 0, 1) becomes (-9, 0, 1) and falls outside.
    const Case cases[] = {
        {{11, 0, 1}, true},
        {{11.5f, 0, 0.5f}, true},  // in the second triangle only
        {{10, 0, 0}, true},        // on a corner
        {{11, 5, 1}, true},        // above: the test is against the triangles' prisms
        {{1, 0, 1}, false},        // the local position, not the world one
        {{13, 0, 1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MeshExtension::PointIsWithin(square, container, c.point), c.within)
            << c.point.x << ", " << c.point.y << ", " << c.point.z;
    }

    square.SetVertices({{0, 0, 0}, {0, 0, 2}});  // the triangles now name missing vertices
    // The same point was inside in the first case. Indices 2 and 3 now lie past the two vertices
    // left, and the answer must be false, without a read beyond the list.
    EXPECT_FALSE(MeshExtension::PointIsWithin(square, container, {11, 0, 1}));
}

} // namespace
} // namespace Brasswick::Rendering
