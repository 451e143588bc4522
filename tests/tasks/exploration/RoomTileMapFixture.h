#pragma once

// A map of 12 x 12 cells whose grid starts at world (-2, -3), in the headless application with
// the shipped content and the scene "TestMapLibrary" (map pieces, shapes, the door template).
// Rooms are made at grid positions and laid in one step; roads are set up by grid position.

#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "framework/Libraries/MapLibrary.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/render/Bounds.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomShape.h"
#include "tasks/exploration/RoomTile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Cindral::Dungeon::Exploration::Testing {

class RoomTileMapFixture : public ::testing::Test {
protected:
    using DIRECTION = RoomAroundTile::DIRECTION;
    static constexpr float kOffsetX = -2.0f;
    static constexpr float kOffsetY = -3.0f;

    void SetUp() override
    {
        ASSERT_TRUE(GameContent::RegisterComponents(app.Components()));
        Brasswick::Engine::Random::InitState(7);
        std::string error;
        ASSERT_NE(app.Scenes().LoadScene("TestMapLibrary", Brasswick::Engine::LoadSceneMode::Additive, &error), nullptr)
            << error;
        scene = app.Scenes().CreateScene("Exploration");
        app.Scenes().SetActiveScene(scene);
        app.Tick();
        ASSERT_NE(Brasswick::Libraries::MapLibrary::Instance(), nullptr);
        Brasswick::Engine::Bounds bounds;
        bounds.SetMinMax(glm::vec3(kOffsetX, kOffsetY, 0.0f), glm::vec3(kOffsetX + 12.0f, kOffsetY + 12.0f, 0.0f));
        map = std::make_unique<Map>(nullptr, bounds, scene);
        battleRoom = content.Named<RoomData>("Morkhal_Fight_01");
        ASSERT_NE(battleRoom, nullptr);
    }

    void TearDown() override
    {
        Brasswick::Engine::Random::ResetSource();
        map.reset();
        app.Shutdown();
    }

    std::shared_ptr<RoomShape> Shape(const char* name) const { return content.Named<RoomShape>(name); }

    // A room of that shape set up at that grid position and laid.
    RoomTile* Room(float x, float y, const char* shape = "RoomShape_Single")
    {
        RoomTile* room = Unlaid(x, y, shape);
        map->GenerateRoom(room, battleRoom, RoomTemplateData::TEMPLATE::TEMPLATE_1, Room::TYPE::FIGHT);
        return room;
    }
    RoomTile* Unlaid(float x, float y, const char* shape = "RoomShape_Single")
    {
        EXPECT_NE(Shape(shape), nullptr) << shape;
        return map->SetupRoom(x + kOffsetX, y + kOffsetY, Shape(shape));
    }

    // The road between the rooms at those grid positions, set up (not generated).
    RoomConnection* Road(glm::vec2 from, DIRECTION fromSide, glm::vec2 to, DIRECTION toSide)
    {
        return map->SetupConnection(from.x + kOffsetX, from.y + kOffsetY, fromSide, to.x + kOffsetX, to.y + kOffsetY, toSide);
    }

    LogCapture log;
    GameContent content;
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    Brasswick::Engine::Scene* scene = nullptr;
    std::unique_ptr<Map> map;
    std::shared_ptr<RoomData> battleRoom;
};

} // namespace Cindral::Dungeon::Exploration::Testing
