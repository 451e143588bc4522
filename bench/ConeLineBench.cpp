// The cone and line weapons headless on the AI test room "TestAiRoom" (20 x 20 cells, with its
// walls): 40 units, the player's Aldren on (10, 3) with the workshop's Talvic flamer (a 90° cone
// of 4) and Pyrelance (a line of 8) in his hands, ten warriors around him within 3 to 5.5
// cells, the others of the forty at the room's far end; the aims look at the first warrior found.
// Three cases:
// - sweep_frame: one frame of the flamer's sweep once its records are made (OnVfxUpdated: the
//   flame placed, the ten records updated); goal under 0.2 % of a 33 ms frame;
// - line_test: the Pyrelance's line test toward the warriors (GetTargets); goal under 1 %;
// - cone_reaim: a re-aim of the cone (RefreshRadius: the decal turned, the search, the marks
//   and previews queued); goal under 5 %.
// Counters: frame_pct, the share of a 33 ms frame one run takes; targets, the units found.

#include "BattleBenchRoom.h"

#include "blackbox/Timeline.h"
#include "data/Equipment.h"
#include "data/EquipmentContainer.h"
#include "data/EquipmentInstance.h"
#include "data/Skill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillContainer.h"
#include "data/SkillInstance.h"
#include "framework/Libraries/ShapeLibrary.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetsPrepare.h"
#include "tasks/attacks/TaskSkillPyrelancePrepare.h"
#include "tasks/attacks/TaskSkillTalvicFlamerExecute.h"
#include "vfx/VFXProjectileContainer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace E = Cindral::Dungeon::Entities;
using Cindral::Dungeon::Attacks::Tasks::TaskSkillAttackConeAreaTargetsPrepare;
using Cindral::Dungeon::Attacks::Tasks::TaskSkillPyrelancePrepare;
using Cindral::Dungeon::Attacks::Tasks::TaskSkillTalvicFlamerExecute;
using Cindral::Dungeon::Blackbox::BlackboxManager;

constexpr double kFrame = 1.0 / 30.0;
constexpr std::size_t kInCone = 10;

struct ConeLineStage : BattleBenchRoom {
    E::NodeControllable* aldren = nullptr;
    Cindral::Dungeon::Data::ISkill* flamer = nullptr;
    Cindral::Dungeon::Data::ISkill* lance = nullptr;
    std::vector<std::shared_ptr<Cindral::Dungeon::Data::EquipmentInstance>> items;
    std::shared_ptr<Cindral::Dungeon::Grids::TargetDestroyableSearch> cone;
    glm::vec3 ahead{0.0f};

    ConeLineStage()
    {
        if (!Load()) return;
        app->Scenes().GetActiveScene()->CreateGameObject("ShapeLibrary")->AddComponent<Brasswick::Libraries::ShapeLibrary>()->prefabConeArea =
            "Decals/UnlitCone";
        aldren = Spawn<E::Forgewright>(content.FindByName<E::ForgewrightDataBase>("Forgewright_Aldren"), grid->GetNode(10, 3), cindral,
                                       true);
        const auto warrior = content.FindByName<E::VexilWarriorDataBase>("Vexil Warrior");
        if (!aldren || !warrior) {
            Fail("Aldren or the warrior is missing");
            return;
        }
        flamer = Learn("Talvic Flamer");
        lance = Learn("Pyrelance");
        if (!flamer || !lance) {
            Fail("the flamer or the lance is missing");
            return;
        }
        // Warriors around Aldren within the rifle's circle of 6 until it finds ten (the sweep's
        // targets); none beside him, where a warrior would hold him in melee.
        const auto rifle = content.FindByName<Cindral::Dungeon::Data::Skill>("Zephel Rifle");
        if (!rifle) {
            Fail("the rifle is missing");
            return;
        }
        const auto rule = rifle->Get<Cindral::Dungeon::Data::SkillBehaviourTarget>()->GetDefaultInfo();
        int spawned = 0;
        for (int z = 0; z <= 8 && (!cone || cone->GetTargets().size() < kInCone); ++z) {
            for (int x = 5; x <= 15 && (!cone || cone->GetTargets().size() < kInCone); x += 2) {
                const float dx = static_cast<float>(x - 10);
                const float dz = static_cast<float>(z - 3);
                if (dx * dx + dz * dz < 9.0f || dx * dx + dz * dz > 30.0f) continue;
                GridNode* cell = grid->GetNode(x, z);
                if (!cell || !cell->Walkable()) continue;
                if (!Spawn<E::VexilWarrior>(warrior, cell, vexil, true)) continue;
                ++spawned;
                cone = std::make_shared<Cindral::Dungeon::Grids::TargetDestroyableSearch>(aldren, rule);
                cone->SearchTarget(false);
            }
        }
        // The aims look at the first warrior found, at Aldren's height, as a click there aims.
        if (cone && !cone->GetTargets().empty()) {
            ahead = cone->GetTargets().front()->GetTarget()->GetCenterPosition();
            ahead.y = aldren->GetCenterPosition().y;
        }
        int far = 0;
        for (int z = 19; z >= 15 && far < 39 - spawned; --z) {
            for (int x = 0; x < 20 && far < 39 - spawned; ++x) {
                GridNode* cell = grid->GetNode(x, z);
                if (!cell || !cell->Walkable()) continue;
                if (Spawn<E::VexilWarrior>(warrior, cell, vexil, true)) ++far;
            }
        }
        if (!cone || cone->GetTargets().size() < kInCone || far < 39 - spawned) {
            Fail("too few warriors in reach (" + std::to_string(cone ? cone->GetTargets().size() : 0) + " of " +
                 std::to_string(spawned) + ") or too few cells");
        }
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
    static void DropSteps()
    {
        if (auto* timeline = BlackboxManager::GetTimeline()) timeline->Destroy();
    }
};

ConeLineStage& Stage()
{
    static ConeLineStage stage;
    return stage;
}

void Report(benchmark::State& state, double seconds, std::size_t runs, std::size_t found)
{
    state.counters["frame_pct"] = runs ? seconds / static_cast<double>(runs) / kFrame * 100.0 : 0.0;
    state.counters["targets"] = static_cast<double>(found);
}

void BM_ConeSweepFrame(benchmark::State& state)
{
    ConeLineStage& stage = Stage();
    if (!stage.Ready()) return state.SkipWithError(stage.error.c_str());
    auto sweep = std::make_shared<TaskSkillTalvicFlamerExecute>(stage.aldren, stage.flamer);
    for (std::size_t i = 0; i < kInCone; ++i) sweep->AddTargetInfo(stage.cone->GetTargets()[i]);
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
    Report(state, spent, runs, sweep->GetSweepData().size());
    BlackboxManager::ClearBlackboxRoutine();
    ConeLineStage::DropSteps();
}
BENCHMARK(BM_ConeSweepFrame)->Unit(benchmark::kMicrosecond);

void BM_LineTest(benchmark::State& state)
{
    ConeLineStage& stage = Stage();
    if (!stage.Ready()) return state.SkipWithError(stage.error.c_str());
    auto line = std::make_shared<TaskSkillPyrelancePrepare>(stage.aldren, stage.lance);
    const glm::vec3 aimed = stage.ahead;
    double spent = 0.0;
    std::size_t runs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        line->GetTargets(aimed);
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
    }
    Report(state, spent, runs, line->GetTargetInfos().size());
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
    Report(state, spent, runs, aim->GetSearch() ? aim->GetSearch()->GetTargets().size() : 0);
    aim.reset();
    ConeLineStage::DropSteps();
}
BENCHMARK(BM_ConeReaim)->Unit(benchmark::kMillisecond);

} // namespace
