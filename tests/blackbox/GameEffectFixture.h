#pragma once

// The battle the game effects are applied in: the scene "TestBattleGrid" with its walking and
// flying grids built by the grid manager (30 x 10 cells, see support/BattleGridFixture.h), a
// turn manager on the battle object with its three fixed entries, a task manager whose
// timeline exists but never plays by itself (its component is disabled, so no mission starts),
// and units spawned from the sample content and placed on the walking grid.

#include "support/BattleGridFixture.h"
#include "support/ContentUnits.h"
#include "support/GameContent.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/Timeline.h"
#include "entities/IEntity.h"
#include "entities/INode.h"
#include "entities/Node.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/Player.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "grid/Grid.h"
#include "grid/GridNode.h"
#include "helpers/Search.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnManager.h"

#include <memory>
#include <string>
#include <vector>

class GameEffectFixture : public BattleGridFixture {
protected:
    using Grid = Cindral::Dungeon::Grids::Grid;
    using GridNode = Cindral::Dungeon::Grids::GridNode;
    using Player = Cindral::Dungeon::Entities::Player;

    void SetUp() override
    {
        BattleGridFixture::SetUp();
        if (HasFatalFailure()) return;
        units.LoadBehaviourTrees();
        BuildGrids();
        walking = manager->GetGrid(GRID::Grid_1x1);
        flying = manager->GetGrid(GRID::Grid_Flying);
        ASSERT_TRUE(walking && flying);
        turnManager = manager->GetGameObject()->AddComponent<Cindral::Dungeon::Battle::TurnManager>();
        ASSERT_EQ(Cindral::Dungeon::Battle::BattleManager::turnManager, turnManager);
        // Awake makes the timeline; disabled, the manager never starts the mission.
        Brasswick::Engine::GameObject* blackbox = scene->CreateGameObject("Blackbox");
        blackbox->AddComponent<Cindral::Dungeon::Blackbox::BlackboxManager>()->SetEnabled(false);
        ASSERT_NE(Timeline(), nullptr);
        // The manager's start switches the game's log off; the tests read its warnings.
        Brasswick::Engine::Log::SetEnabled(true);
        vexil = content.Named<Player>("Player_Vexil");
        cindral = content.Named<Player>("Player_Cindral");
        ASSERT_TRUE(vexil && cindral);
        log.entries.clear();
    }

    void TearDown() override
    {
        units.Clear();
        Brasswick::Engine::Random::ResetSource();
        Cindral::Config::Search::Clear();
        Cindral::Dungeon::Battle::BattleManager::turnManager = nullptr;
        Cindral::Dungeon::Battle::BattleManager::battleData = nullptr;
        Cindral::Dungeon::Battle::BattleManager::despawnedNodesGuid.clear();
        Cindral::Dungeon::Battle::BattleManager::destroyedNodeProps.reset();
        BattleGridFixture::TearDown();
    }

    static Cindral::Dungeon::Blackbox::Timelines::Timeline* Timeline()
    {
        return Cindral::Dungeon::Blackbox::BlackboxManager::GetTimeline();
    }
    // No lane holds a step: what every game effect leaves behind.
    static bool NothingQueued() { return Timeline() && Timeline()->IsEmpty(); }
    // Plays the timeline as the task manager would, a frame of 1/30 s per call.
    static void PlayTimeline(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame) Timeline()->Update(1.0f / 30.0f);
    }

    // An entity of the named content definition, spawned as the mission spawns one, initialised,
    // given its side, awake in the room and standing on walking cell (x, z). Kept alive by the
    // fixture.
    template <class E, class D>
    auto* Spawn(const std::shared_ptr<D>& definition, const std::string& name, int x, int z,
                const std::shared_ptr<Player>& side)
    {
        return units.Spawn<E>(*app, definition, name, walking->GetNode(x, z), side);
    }
    // A warrior of the sample content ("Vexil Warrior", 1 x 1; "Vexil Warrior Broad", 2 x 2).
    Cindral::Dungeon::Entities::NodeVexilWarrior* Warrior(const std::string& name, int x, int z,
                                                          const std::string& definition = "Vexil Warrior")
    {
        using Cindral::Dungeon::Entities::VexilWarriorDataBase;
        auto found = content.Named<VexilWarriorDataBase>(definition);
        EXPECT_NE(found, nullptr) << definition;
        return Spawn<Cindral::Dungeon::Entities::VexilWarrior>(found, name, x, z, vexil);
    }
    // Puts the node on walking cell (x, z): its cell, its position and its object's.
    void Place(Cindral::Dungeon::Entities::INode& node, int x, int z, const Grid* on = nullptr)
    {
        SCOPED_TRACE(testing::Message() << "cell " << x << ", " << z);
        ContentUnits::Place(node, (on ? on : walking)->GetNode(x, z));
    }

    GameContent content;
    ContentUnits units;
    Grid* walking = nullptr;
    Grid* flying = nullptr;
    Cindral::Dungeon::Battle::TurnManager* turnManager = nullptr;
    std::shared_ptr<Player> vexil;
    std::shared_ptr<Player> cindral;
};
