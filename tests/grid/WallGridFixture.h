#pragma once

// The scene "TestGridWalls" loaded headless, with a walking grid "1x1" and a flying grid
// "Flying" of 8 x 6 cells laid and scanned over it the way the battle lays them; cell (x, z)
// sits at (x + 0.5, ground, z + 0.5). On "Ground": a floor under columns 0 to 6 (column 7 has
// no ground) and three tilted plates, at (6, 1) turned -20 degrees about z, at (6, 3) 15 about
// x, at (6, 4) 20 about z. On "NotWalkable": a thin pillar on the corner point (2, 2), a block
// filling most of cell (5, 1) and a partition on x = 1 between z 4.2 and 5.8. On "Obstacle1":
// a crate on cell (3, 4). The object "Walker" carries a seeker and the three path modifiers,
// the raycast one with content settings.

#include "framework/rendering/EngineConfig.h"
#include "grid/GridConfigDefault.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class WallGridFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 8;
    static constexpr int kDepth = 6;

    void SetUp() override
    {
        Brasswick::Engine::Time::Reset();
        Brasswick::Rendering::EngineConfig::Initialize();
        app = std::make_unique<Brasswick::Engine::Application>(SceneTests::ContentDir());
        ASSERT_TRUE(GameContent::RegisterComponents(app->Components()));
        std::string error;
        scene = app->Scenes().LoadScene("TestGridWalls", Brasswick::Engine::LoadSceneMode::Single, &error);
        ASSERT_NE(scene, nullptr) << error;
        pathfinder = Brasswick::Engine::Pathfinder::Active();
        ASSERT_NE(pathfinder, nullptr);
        const glm::vec3 center(kWidth * 0.5f, -0.5f, kDepth * 0.5f);
        walkingGraph = Cindral::Dungeon::Grids::GridManager::Create1x1Grid(kWidth, kDepth, center);
        flyingGraph = Cindral::Dungeon::Grids::GridManager::CreateFlyingGrid(kWidth, kDepth, center);
        ASSERT_TRUE(walkingGraph && flyingGraph);
        pathfinder->Scan();
        auto config = std::make_shared<Cindral::Dungeon::Grids::GridConfigDefault>();
        walking = std::make_unique<Cindral::Dungeon::Grids::GridRoom>(kWidth, kDepth, walkingGraph, config, false);
        flying = std::make_unique<Cindral::Dungeon::Grids::GridRoom>(kWidth, kDepth, flyingGraph, config, true);
    }

    void TearDown() override
    {
        walking.reset();
        flying.reset();
        app.reset();
        Brasswick::Rendering::EngineConfig::Reset();
    }

    Cindral::Dungeon::Grids::GridNode* Cell(int x, int z) const { return walking->GetNode(x, z); }
    Brasswick::Engine::GameObject* Object(const char* name) const
    {
        Brasswick::Engine::GameObject* level = scene->GetRootGameObjects().front();
        return level ? level->FindChild(name) : nullptr;
    }
    // Forces the cell's walkability on the walking graph and applies it.
    void MakeWalkable(int x, int z, bool value)
    {
        Cell(x, z)->SetWalkable(value, false);
        pathfinder->FlushGraphUpdates();
    }

    LogCapture log;
    std::unique_ptr<Brasswick::Engine::Application> app;
    Brasswick::Engine::Scene* scene = nullptr;
    Brasswick::Engine::Pathfinder* pathfinder = nullptr;
    std::shared_ptr<Brasswick::Engine::GridGraph> walkingGraph;
    std::shared_ptr<Brasswick::Engine::GridGraph> flyingGraph;
    std::unique_ptr<Cindral::Dungeon::Grids::GridRoom> walking;
    std::unique_ptr<Cindral::Dungeon::Grids::GridRoom> flying;
};
