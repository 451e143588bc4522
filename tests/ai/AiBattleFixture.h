#pragma once

// What the AI fixtures share: a battle-grid scene (BattleGridFixture::SceneName) with its task
// manager and grids, the mission's sides "Player_Cindral" and "Player_Vexil", the game's AI node
// types with the test-only ones in the registries the units' trees are read with, and the log on.
// Frames go through Tick, which numbers them in the journal. (The units' registries hold the
// game's AI node types already.)

#include "AiTestNodes.h"
#include "AiTrees.h"

#include "support/BattleGridFixture.h"
#include "support/ContentUnits.h"

#include "ai/AiTypes.h"
#include "blackbox/BlackboxManager.h"
#include "blackbox/StandInCalls.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "grid/Grid.h"
#include "helpers/Search.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/localization/LocalizationManager.h"
#include "tasks/exploration/DungeonManager.h"

#include <memory>

class AiBattleFixture : public BattleGridFixture, protected AiTrees {
protected:
    using TaskStatus = Brasswick::Engine::TaskStatus;
    using DungeonManager = Cindral::Dungeon::Exploration::DungeonManager;

    // Runs first, once the scene is loaded: a fixture's own content and seed.
    virtual void BeforeContent() {}
    // A test's own node types, registered before the trees are read.
    virtual void RegisterTestNodes(Brasswick::Engine::BehaviourNodeRegistry&) {}

    void SetUp() override
    {
        BattleGridFixture::SetUp();
        if (HasFatalFailure()) return;
        BeforeContent();
        if (HasFatalFailure()) return;
        AiTests::Journal::Clear();
        Brasswick::Engine::LocalizationManager::Reset();
        ASSERT_TRUE(Brasswick::Engine::LocalizationManager::SetCurrentLanguage("English"));
        scene->CreateGameObject("Blackbox")->AddComponent<Cindral::Dungeon::Blackbox::BlackboxManager>();
        for (int frame = 0; frame < 10; ++frame) app->Tick();
        // The configuration scenes turn the log off; the tests read what the nodes say.
        Brasswick::Engine::Log::SetEnabled(true);
        ASSERT_TRUE(AiTests::RegisterAll(units.Nodes()));
        RegisterTestNodes(units.Nodes());
        units.LoadBehaviourTrees();
        BuildGrids();
        grid = manager->GetGrid(GRID::Grid_1x1);
        ASSERT_NE(grid, nullptr);
        cindral = content.Named<Cindral::Dungeon::Entities::Player>("Player_Cindral");
        vexil = content.Named<Cindral::Dungeon::Entities::Player>("Player_Vexil");
        ASSERT_TRUE(cindral && vexil);
        for (const auto& asset : {cindral, vexil}) {
            auto* side = scene->CreateGameObject(asset->name + " side")->AddComponent<Cindral::Dungeon::Entities::NodePlayer>();
            side->GetNodePlayerData()->player = asset;
            DungeonManager::players.push_back(side);
        }
        Cindral::Dungeon::Blackbox::StandInCalls::Clear();
    }

    void TearDown() override
    {
        units.Clear();
        DungeonManager::players.clear();
        Brasswick::Engine::Random::ResetSource();
        Cindral::Config::Search::Clear();
        Cindral::Dungeon::Blackbox::StandInCalls::Clear();
        AiTests::Journal::Clear();
        BattleGridFixture::TearDown();
        Brasswick::Engine::LocalizationManager::Reset();
    }

    void Tick(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame) {
            ++AiTests::Journal::frame;
            app->Tick();
        }
    }

    // Runs the tree to its end (at most ten frames); its result.
    TaskStatus RunToEnd(BehaviourTree* tree)
    {
        tree->EnableBehaviour();
        for (int frame = 0; frame < 10 && tree->IsRunning(); ++frame) Tick();
        return tree->Status();
    }

    GameContent content;
    ContentUnits units;
    const Cindral::Dungeon::Grids::Grid* grid = nullptr;
    std::shared_ptr<Cindral::Dungeon::Entities::Player> cindral;
    std::shared_ptr<Cindral::Dungeon::Entities::Player> vexil;
};
