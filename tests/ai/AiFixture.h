#pragma once

// The battle room of the grid tests with its task manager, the mission's player and enemy
// sides, two warriors and a swarm of the enemy's spawned from the content set, and the game's
// AI node types with the test-only ones in the registries the units' trees are read with.
// Frames go through Tick, which numbers them in the journal.

#include "AiBattleFixture.h"

#include "ai/AiTypes.h"
#include "blackbox/BlackboxManager.h"
#include "blackbox/StandInCalls.h"
#include "entities/NodeMites.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/Player.h"
#include "entities/VexilMite.h"
#include "entities/VexilMiteDataBase.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "grid/Grid.h"
#include "helpers/Search.h"
#include "platform/behaviour/BehaviourAsset.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/ExternalBehaviour.h"
#include "platform/behaviour/ParentNode.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/localization/LocalizationManager.h"
#include "tasks/exploration/DungeonManager.h"

#include <memory>
#include <string>
#include <vector>

class AiFixture : public AiBattleFixture {
protected:

    void SetUp() override
    {
        AiBattleFixture::SetUp();
        if (HasFatalFailure()) return;
        const auto warriorDefinition = content.Named<Cindral::Dungeon::Entities::VexilWarriorDataBase>("Vexil Warrior");
        warrior = units.Spawn<Cindral::Dungeon::Entities::VexilWarrior>(*app, warriorDefinition, "Warrior",
                                                                         grid->GetNode(6, 2), vexil);
        second = units.Spawn<Cindral::Dungeon::Entities::VexilWarrior>(*app, warriorDefinition, "Second",
                                                                        grid->GetNode(8, 2), vexil);
        mites = dynamic_cast<Cindral::Dungeon::Entities::NodeMites*>(units.Spawn<Cindral::Dungeon::Entities::VexilMite>(
            *app, content.Named<Cindral::Dungeon::Entities::VexilMiteDataBase>("Vexil Mite"), "Mites",
            grid->GetNode(10, 2), vexil));
        ASSERT_TRUE(warrior && second && mites);
        for (int frame = 0; frame < 3; ++frame) app->Tick();
        Cindral::Dungeon::Blackbox::StandInCalls::Clear();
        AiTests::Journal::Clear();
    }

    static Brasswick::Engine::GameObject* ObjectOf(Cindral::Dungeon::Entities::INode* unit)
    {
        return unit->Get()->GetGameObject();
    }

    // The statuses the tree's node reports after each of `frames` frames.
    std::vector<TaskStatus> Statuses(const Brasswick::Engine::BehaviourNode& node, int frames)
    {
        std::vector<TaskStatus> seen;
        for (int frame = 0; frame < frames; ++frame) {
            Tick();
            seen.push_back(node.Status());
        }
        return seen;
    }

    Cindral::Dungeon::Entities::NodeVexilWarrior* warrior = nullptr;
    Cindral::Dungeon::Entities::NodeVexilWarrior* second = nullptr;
    Cindral::Dungeon::Entities::NodeMites* mites = nullptr;
};
