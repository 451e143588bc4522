#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "platform/core/Application.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/RoomCameraPosition.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace Cindral::Dungeon::Exploration {
namespace {

namespace Engine = Brasswick::Engine;

// The scene "TestRoomCameraPosition": a battle view whose rig stands at the origin, and two
// inactive camera positions: "BossView" at (40, 0, 40) with its destination "Throne/Seat" at
// (52, 0, 33) in the world, and "BlindView" without destination.
class RoomCameraPositionTest : public ::testing::Test {
protected:
    static constexpr glm::vec3 kSeat{52.0f, 0.0f, 33.0f};
    static constexpr glm::vec3 kStart{0.0f, 0.0f, 0.0f};

    void SetUp() override
    {
        ASSERT_TRUE(GameContent::RegisterComponents(app.Components()));
        std::string error;
        scene = app.Scenes().LoadScene("TestRoomCameraPosition", Engine::LoadSceneMode::Additive, &error);
        ASSERT_NE(scene, nullptr) << error;
        view = Root("BattleView")->GetComponent<Brasswick::Rendering::Engine3D>();
        Battle::BattleManager::engine3D = view;
        rig = Battle::BattleManager::ContainerCamera();
        ASSERT_NE(rig, nullptr);
        app.Tick();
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
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    glm::vec3 RigAt() const { return rig->GetTransform()->Position(); }

    LogCapture log;
    GameContent content;
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = nullptr;
    Brasswick::Rendering::Engine3D* view = nullptr;
    Brasswick::Camera::CameraContainer* rig = nullptr;
};

// What is tested: a camera position places the battle rig when enabled. Done: it is enabled
// while the rig glides elsewhere, then the rig is moved and the position enabled again.
// Expected: each enabling puts the rig on the destination at once, and it stays there (the
// glide is stopped).
TEST_F(RoomCameraPositionTest, EnablingPlacesTheBattleRigOnTheDestinationAtOnceEachTime)
{
    Engine::GameObject* boss = Root("BossView");
    rig->CenterTo({-30.0f, 0.0f, -30.0f}, 5.0f);
    app.Tick();
    boss->SetActive(true);
    EXPECT_EQ(boss->GetComponent<RoomCameraPosition>()->destination.Get(), &boss->FindChild("Throne/Seat")->GetTransform());
    EXPECT_EQ(RigAt(), kSeat) << "no frame needed";
    for (int frame = 0; frame < 10; ++frame) app.Tick();
    EXPECT_EQ(RigAt(), kSeat) << "no tween takes it away";

    rig->GetTransform()->SetPosition({5.0f, 0.0f, 5.0f});
    boss->SetActive(false);
    EXPECT_EQ(RigAt(), glm::vec3(5.0f, 0.0f, 5.0f)) << "disabling moves nothing";
    boss->SetActive(true);
    EXPECT_EQ(RigAt(), kSeat);
}

// What is tested: when a camera position does nothing. Done: enabled without a battle view,
// without destination, or after its destination was destroyed. Expected: the rig stays put.
TEST_F(RoomCameraPositionTest, NothingMovesWithoutBattleRigOrDestination)
{
    enum class Lack { View, Destination, DestroyedDestination };
    const struct {
        const char* what;
        const char* object;
        Lack lack;
    } rows[] = {{"no battle view", "BossView", Lack::View},
                {"no destination", "BlindView", Lack::Destination},
                {"its destination destroyed", "BossView", Lack::DestroyedDestination}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Engine::GameObject* object = Root(row.object);
        object->SetActive(false);
        Battle::BattleManager::engine3D = row.lack == Lack::View ? nullptr : view;
        if (row.lack == Lack::DestroyedDestination) {
            Engine::GameObject::DestroyImmediate(object->FindChild("Throne/Seat"));
        }
        rig->GetTransform()->SetPosition(kStart);
        object->SetActive(true);
        EXPECT_EQ(RigAt(), kStart);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

// A destination naming no object below the component stops the scene's load with an error
// naming the field.
TEST_F(RoomCameraPositionTest, ADestinationNamingNothingIsALoadErrorNamingTheField)
{
    const nlohmann::json document = nlohmann::json::parse(R"({"objects": [{
        "name": "Lookout",
        "components": [{"type": "RoomCameraPosition", "fields": {"destination": "Balcony"}}],
        "children": [{"name": "Terrace"}]
    }]})");
    // Staged as a scene being loaded is, before it goes live.
    Engine::Scene staged("TestRoomBroken", &app.Scenes());
    try {
        Engine::ObjectBuilder(app.Components(), "TestRoomBroken").BuildScene(document, staged);
        ADD_FAILURE() << "accepted";
    } catch (const Engine::ContentError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("TestRoomBroken"), std::string::npos) << text;
        EXPECT_NE(text.find("destination"), std::string::npos) << text;
        EXPECT_NE(text.find("Balcony"), std::string::npos) << text;
    }
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
