// The chain rifle's aim headless on the AI test room "TestAiRoom" (20 x 20 cells): 40 units, the
// player's Aldren on (10, 3) with the shipped Zephel rifle (rule 0 a circle of 6, rule 1 a 60°
// cone of 3), warriors around it within its reach until its search finds twelve, the others of the forty at the
// room's far end.
// Three cases:
// - init: the aim's initialisation (the main search, one chain search per main target, the
//   cone decal, the main targets' displays); goal under 10 % of a 33 ms frame;
// - hover: a hover of a found main target after it (its displays and its chain's, read from the
//   cache); goal under 0.5 %;
// - ai: the AI path for one unit (Search, SelectTarget, GetTask); goal under 5 %.
// Counters: frame_pct, the share of a 33 ms frame one run takes; main_targets, the targets found.

#include "BattleBenchRoom.h"

#include "blackbox/Timeline.h"
#include "data/Skill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillContainer.h"
#include "data/SkillInstance.h"
#include "framework/Libraries/ShapeLibrary.h"
#include "grid/TargetDestroyableSearch.h"
#include "tasks/attacks/TaskSkillZephelRiflePrepare.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

namespace E = Cindral::Dungeon::Entities;
using Aim = Cindral::Dungeon::Attacks::Tasks::TaskSkillZephelRiflePrepare;

constexpr double kFrame = 1.0 / 30.0;

struct ChainStage : BattleBenchRoom {
    E::NodeControllable* aldren = nullptr;
    E::NodeControllable* first = nullptr;
    Cindral::Dungeon::Data::ISkill* rifle = nullptr;
    std::shared_ptr<Cindral::Dungeon::Data::SkillInstance> skill;

    ChainStage()
    {
        if (!Load()) return;
        app->Scenes().GetActiveScene()->CreateGameObject("ShapeLibrary")->AddComponent<Brasswick::Libraries::ShapeLibrary>()->prefabConeArea =
            "Decals/UnlitCone";
        aldren = Spawn<E::Forgewright>(content.FindByName<E::ForgewrightDataBase>("Forgewright_Aldren"), grid->GetNode(10, 3), cindral,
                                       true);
        const auto warrior = content.FindByName<E::VexilWarriorDataBase>("Vexil Warrior");
        const auto asset = content.FindByName<Cindral::Dungeon::Data::Skill>("Zephel Rifle");
        if (!aldren || !asset) {
            Fail("Aldren or the rifle is missing");
            return;
        }
        skill = std::make_shared<Cindral::Dungeon::Data::SkillInstance>(asset, false);
        skill->Initialize(nullptr, aldren);
        aldren->GetSkills().Add(skill);
        aldren->GetSkills().Enable(skill);
        rifle = skill.get();
        // Warriors around Aldren within the rifle's reach until twelve are found; one that walls
        // or another unit hide stays, counted among the forty.
        const auto rule = skill->Get<Cindral::Dungeon::Data::SkillBehaviourTarget>()->GetDefaultInfo();
        int spawned = 0;
        std::size_t found = 0;
        for (int z = 0; z <= 8 && found < 12; ++z) {
            for (int x = 5; x <= 15 && found < 12; x += 2) {
                const float dx = static_cast<float>(x - 10);
                const float dz = static_cast<float>(z - 3);
                if (dx * dx + dz * dz < 9.0f || dx * dx + dz * dz > 30.0f) continue;
                GridNode* cell = grid->GetNode(x, z);
                if (!cell || !cell->Walkable()) continue;
                auto* unit = Spawn<E::VexilWarrior>(warrior, cell, vexil, true);
                if (!unit) continue;
                ++spawned;
                Cindral::Dungeon::Grids::TargetDestroyableSearch trial(aldren, rule);
                trial.SearchTarget(false);
                if (trial.GetTargets().size() > found && !first) first = unit;
                found = trial.GetTargets().size();
            }
        }
        int far = 0;
        for (int z = 19; z >= 15 && far < 39 - spawned; --z) {
            for (int x = 0; x < 20 && far < 39 - spawned; ++x) {
                GridNode* cell = grid->GetNode(x, z);
                if (!cell || !cell->Walkable()) continue;
                if (Spawn<E::VexilWarrior>(warrior, cell, vexil, true)) ++far;
            }
        }
        if (!first || found < 12 || far < 39 - spawned) Fail("too few warriors in reach or too few cells");
    }
    bool Ready() const { return error.empty() && rifle; }
    // The displays the runs queued, dropped between runs.
    static void DropSteps()
    {
        if (auto* timeline = BlackboxManager::GetTimeline()) timeline->Destroy();
    }
};

ChainStage& Stage()
{
    static ChainStage stage;
    return stage;
}

void Report(benchmark::State& state, double seconds, std::size_t runs, std::size_t found)
{
    state.counters["frame_pct"] = runs ? seconds / static_cast<double>(runs) / kFrame * 100.0 : 0.0;
    state.counters["main_targets"] = static_cast<double>(found);
}

void BM_ChainAimInit(benchmark::State& state)
{
    ChainStage& stage = Stage();
    if (!stage.Ready()) return state.SkipWithError(stage.error.c_str());
    double spent = 0.0;
    std::size_t runs = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        auto aim = std::make_shared<Aim>(stage.aldren, stage.rifle);
        const auto start = std::chrono::steady_clock::now();
        auto routine = aim->Initialize();
        while (routine.MoveNext()) {
        }
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
        found = aim->GetSearch() ? aim->GetSearch()->GetTargets().size() : 0;
        state.PauseTiming();
        aim.reset();
        ChainStage::DropSteps();
        stage.app->Tick();
        state.ResumeTiming();
    }
    Report(state, spent, runs, found);
}
BENCHMARK(BM_ChainAimInit)->Unit(benchmark::kMillisecond);

void BM_ChainAimHover(benchmark::State& state)
{
    ChainStage& stage = Stage();
    if (!stage.Ready()) return state.SkipWithError(stage.error.c_str());
    auto aim = std::make_shared<Aim>(stage.aldren, stage.rifle);
    auto routine = aim->Initialize();
    while (routine.MoveNext()) {
    }
    ChainStage::DropSteps();
    auto* target = dynamic_cast<E::INodeDestroyable*>(stage.first);
    double spent = 0.0;
    std::size_t runs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        aim->OnHovered(target);
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
        state.PauseTiming();
        aim->OnHovered(nullptr);
        ChainStage::DropSteps();
        state.ResumeTiming();
    }
    Report(state, spent, runs, aim->GetSearch() ? aim->GetSearch()->GetTargets().size() : 0);
    aim.reset();
    ChainStage::DropSteps();
}
BENCHMARK(BM_ChainAimHover)->Unit(benchmark::kMicrosecond);

void BM_ChainAimAiPath(benchmark::State& state)
{
    ChainStage& stage = Stage();
    if (!stage.Ready()) return state.SkipWithError(stage.error.c_str());
    auto* target = dynamic_cast<E::INodeDestroyable*>(stage.first);
    double spent = 0.0;
    std::size_t runs = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto aim = std::make_shared<Aim>(stage.aldren, stage.rifle);
        aim->Search();
        aim->SelectTarget(target);
        auto task = aim->GetTask(stage.rifle);
        benchmark::DoNotOptimize(task);
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
        found = aim->GetSearch() ? aim->GetSearch()->GetTargets().size() : 0;
    }
    Report(state, spent, runs, found);
}
BENCHMARK(BM_ChainAimAiPath)->Unit(benchmark::kMillisecond);

} // namespace
