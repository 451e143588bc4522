#pragma once

// The battle scene "TestBattleGrid" loaded headless with the game's components: a room of map
// cells (2, 3) to (4, 3), so grids of 30 x 10 cells centred at (30, -0.5, 30) (x 15 to 45,
// z 25 to 35); a floor on "Ground", a 2 x 2 hole on "Hole" (cells (4, 4) to (5, 5)), a wall on
// "Obstacle2" with a "NotWalkable" footprint (cells (19, 2) to (19, 7)), furniture meshes off
// the floor, and the "Battle" object with the path finder and the grid manager. The room is
// the battle's room and the manager is initialised; BuildGrids runs its create routine.

#include "framework/rendering/EngineConfig.h"
#include "grid/GridManager.h"
#include "boot/GameTypes.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitObject.h"
#include "platform/routines/YieldValue.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/Room.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

class BattleGridFixture : public ::testing::Test {
protected:
    using GRID = Cindral::Dungeon::Grids::GridManager::GRID;

    void SetUp() override
    {
        Brasswick::Engine::Time::Reset();
        Brasswick::Rendering::EngineConfig::Initialize();
        app = std::make_unique<Brasswick::Engine::Application>(SceneTests::ContentDir());
        ASSERT_TRUE(GameContent::RegisterComponents(app->Components()));
        // The units' controllers carry the game's state hooks.
        std::string error;
        scene = app->Scenes().LoadScene(SceneName(), Brasswick::Engine::LoadSceneMode::Single, &error);
        ASSERT_NE(scene, nullptr) << error;
        room = Only<Cindral::Dungeon::Exploration::Room>();
        manager = Only<Cindral::Dungeon::Grids::GridManager>();
        pathfinder = Only<Brasswick::Engine::Pathfinder>();
        ASSERT_TRUE(room && manager && pathfinder);
        ASSERT_EQ(Brasswick::Engine::Pathfinder::Active(), pathfinder);
        Cindral::Dungeon::Battle::BattleManager::room = room;
        manager->Initialize();
    }

    void TearDown() override
    {
        Cindral::Dungeon::Battle::BattleManager::room = nullptr;
        Cindral::Dungeon::Battle::BattleManager::gridManager = nullptr;
        app.reset();
        Brasswick::Rendering::EngineConfig::Reset();
    }

    // The battle scene SetUp loads; a fixture of another room names its own.
    virtual std::string SceneName() const { return "TestBattleGrid"; }

    template <class T>
    T* Only() const
    {
        const auto found = Brasswick::Engine::GameObject::FindObjectsOfType<T>();
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : found.front();
    }

    // Runs the routine a frame per yield, calling `onWait` with the wait's number (from 1)
    // before each frame is ticked. The number of waits; a routine still running after 100
    // fails the test.
    int Drive(Brasswick::Engine::Routine& routine, const std::function<void(int)>& onWait = {})
    {
        int waits = 0;
        while (routine.MoveNext()) {
            if (++waits > 100) {
                ADD_FAILURE() << "the routine did not end";
                break;
            }
            if (onWait) onWait(waits);
            const Brasswick::Engine::YieldValue& yielded = routine.Current();
            if (yielded.IsWait()) {
                while (yielded.WaitPtr()->KeepWaiting()) app->Tick();
            } else {
                app->Tick();
            }
        }
        return waits;
    }

    // The grid manager's create routine, run to its end.
    int BuildGrids(const std::function<void(int)>& onWait = {})
    {
        Brasswick::Engine::Routine routine = manager->CreateGrids();
        return Drive(routine, onWait);
    }

    LogCapture log;
    std::unique_ptr<Brasswick::Engine::Application> app;
    Brasswick::Engine::Scene* scene = nullptr;
    Cindral::Dungeon::Exploration::Room* room = nullptr;
    Cindral::Dungeon::Grids::GridManager* manager = nullptr;
    Brasswick::Engine::Pathfinder* pathfinder = nullptr;
};
