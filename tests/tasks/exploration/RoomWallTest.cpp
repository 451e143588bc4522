#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "platform/core/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/RoomWallObject.h"
#include "tasks/exploration/RoomWalls.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Cindral::Dungeon::Exploration {
namespace {

namespace Engine = Brasswick::Engine;
using Engine::Color32;

constexpr int kHidden = RoomWallObject::hideColor.a;
constexpr int kShown = RoomWallObject::showColor.a;

// The scene "TestRoomWalls": a battle view whose rig carries the main camera (at the rig's own
// position), and under a RoomWalls parent: a wall at the origin facing +z ("WallNorth"), one at
// (30, 0, 0) facing +x under a plain group ("Corner/WallEast"), an inactive wall
// ("WallRuined"), a mesh holder without renderer ("Rubble") and one without mesh ("Frame").
// The camera starts 20 in front of WallNorth looking at it, so it sees that wall.
class RoomWallTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GameContent::RegisterComponents(app.Components()));
        std::string error;
        scene = app.Scenes().LoadScene("TestRoomWalls", Engine::LoadSceneMode::Additive, &error);
        ASSERT_NE(scene, nullptr) << error;
        Engine::GameObject* view = Root("BattleView");
        ASSERT_NE(view, nullptr);
        Battle::BattleManager::engine3D = view->GetComponent<Brasswick::Rendering::Engine3D>();
        rig = Battle::BattleManager::ContainerCamera();
        ASSERT_TRUE(rig && rig->mainCamera);
        camera = rig->mainCamera.Get();
        north = Wall("WallNorth");
        ASSERT_NE(north, nullptr);
        // One frame so the camera has seen the wall: the check reads last frame's visibility.
        LookFrom({0.0f, 8.0f, 20.0f}, {0.0f, 0.0f, 0.0f});
        ASSERT_TRUE(north->meshRenderer->IsVisible());
    }

    void TearDown() override
    {
        Battle::BattleManager::engine3D = nullptr;
        app.Shutdown();
    }

    Engine::GameObject* Root(const std::string& name) const
    {
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            if (root->Name() == name) return root;
        }
        return nullptr;
    }
    Engine::GameObject* Object(const std::string& path) const { return Root("Walls")->FindChild(path); }
    RoomWallObject* Wall(const std::string& path) const
    {
        Engine::GameObject* object = Object(path);
        return object ? object->GetComponent<RoomWallObject>() : nullptr;
    }

    // Moves the rig (and its camera) to the eye, turns the camera to the target, runs a frame.
    void LookFrom(glm::vec3 eye, glm::vec3 target)
    {
        rig->GetTransform()->SetPosition(eye);
        camera->GetTransform()->LookAt(target);
        app.Tick();
    }

    // The alpha every vertex of the wall's own mesh has; fails when they differ or the mesh
    // holds no colour per vertex.
    static int Alpha(const RoomWallObject& wall)
    {
        const auto& colors = wall.OwnMesh()->Colors32();
        EXPECT_EQ(colors.size(), wall.OwnMesh()->VertexCount());
        if (colors.empty()) return 0;
        for (const Color32& color : colors) EXPECT_EQ(color.a, colors.front().a);
        return colors.front().a;
    }
    static std::uint64_t Uploads(const RoomWallObject& wall) { return wall.OwnMesh()->ColorsRevision(); }

    std::shared_ptr<Engine::Mesh> Model() { return app.Render().Content().LoadModel("Rooms/Wall"); }

    LogCapture log;
    GameContent content;
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = nullptr;
    Brasswick::Camera::CameraContainer* rig = nullptr;
    Engine::Camera* camera = nullptr;
    RoomWallObject* north = nullptr;
};

// What is tested: which objects under the walls' parent become fading walls, and how a wall
// starts. Done: the scene loads (the inactive wall is woken later). Expected: every holder with
// renderer and mesh has a wall, inactive ones too, each on its own hidden copy of the mesh.
TEST_F(RoomWallTest, EveryMeshHolderWithRendererAndMeshBecomesAWallOnItsOwnHiddenCopy)
{
    EXPECT_EQ(Root("Walls")->GetComponent<RoomWallObject>(), nullptr) << "the parent has no mesh";
    EXPECT_EQ(Wall("Rubble"), nullptr) << "no renderer";
    EXPECT_EQ(Wall("Frame"), nullptr) << "no mesh";
    ASSERT_NE(Wall("Corner/WallEast"), nullptr) << "found below a plain group";
    RoomWallObject* ruined = Wall("WallRuined");
    ASSERT_NE(ruined, nullptr) << "an inactive wall gets one too";
    EXPECT_EQ(ruined->OwnMesh(), nullptr) << "it has not woken yet";
    Object("WallRuined")->SetActive(true);

    const std::shared_ptr<Engine::Mesh> model = Model();
    for (const char* path : {"WallNorth", "Corner/WallEast", "WallRuined"}) {
        SCOPED_TRACE(path);
        RoomWallObject* wall = Wall(path);
        ASSERT_TRUE(wall->OwnMesh());
        EXPECT_NE(wall->OwnMesh(), model) << "the wall works on a copy";
        EXPECT_EQ(wall->meshFilter->SharedMesh(), wall->OwnMesh()) << "and the copy is what is drawn";
        EXPECT_EQ(wall->meshRenderer.Get(), Object(path)->GetComponent<Engine::MeshRenderer>());
        EXPECT_EQ(wall->vertexColors.size(), model->VertexCount());
        ASSERT_TRUE(wall->color.has_value());
        EXPECT_EQ(*wall->color, RoomWallObject::hideColor);
        EXPECT_EQ(wall->OwnMesh()->Colors32(), std::vector<Color32>(model->VertexCount(), RoomWallObject::hideColor));
    }
    EXPECT_TRUE(model->Colors32().empty()) << "the shared model keeps its own colours";
    EXPECT_NE(Wall("WallNorth")->OwnMesh(), Wall("Corner/WallEast")->OwnMesh());
}

// What is tested: the fading rule. Done: the camera is put in each place, looking at the wall,
// with the wall first showing the opposite colour. Expected: hidden seen from behind or nearer
// than 6 on the wall's own height, shown at exactly 6 and farther when facing (side-on counts
// as facing); one colour upload per change.
TEST_F(RoomWallTest, AWallHidesSeenFromBehindOrNearerThanSixAndShowsFacingFromSixOn)
{
    const struct {
        const char* what;
        const char* wall;
        glm::vec3 eye;
        int alpha;
    } rows[] = {
        {"seen from behind, far", "WallNorth", {0.0f, 8.0f, -20.0f}, kHidden},
        {"facing, nearer than 6", "WallNorth", {0.0f, 8.0f, 5.9f}, kHidden},
        {"facing, exactly 6", "WallNorth", {0.0f, 8.0f, 6.0f}, kShown},
        {"facing, far", "WallNorth", {3.0f, 8.0f, 20.0f}, kShown},
        {"high above, but nearer than 6 on the wall's height", "WallNorth", {0.0f, 40.0f, 4.0f}, kHidden},
        {"side-on", "WallNorth", {20.0f, 8.0f, 0.0f}, kShown},
        {"a turned wall, its forward toward the camera", "Corner/WallEast", {50.0f, 8.0f, 0.0f}, kShown},
        {"a turned wall seen from behind", "Corner/WallEast", {10.0f, 8.0f, 0.0f}, kHidden},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        RoomWallObject* wall = Wall(row.wall);
        const glm::vec3 target = wall->GetTransform()->Position();
        // Seen from where it will be checked, so the visibility is not what decides.
        LookFrom(row.eye, target);
        wall->SetColor(row.alpha == kShown ? RoomWallObject::hideColor : RoomWallObject::showColor);
        const std::uint64_t before = Uploads(*wall);
        ASSERT_TRUE(wall->meshRenderer->IsVisible());
        app.Tick();
        EXPECT_EQ(Alpha(*wall), row.alpha);
        EXPECT_EQ(Uploads(*wall), before + 1);
    }
}

// What is tested: the frames a wall does not check. Done: the wall shows; then the camera
// turns away from it, or the battle loses its view or the rig its camera, and the camera moves
// behind the wall. Expected: it keeps showing without an upload until it is seen with a
// battle camera again.
TEST_F(RoomWallTest, AWallIsNotCheckedWhileUnseenOrWithoutBattleCamera)
{
    enum class Cut { Unseen, NoView, NoCamera };
    const glm::vec3 origin{0.0f};
    const glm::vec3 front{0.0f, 8.0f, 20.0f};
    const glm::vec3 behind{0.0f, 8.0f, -20.0f};
    Brasswick::Rendering::Engine3D* view = Battle::BattleManager::engine3D;
    const auto mend = [&] {
        Battle::BattleManager::engine3D = view;
        rig->mainCamera = camera;
    };
    const struct {
        const char* what;
        Cut cut;
    } rows[] = {{"the renderer is not visible", Cut::Unseen},
                {"no battle view", Cut::NoView},
                {"a rig without main camera", Cut::NoCamera}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        LookFrom(front, origin);
        ASSERT_EQ(Alpha(*north), kShown);
        if (row.cut == Cut::NoView) Battle::BattleManager::engine3D = nullptr;
        if (row.cut == Cut::NoCamera) rig->mainCamera.Reset();
        // Turned away first: the check reads the visibility of the frame before.
        if (row.cut == Cut::Unseen) LookFrom(front, front * 2.0f);
        const std::uint64_t before = Uploads(*north);
        for (int frame = 0; frame < 3; ++frame) LookFrom(behind, row.cut == Cut::Unseen ? behind * 2.0f : origin);
        EXPECT_EQ(Alpha(*north), kShown);
        EXPECT_EQ(Uploads(*north), before);

        mend();
        LookFrom(behind, origin);
        LookFrom(behind, origin);
        EXPECT_EQ(Alpha(*north), kHidden) << "checked again once seen with a battle camera";
    }
}

// What is tested: colours are handed to the mesh only on an alpha change. Done: the same
// alpha is asked for again (also in another tint), then the other one, then the camera moves
// for many frames without crossing a threshold. Expected: one upload in all, at the change.
TEST_F(RoomWallTest, ColoursAreRewrittenOnlyWhenTheAlphaChanges)
{
    EXPECT_EQ(Uploads(*north), Model()->ColorsRevision() + 1) << "one upload when the wall is made";
    north->SetColor(RoomWallObject::hideColor);
    const std::uint64_t start = Uploads(*north);
    north->SetColor(RoomWallObject::hideColor);
    north->SetColor(Color32{10, 20, 30, RoomWallObject::hideColor.a});
    EXPECT_EQ(Uploads(*north), start) << "same alpha twice";
    EXPECT_EQ(*north->color, RoomWallObject::hideColor) << "the tint of an unchanged alpha is not taken";

    north->SetColor(RoomWallObject::showColor);
    EXPECT_EQ(Uploads(*north), start + 1);
    EXPECT_EQ(north->vertexColors, std::vector<Color32>(north->vertexColors.size(), RoomWallObject::showColor));

    for (int frame = 0; frame < 30; ++frame) {
        LookFrom({frame * 0.2f, 8.0f, 20.0f - frame * 0.1f}, {0.0f, 0.0f, 0.0f});
    }
    EXPECT_EQ(Alpha(*north), kShown);
    EXPECT_EQ(Uploads(*north), start + 1) << "no upload while the camera moves on one side of the thresholds";
}

// What is tested: the wall's copy of the mesh goes with it. Done: the wall component alone, or
// the wall's whole object, is destroyed. Expected: the copy is freed and a holder that stays
// draws the shared model again.
TEST_F(RoomWallTest, DestroyingAWallFreesItsMeshCopy)
{
    const struct {
        const char* what;
        bool wholeObject;
    } rows[] = {{"the wall component", false}, {"the wall's object", true}};
    const char* paths[] = {"WallNorth", "Corner/WallEast"};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(rows[i].what);
        RoomWallObject* wall = Wall(paths[i]);
        ASSERT_NE(wall, nullptr);
        const std::weak_ptr<Engine::Mesh> copy = wall->OwnMesh();
        Engine::ObjectRef<Engine::MeshFilter> holder = wall->meshFilter;
        if (rows[i].wholeObject) {
            Engine::GameObject::Destroy(wall->GetGameObject());
        } else {
            Engine::GameObject::Destroy(wall);
        }
        app.Tick();
        EXPECT_TRUE(copy.expired());
        if (!rows[i].wholeObject) {
            ASSERT_TRUE(holder);
            EXPECT_EQ(holder->SharedMesh(), Model()) << "the holder draws the shared model again";
        }
    }
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
