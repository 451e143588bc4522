// The battle launch headless on the shipped fight room "Sethnar_Fight_01" (20 x 20 cells, its
// first layout): 40 units, the player's Aldren and Maelis each carrying a drone cradle and two
// drudges waiting out of the battle, 36 warriors standing in the room's north half, the task
// manager with its configuration scenes, the three sides, the mission's spawn table and the
// awakening gauge at alarm 1. The launch runs from its start to the deployment: drones spawned,
// the room's items activated, its grids built, the room's markers filled, both grids scanned,
// the commanders placed, the turn order built and the battle shown.
// Goal: the heaviest frame of the launch under one 33 ms frame; the counters give the heaviest
// frame (ms) and the number of frames the launch took.

#include "BattleBenchRoom.h"

#include "blackbox/BlackboxManager.h"
#include "data/Equipment.h"
#include "data/EquipmentContainer.h"
#include "data/EquipmentInstance.h"
#include "entities/INodePlayable.h"
#include "entities/NodeForgewright.h"
#include "hub/Mission.h"
#include "tasks/battle/TaskBattleDeployCindralEntities.h"
#include "tasks/battle/TaskBattleLaunch.h"
#include "tasks/exploration/DungeonAwakeGauge.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace E = Cindral::Dungeon::Entities;
using Cindral::Dungeon::Blackbox::BlackboxManager;
using Cindral::Dungeon::Exploration::DungeonManager;

struct LaunchStage : BattleBenchRoom {
    double heaviestFrame = 0.0;
    int frames = 0;

    LaunchStage()
    {
        Build();
    }

    void Build()
    {
        if (!Load([] {}, "Sethnar_Fight_01")) return;
        if (!StartMissionInput()) return;
        DungeonManager::mission = content.FindByName<Cindral::Hub::Mission>("Mission_Sethnar_01");
        auto gauge = std::make_shared<Cindral::Dungeon::Exploration::DungeonAwakeGauge>();
        gauge->SetAwakeValue(5);
        DungeonManager::dungeonAwakeGauge = gauge;
        if (!DungeonManager::mission) {
            Fail("no mission Mission_Sethnar_01");
            return;
        }

        // The squad waits out of the battle: two commanders with a cradle each, two drudges.
        const auto cradle = content.FindByName<Cindral::Dungeon::Data::Equipment>("Orbdrone Cradle");
        const auto drudge = LivingDrudge();
        const char* commanders[] = {"Forgewright_Aldren", "Forgewright_Maelis"};
        for (int index = 0; index < 4; ++index) {
            GridNode* cell = grid->GetNode(index, 0);
            E::NodeControllable* unit =
                index < 2 ? Spawn<E::Forgewright>(content.FindByName<E::ForgewrightDataBase>(commanders[index]), cell, cindral, false)
                          : Spawn<E::Drudge>(drudge, cell, cindral, false);
            auto* playable = dynamic_cast<E::INodePlayable*>(unit);
            if (!playable || !cradle) {
                Fail("a unit of the squad or the cradle is missing");
                return;
            }
            if (auto* commander = dynamic_cast<E::NodeForgewright*>(unit)) {
                auto item = std::make_shared<Cindral::Dungeon::Data::EquipmentInstance>(cradle, false);
                item->Initialize(commander);
                commander->GetEquipments().Add(item);
            }
            DungeonManager::AddCindralPlayable(playable);
        }
        // 36 warriors on the free cells of the room's north half, row by row.
        const auto warrior = content.FindByName<E::VexilWarriorDataBase>("Vexil Warrior");
        int placed = 0;
        for (int z = 19; z >= 10 && placed < kWarriors; --z) {
            for (int x = 0; x < 20 && placed < kWarriors; ++x) {
                GridNode* cell = grid->GetNode(x, z);
                if (!cell || !cell->Walkable()) continue;
                if (!Spawn<E::VexilWarrior>(warrior, cell, vexil, true)) {
                    Fail("a warrior was not spawned");
                    return;
                }
                ++placed;
            }
        }
        if (placed < kWarriors) Fail("the room's north half has too few free cells");
    }

    ~LaunchStage() override
    {
        BlackboxManager::ClearBlackboxRoutine();
        DungeonManager::cindralPlayables.clear();
        DungeonManager::mission = nullptr;
        DungeonManager::dungeonAwakeGauge = nullptr;
    }

    // The launch on a clean routine stack, frame by frame, until the deployment takes over.
    bool Launch()
    {
        BlackboxManager::StartCleanTask(std::make_shared<Cindral::Dungeon::Battle::Tasks::TaskBattleLaunch>());
        // The deployment becomes the task manager's main task.
        const auto deploying = [] {
            return std::dynamic_pointer_cast<Cindral::Dungeon::Battle::Tasks::TaskBattleDeployCindralEntities>(
                       BlackboxManager::GetCurrentTask()) != nullptr;
        };
        for (frames = 0; frames < 1200 && !deploying(); ++frames) {
            const auto start = std::chrono::steady_clock::now();
            app->Tick();
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
            heaviestFrame = std::max(heaviestFrame, spent.count());
        }
        return deploying();
    }

    static constexpr int kWarriors = 36;
};

// The whole launch; each iteration's time is its heaviest frame.
void BM_BattleLaunchHeaviestFrame(benchmark::State& state)
{
    double heaviest = 0.0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LaunchStage stage;
        if (!stage.Ready()) return state.SkipWithError(stage.error.c_str());
        state.ResumeTiming();
        if (!stage.Launch()) return state.SkipWithError("the launch never reached the deployment");
        state.SetIterationTime(stage.heaviestFrame);
        heaviest = std::max(heaviest, stage.heaviestFrame);
        frames = stage.frames;
    }
    state.counters["heaviest_frame_ms"] = heaviest * 1000.0;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_BattleLaunchHeaviestFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
