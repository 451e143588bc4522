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

#include "AimBenchStage.h"

#include "data/Skill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillContainer.h"
#include "data/SkillInstance.h"
#include "tasks/attacks/TaskSkillZephelRiflePrepare.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

namespace E = Cindral::Dungeon::Entities;
using Aim = Cindral::Dungeon::Attacks::Tasks::TaskSkillZephelRiflePrepare;

struct ChainStage : AimBenchStage {
    Cindral::Dungeon::Data::ISkill* rifle = nullptr;
    std::shared_ptr<Cindral::Dungeon::Data::SkillInstance> skill;

    ChainStage()
    {
        if (!LoadWithAldren()) return;
        const auto asset = content.FindByName<Cindral::Dungeon::Data::Skill>("Zephel Rifle");
        if (!asset) {
            Fail("the rifle is missing");
            return;
        }
        skill = std::make_shared<Cindral::Dungeon::Data::SkillInstance>(asset, false);
        skill->Initialize(nullptr, aldren);
        aldren->GetSkills().Add(skill);
        aldren->GetSkills().Enable(skill);
        rifle = skill.get();
        Surround(skill->Get<Cindral::Dungeon::Data::SkillBehaviourTarget>()->GetDefaultInfo(), 12);
    }
    bool Ready() const { return error.empty() && rifle; }
};

ChainStage& Stage()
{
    static ChainStage stage;
    return stage;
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
    AimBenchStage::Report(state, spent, runs, "main_targets", found);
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
    AimBenchStage::Report(state, spent, runs, "main_targets", aim->GetSearch() ? aim->GetSearch()->GetTargets().size() : 0);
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
    AimBenchStage::Report(state, spent, runs, "main_targets", found);
}
BENCHMARK(BM_ChainAimAiPath)->Unit(benchmark::kMillisecond);

} // namespace
