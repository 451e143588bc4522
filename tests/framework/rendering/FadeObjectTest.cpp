/*
 * Tests the fading of mesh vertex colours, first on a single mesh, then through a container that
 * gathers the meshes below an object, and last the search by which a container finds its
 * neighbours. The base fixture owns the application and sets up the engine config and component
 * registry; fades move on as Ticks drives that application. The neighbour tests build on the same
 * fixture and share one scene pointer, which has to be set before their helpers run. Each of their
 * cases builds its own pieces, searches once, compares names in order and destroys the pieces
 * again.
 */
#include "platform/scene/SceneTestSupport.h"

#include "framework/FrameworkTypes.h"
#include "framework/rendering/EngineConfig.h"
#include "framework/rendering/FadeMeshObject.h"
#include "framework/rendering/FadeObject.h"
#include "framework/rendering/FadeObjectContainer.h"
#include "platform/core/Application.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadSceneMode.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Rendering {
namespace {

using Engine::Color32;
using Engine::GameObject;

// Differs from kWhite in colour and alpha, so a mesh that kept its own colours cannot pass for a
// faded one.
constexpr Color32 kRed{255, 0, 0, 128};
constexpr Color32 kWhite{255, 255, 255, 255};

std::shared_ptr<Engine::Mesh> RedMesh(std::size_t vertices)
{
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices(std::vector<glm::vec3>(vertices, glm::vec3(0.0f)));
    mesh->SetColors32(std::vector<Color32>(vertices, kRed));
    return mesh;
}

// The final size check matters because the loop accepts an empty list: a mesh with vertices but no
// colours fails, while one with neither passes.
bool AllColors(const Engine::Mesh& mesh, Color32 color)
{
    for (const Color32& c : mesh.Colors32()) {
        if (!(c == color)) return false;
    }
    return mesh.Colors32().size() == mesh.VertexCount();
}

class FadeObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The config is reached through static calls and would outlive the fixture, hence the
        // matching Reset in TearDown.
        EngineConfig::Initialize();
        // A fatal failure here makes gtest skip the test body, though TearDown still runs.
        ASSERT_TRUE(FrameworkTypes::RegisterComponents(app.Components()));
    }
    void TearDown() override { EngineConfig::Reset(); }

    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i) app.Tick();
    }

    // Built before SetUp and destroyed after TearDown, so objects still alive at the end of a test
    // go away once the config has been reset.
    Engine::Application app{SceneTests::ContentDir()};
};

TEST_F(FadeObjectTest, MeshTurnsWhiteAndFadesFromTheAlphaReached)
{
    auto mesh = RedMesh(4);
    FadeMeshObject fade(mesh);
    EXPECT_TRUE(AllColors(*mesh, kWhite)) << "its own colours are lost";
    EXPECT_EQ(fade.Alpha(), 255);
    EXPECT_TRUE(mesh->IsDynamic());

    // Ten ticks have to fall short of the one-second fade, so that the second fade has a part-way
    // alpha to start from.
    fade.Fade(0, 1.0f);
    Ticks(10);
    const std::uint8_t reached = fade.Alpha();
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, 255);
    EXPECT_TRUE(AllColors(*mesh, Color32{255, 255, 255, reached}));

    fade.Fade(255, 1.0f);
    Ticks(1);
    EXPECT_GE(fade.Alpha(), reached) << "the second fade starts where the first stopped";
    // Both operands are promoted to int, so the difference cannot wrap; the bound rules out a
    // large jump within one tick.
    EXPECT_LT(fade.Alpha() - reached, 40);
    Ticks(30);
    EXPECT_EQ(fade.Alpha(), 255);
    EXPECT_TRUE(AllColors(*mesh, kWhite));
}

TEST_F(FadeObjectTest, MeshWithoutVerticesIsLeftAlone)
{
    auto empty = RedMesh(0);
    FadeMeshObject fade(empty);
    FadeMeshObject none(nullptr);
    fade.Fade(0, 0.1f);
    none.Fade(0, 0.1f);
    Ticks(5);
    // The alpha runs down to its target even though there is no vertex to colour.
    EXPECT_EQ(fade.Alpha(), 0);
    EXPECT_TRUE(empty->Colors32().empty());
    EXPECT_EQ(none.GetMesh(), nullptr);
}

TEST_F(FadeObjectTest, ContainerFadesTheOwnCopiesOfItsMeshes)
{
    Engine::Scene* scene = app.Scenes().CreateScene("Props");
    GameObject* crate = scene->CreateGameObject("Crate");
    auto* fadeObject = crate->AddComponent<FadeObject>();
    auto shared = RedMesh(3);
    auto* lid = crate->CreateChild("Lid")->AddComponent<Engine::MeshFilter>();
    lid->SetSharedMesh(shared);
    GameObject* hidden = crate->CreateChild("Hidden");
    hidden->SetActive(false);
    auto* inside = hidden->AddComponent<Engine::MeshFilter>();
    inside->SetSharedMesh(RedMesh(2));
    crate->CreateChild("Empty")->AddComponent<Engine::MeshFilter>();  // no mesh: skipped
    // Added last because the expectations below read its results without a tick, so the meshes
    // must already be in place.
    auto* container = crate->AddComponent<FadeObjectContainer>();
    GameObject* other = scene->CreateGameObject("Barrel");
    auto* neighbour = other->AddComponent<FadeObject>();
    other->CreateChild("Body")->AddComponent<Engine::MeshFilter>()->SetSharedMesh(RedMesh(3));
    other->AddComponent<FadeObjectContainer>();

    ASSERT_EQ(container->FadeObjects().size(), 1u);
    EXPECT_TRUE(fadeObject->HasObjects());
    ASSERT_EQ(fadeObject->FadeMeshObjects().size(), 2u) << "inactive filters included, mesh-less ones skipped";
    EXPECT_NE(lid->SharedMesh(), shared) << "the filter's own copy is faded";
    EXPECT_TRUE(AllColors(*shared, kRed));
    EXPECT_TRUE(AllColors(*lid->SharedMesh(), kWhite));

    // Twenty ticks have to cover the half second, since the checks want the end value exactly.
    container->Hide(0.5f);
    Ticks(20);
    EXPECT_TRUE(AllColors(*lid->SharedMesh(), Color32{255, 255, 255, 0}));
    EXPECT_TRUE(AllColors(*inside->SharedMesh(), Color32{255, 255, 255, 0}));
    EXPECT_EQ(neighbour->FadeMeshObjects()[0]->Alpha(), 255) << "neighbours are not touched";
    container->Show(0.5f);
    Ticks(20);
    EXPECT_TRUE(AllColors(*lid->SharedMesh(), kWhite));

    auto* bare = scene->CreateGameObject("Bare")->AddComponent<FadeObject>();
    bare->Initialize();
    EXPECT_FALSE(bare->HasObjects());
}

// The scenery row of FadeScenery: walls W, A, B, C and D one metre wide every two metres along
// x, each searching 3 m, and an inactive lone arch around A.
class FadeNeighbourTest : public FadeObjectTest {
protected:
    // Gives null when no root has the name or the root has no container; callers here use the
    // result unchecked. The Arch case relies on inactive roots being listed.
    FadeObjectContainer* Piece(const std::string& name) const
    {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->Name() == name) return root->GetComponent<FadeObjectContainer>();
        }
        return nullptr;
    }
    // Keeps the order of the search, so comparing the result checks the sequence as well as the
    // members.
    std::vector<std::string> Names(const FadeObjectContainer* container) const
    {
        std::vector<std::string> names;
        for (const FadeObjectContainer* attached : container->GetAttachedObjects()) {
            names.push_back(attached->GetGameObject()->Name());
        }
        return names;
    }
    // The layer is changed on the child that carries the shape, not on the piece itself.
    void OffTheFadeLayer(const std::string& name) const
    {
        Piece(name)->GetGameObject()->FindChild("Shape")->SetLayer(0);
    }
    void Clear() const
    {
        // Earlier additive scenes are not unloaded here, so their pieces are destroyed to keep
        // them out of the next case's search.
        for (GameObject* root : scene->GetRootGameObjects()) GameObject::DestroyImmediate(root);
    }

    Engine::Scene* scene = nullptr;
};

TEST_F(FadeNeighbourTest, ChainsOfNeighboursAcrossThePiece)
{
    struct Case {
        const char* label;
        // Runs once the case's scene is loaded. The lambdas capture this rather than the scene,
        // which is still null when the table is built.
        std::function<void()> change;
        const char* searcher;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"both ways, the first direction first", [] {}, "WallA", {"WallW", "WallB", "WallC", "WallD"}},
        {"from the end of the row", [] {}, "WallW", {"WallA", "WallB", "WallC", "WallD"}},
        {"a chain stops before a piece off the Fade layer",
         [this] { OffTheFadeLayer("WallC"); }, "WallA", {"WallW", "WallB"}},
        {"a blocking piece ends the chain after it",
         [this] { Piece("WallC")->blockAttachedSearch = true; }, "WallA", {"WallW", "WallB", "WallC"}},
        {"a blocking piece does not search",
         [this] { Piece("WallC")->blockAttachedSearch = true; }, "WallC", {}},
        {"the ray passes over lone pieces", [this] { Piece("WallB")->aloneObject = true; }, "WallA",
         {"WallW"}},
        {"a longer ray skips the nearer lone piece for the next one that qualifies",
         [this] {
             Piece("WallB")->aloneObject = true;
             // From A's centre the near face of B is 1.5 m away and that of C 3.5 m, so 3 m falls
             // short of C and 5 m reaches it. D's face at 5.5 m is still too far for A and is
             // found by C's own search.
             Piece("WallA")->searchLength = 5.0f;
         },
         "WallA", {"WallW", "WallC", "WallD"}},
        {"a lone piece does not search", [this] { Piece("WallB")->aloneObject = true; }, "WallB", {}},
        {"the overlap comes first and takes lone pieces too",
         [this] { Piece("Arch")->GetGameObject()->SetActive(true); }, "WallA",
         {"Arch", "WallW", "WallB", "WallC", "WallD"}},
        {"a piece without an origin searches nothing", [this] { OffTheFadeLayer("WallA"); },
         "WallA", {}},
    };
    for (const Case& c : cases) {
        // A fresh load for each case keeps one case's changes from leaking into the next.
        scene = app.Scenes().LoadScene("FadeScenery", Engine::LoadSceneMode::Additive);
        ASSERT_NE(scene, nullptr);
        c.change();
        FadeObjectContainer* searcher = Piece(c.searcher);
        searcher->SearchAttachedFadeObjects();
        EXPECT_EQ(Names(searcher), c.expected) << c.label;
        Clear();
    }
}

TEST_F(FadeNeighbourTest, RepeatsAreRemovedAndLoopsEnd)
{
    // G has a box on each side of A; its origin is the last box's centre.
    const int fade = app.Physics().Layers().NameToLayer("Fade");
    scene = app.Scenes().CreateScene("Loop");
    struct Box {
        GameObject* parent;
        glm::vec3 position;
        glm::vec3 size;
    };
    auto addBox = [&](const Box& box) {
        GameObject* shape = box.parent->CreateChild("Shape");
        shape->SetLayer(fade);
        shape->GetTransform().SetPosition(box.position);
        shape->AddComponent<Engine::BoxCollider>()->SetSize(box.size);
    };
    struct Case {
        const char* label;
        float aHeight;    // a thin A lets the ray back from G's raised box pass over it
        float rightRise;  // height of G's right box
        std::vector<std::string> expected;
    };
    // In the first case A's top is at 0.2 and G's ray leaves at 0.45, above it, while G's right
    // box spans -0.05 to 0.95 and so still catches A's ray at height 0. In the second, both rays
    // run at height 0 and A, reaching up to 0.5, is hit.
    const Case cases[] = {
        {"G reached both ways counts once", 0.4f, 0.45f, {"WallG"}},
        // Back from G the ray meets A, and from A G again: the chain ends at the repeat.
        {"a chain that comes round again ends", 1.0f, 0.0f, {"WallA", "WallG"}},
    };
    for (const Case& c : cases) {
        GameObject* a = scene->CreateGameObject("WallA");
        addBox({a, {0, 0, 0}, {1, c.aHeight, 1}});
        auto* searcher = a->AddComponent<FadeObjectContainer>();
        GameObject* g = scene->CreateGameObject("WallG");
        addBox({g, {-2, 0, 0}, {1, 1, 1}});
        // Must stay the last box added, as it sets the origin from which G searches.
        addBox({g, {2, c.rightRise, 0}, {1, 1, 1}});
        g->AddComponent<FadeObjectContainer>();
        searcher->SearchAttachedFadeObjects();
        EXPECT_EQ(Names(searcher), c.expected) << c.label;
        Clear();
    }
}

} // namespace
} // namespace Brasswick::Rendering
