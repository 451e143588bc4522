// The cone and line weapons headless on the AI test room "TestAiRoom" (20 x 20 cells, with its
// walls): 40 units, the player's Aldren on (10, 3) with the workshop's Talvic flamer (a 90° cone
// of 4) and Pyrelance (a line of 8) in his hands, ten warriors around him within 3 to 5.5
// cells, the others of the forty at the room's far end; the cone looks at the first warrior
// found, the line at the warrior whose line holds the most units.
// Three cases:
// - sweep_frame: one frame of the flamer's sweep once its records are made (OnVfxUpdated: the
//   flame placed, the ten records updated); goal under 0.2 % of a 33 ms frame;
// - line_test: the Pyrelance's line test toward the warriors (GetTargets); goal under 1 %;
// - cone_reaim: a re-aim of the cone (RefreshRadius: the decal turned, the search, the marks
//   and previews queued); goal under 5 %.
// Counters: frame_pct, the share of a 33 ms frame one run takes; targets, the units found.

#include "AimBenchStage.h"

#include "data/Equipment.h"
#include "data/EquipmentContainer.h"
#include "data/EquipmentInstance.h"
#include "data/Skill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillContainer.h"
#include "grid/TargetDestroyableInfo.h"
#include "platform/scene/GameObject.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetsPrepare.h"
#include "tasks/attacks/TaskSkillPyrelancePrepare.h"
#include "tasks/attacks/TaskSkillTalvicFlamerExecute.h"
#include "vfx/VFXProjectileContainer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

namespace E = Cindral::Dungeon::Entities;
using Cindral::Dungeon::Attacks::Tasks::TaskSkillAttackConeAreaTargetsPrepare;
using Cindral::Dungeon::Attacks::Tasks::TaskSkillPyrelancePrepare;
using Cindral::Dungeon::Attacks::Tasks::TaskSkillTalvicFlamerExecute;
using Cindral::Dungeon::Blackbox::BlackboxManager;

constexpr std::size_t kInCone = 10;

struct ConeLineStage : AimBenchStage {
    Cindral::Dungeon::Data::ISkill* flamer = nullptr;
    Cindral::Dungeon::Data::ISkill* lance = nullptr;
    std::vector<std::shared_ptr<Cindral::Dungeon::Data::EquipmentInstance>> items;
    glm::vec3 ahead{0.0f};
    glm::vec3 lineAim{0.0f};

    ConeLineStage()
    {
        if (!LoadWithAldren()) return;
        flamer = Learn("Talvic Flamer");
        lance = Learn("Pyrelance");
        const auto rifle = content.FindByName<Cindral::Dungeon::Data::Skill>("Zephel Rifle");
        if (!flamer || !lance || !rifle) {
            Fail("the flamer, the lance or the rifle is missing");
            return;
        }
        // Ten warriors for the sweep, found by the rifle's circle of 6.
        if (!Surround(rifle->Get<Cindral::Dungeon::Data::SkillBehaviourTarget>()->GetDefaultInfo(), kInCone)) return;
        // The aims look at the first warrior found, at Aldren's height, as a click there aims.
        ahead = found->GetTargets().front()->GetTarget()->GetCenterPosition();
        ahead.y = aldren->GetCenterPosition().y;
        // The line looks at the warrior whose line holds the most units: the room's block
        // stands in front of Aldren and stops the lance's line toward some of them.
        TaskSkillPyrelancePrepare trial(aldren, lance);
        std::size_t most = 0;
        for (const auto& info : found->GetTargets()) {
            const glm::vec3 toward = info->GetTarget()->GetCenterPosition();
            trial.GetTargets(toward);
            if (trial.GetTargetInfos().size() <= most) continue;
            most = trial.GetTargetInfos().size();
            lineAim = toward;
        }
        if (most == 0) Fail("no line of the lance reaches a warrior");
    }
    // The workshop's item of that name in Aldren's hand, its weapon in his set, as the hub equips it.
    Cindral::Dungeon::Data::ISkill* Learn(const char* name)
    {
        const auto asset = content.FindByName<Cindral::Dungeon::Data::Equipment>(name);
        if (!asset) return nullptr;
        auto item = std::make_shared<Cindral::Dungeon::Data::EquipmentInstance>(asset, false);
        item->Initialize(aldren);
        aldren->GetEquipments().Add(item);
        items.push_back(item);
        for (const auto& skill : item->GetAdditionalSkills()) {
            aldren->GetSkills().Add(skill);
            aldren->GetSkills().Enable(skill);
            return skill.get();
        }
        return nullptr;
    }
    bool Ready() const { return error.empty() && flamer && lance; }
};

ConeLineStage& Stage()
{
    static ConeLineStage stage;
    return stage;
}

void BM_ConeSweepFrame(benchmark::State& state)
{
    ConeLineStage& stage = Stage();
    if (!stage.Ready()) return state.SkipWithError(stage.error.c_str());
    auto sweep = std::make_shared<TaskSkillTalvicFlamerExecute>(stage.aldren, stage.flamer);
    for (std::size_t i = 0; i < kInCone; ++i) sweep->AddTargetInfo(stage.found->GetTargets()[i]);
    sweep->SetTargetPoint(stage.ahead);
    BlackboxManager::StartBlackboxRoutine(BlackboxManager::Execute(sweep));
    for (int frame = 0; frame < 300 && sweep->GetSweepData().empty(); ++frame) stage.app->Tick();
    if (sweep->GetSweepData().size() != kInCone) return state.SkipWithError("the sweep made no records");
    const auto flames = Brasswick::Engine::GameObject::FindObjectsOfType<Cindral::Dungeon::Effects::VFXProjectileContainer>();
    Cindral::Dungeon::Effects::VFXProjectileContainer* flame = flames.empty() ? nullptr : flames.front();
    double spent = 0.0;
    std::size_t runs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        sweep->OnVfxUpdated(flame);
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
    }
    AimBenchStage::Report(state, spent, runs, "targets", sweep->GetSweepData().size());
    BlackboxManager::ClearBlackboxRoutine();
    ConeLineStage::DropSteps();
}
BENCHMARK(BM_ConeSweepFrame)->Unit(benchmark::kMicrosecond);

void BM_LineTest(benchmark::State& state)
{
    ConeLineStage& stage = Stage();
    if (!stage.Ready()) return state.SkipWithError(stage.error.c_str());
    auto line = std::make_shared<TaskSkillPyrelancePrepare>(stage.aldren, stage.lance);
    const glm::vec3 aimed = stage.lineAim;
    double spent = 0.0;
    std::size_t runs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        line->GetTargets(aimed);
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
    }
    AimBenchStage::Report(state, spent, runs, "targets", line->GetTargetInfos().size());
}
BENCHMARK(BM_LineTest)->Unit(benchmark::kMicrosecond);

void BM_ConeReaim(benchmark::State& state)
{
    ConeLineStage& stage = Stage();
    if (!stage.Ready()) return state.SkipWithError(stage.error.c_str());
    auto aim = std::make_shared<TaskSkillAttackConeAreaTargetsPrepare>(stage.aldren, stage.flamer);
    auto routine = aim->Initialize();
    while (routine.MoveNext()) {
    }
    aim->SetSearch(nullptr, stage.ahead);
    aim->RefreshRadius();
    ConeLineStage::DropSteps();
    double spent = 0.0;
    std::size_t runs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        aim->RefreshRadius();
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
        state.PauseTiming();
        ConeLineStage::DropSteps();
        state.ResumeTiming();
    }
    AimBenchStage::Report(state, spent, runs, "targets", aim->GetSearch() ? aim->GetSearch()->GetTargets().size() : 0);
    aim.reset();
    ConeLineStage::DropSteps();
}
BENCHMARK(BM_ConeReaim)->Unit(benchmark::kMillisecond);

} // namespace
