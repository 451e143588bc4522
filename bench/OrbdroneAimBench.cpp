// The drone's two aims headless on the AI test room "TestAiRoom" (both grids, 20 x 20 cells):
// 40 units lined up (Aldren and nineteen drudges against twenty warriors), Aldren carrying the
// shipped drone cradle, its drone spawned at him, given its owner and data-net reach as the
// battle's launch gives them, and following him.
// Three cases:
// - move_init: the move-or-target aim's initialisation (the flood from the drone, the
//   forbidden-cell markers); goal under 5 % of a 33 ms frame;
// - move_pick: a pick of a warrior after it (a trace of the same flood, the data-net search at
//   the destination), two warriors in turn so each pick traces anew; goal under 1 %;
// - attach_frame: one frame of the attach aim's search, one unit's best path over its outline
//   cells (its cached path dropped first); goal under 2 %.
// Counters: frame_pct, the share of a 33 ms frame one run takes.

#include "BattleBenchRoom.h"

#include "data/AttributeLumivellRadius.h"
#include "data/EquipmentBehaviourOrbdrone.h"
#include "gameeffects/GameEffectIAttributableAddAttribute.h"
#include "blackbox/Timeline.h"
#include "data/Equipment.h"
#include "data/EquipmentBehaviourOrbdroneData.h"
#include "data/EquipmentInstance.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillContainer.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"
#include "entities/Orbdrone.h"
#include "entities/OrbdroneDataBase.h"
#include "grid/GridPath.h"
#include "tasks/attacks/TaskSkillOrbdroneAttachPrepare.h"
#include "tasks/attacks/TaskSkillOrbdroneMoveOrTargetPrepare.h"
#include "tasks/interactive/TaskNodeOrbdroneFollowSet.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

namespace E = Cindral::Dungeon::Entities;
namespace D = Cindral::Dungeon::Data;
using MoveAim = Cindral::Dungeon::Attacks::Tasks::TaskSkillOrbdroneMoveOrTargetPrepare;
using AttachAim = Cindral::Dungeon::Attacks::Tasks::TaskSkillOrbdroneAttachPrepare;

constexpr double kFrame = 1.0 / 30.0;

struct DroneStage : BattleBenchRoom {
    E::NodeForgewright* aldren = nullptr;
    std::vector<E::NodeControllable*> warriors;
    std::shared_ptr<D::EquipmentInstance> cradle;
    D::ISkill* moveOrTarget = nullptr;
    D::ISkill* attach = nullptr;
    std::shared_ptr<E::Orbdrone> droneEntity;
    E::NodeOrbdrone* drone = nullptr;

    DroneStage()
    {
        if (!Load()) return;
        const auto lined = LineUp(false);
        if (lined.size() != 40) {
            Fail("the forty units were not lined up");
            return;
        }
        aldren = dynamic_cast<E::NodeForgewright*>(lined.front());
        for (std::size_t i = 1; i < lined.size(); i += 2) warriors.push_back(lined[i]);
        const auto item = content.FindByName<D::Equipment>("Orbdrone Cradle");
        const auto definition = content.FindByName<E::OrbdroneDataBase>("Orbdrone_Default");
        if (!aldren || !item || !definition) {
            Fail("Aldren, the cradle or the drone is missing");
            return;
        }
        cradle = std::make_shared<D::EquipmentInstance>(item, false);
        cradle->Initialize(aldren);
        aldren->GetEquipments().Add(cradle);
        for (const auto& skill : cradle->GetAdditionalSkills()) {
            aldren->GetSkills().Add(skill);
            aldren->GetSkills().Enable(skill);
            const std::string name = skill->GetRefSkill()->name;
            if (name == "Orbdrone Move Or Target") moveOrTarget = skill.get();
            if (name == "Orbdrone Attach") attach = skill.get();
        }
        if (!moveOrTarget || !attach) {
            Fail("the cradle carries no drone skills");
            return;
        }
        // The drone as the battle's launch spawns it: at its commander, linked by its item.
        droneEntity = std::make_shared<E::Orbdrone>();
        droneEntity->RefData(definition);
        auto spawn = static_cast<E::IEntity&>(*droneEntity).Spawn();
        while (spawn.MoveNext()) app->Tick();
        drone = dynamic_cast<E::NodeOrbdrone*>(droneEntity->GetNodeComponent());
        if (!drone) {
            Fail("the drone was not spawned");
            return;
        }
        Brasswick::Engine::GameObject* object = drone->GetGameObject();
        object->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(Brasswick::Engine::Guid::New());
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        drone->SetGridNode(aldren->GetGridNode());
        drone->SetPosition(aldren->GetGridNode()->Position());
        object->GetTransform().SetPosition(aldren->GetGridNode()->Position());
        drone->SetPlayer(cindral);
        object->SetActive(true);
        drone->RefreshSearch();
        drone->GetNodeOrbdroneData()->Owner(aldren);
        cradle->GetData<D::EquipmentBehaviourOrbdroneData>()->Orbdrone(drone);
        // As the launch's owner action does: the data-net reach the cradle gives the drone
        // (without it every read of the reach makes a throw-away attribute).
        const auto behaviour = cradle->Get<D::EquipmentBehaviourOrbdrone>();
        if (behaviour) {
            Cindral::Dungeon::Blackbox::GameEffects::GameEffectIAttributableAddAttribute(
                drone, std::make_shared<D::AttributeLumivellRadius>(behaviour->GetLumivellRadius()))
                .Apply();
        }
        if (drone->GetRadiusMax() <= 0.0f) {
            Fail("the drone has no data-net reach");
            return;
        }
        if (!RunToEnd(std::make_shared<Cindral::Dungeon::Interactive::Tasks::TaskNodeOrbdroneFollowSet>(drone, aldren->Get()))) {
            Fail("the drone did not start following Aldren");
        }
    }
    bool Ready() const { return error.empty() && drone; }
    // The displays the runs queued, dropped between runs.
    static void DropSteps()
    {
        if (auto* timeline = BlackboxManager::GetTimeline()) timeline->Destroy();
    }
    static void Finish(Brasswick::Engine::Routine routine)
    {
        while (routine.MoveNext()) {
        }
    }
};

DroneStage& Stage()
{
    static DroneStage stage;
    return stage;
}

void Report(benchmark::State& state, double seconds, std::size_t runs)
{
    state.counters["frame_pct"] = runs ? seconds / static_cast<double>(runs) / kFrame * 100.0 : 0.0;
}

void BM_OrbdroneMoveOrTargetInit(benchmark::State& state)
{
    DroneStage& stage = Stage();
    if (!stage.Ready()) return state.SkipWithError(stage.error.c_str());
    double spent = 0.0;
    std::size_t runs = 0;
    for (auto _ : state) {
        auto aim = std::make_shared<MoveAim>(stage.aldren, stage.moveOrTarget);
        const auto start = std::chrono::steady_clock::now();
        DroneStage::Finish(aim->Initialize());
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
        if (!aim->fpath) state.SkipWithError("no flood");
        state.PauseTiming();
        aim->Deactivate();
        aim.reset();
        DroneStage::DropSteps();
        stage.app->Tick();
        state.ResumeTiming();
    }
    Report(state, spent, runs);
}
BENCHMARK(BM_OrbdroneMoveOrTargetInit)->Unit(benchmark::kMillisecond);

void BM_OrbdroneMoveOrTargetPick(benchmark::State& state)
{
    DroneStage& stage = Stage();
    if (!stage.Ready()) return state.SkipWithError(stage.error.c_str());
    auto aim = std::make_shared<MoveAim>(stage.aldren, stage.moveOrTarget);
    DroneStage::Finish(aim->Initialize());
    DroneStage::DropSteps();
    E::INode* picks[] = {stage.warriors.front(), stage.warriors.back()};
    double spent = 0.0;
    std::size_t runs = 0;
    for (auto _ : state) {
        E::INode* pick = picks[runs % 2];
        const auto start = std::chrono::steady_clock::now();
        aim->OnHovered(pick);
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
        if (!aim->path || !aim->path->GetLast()) state.SkipWithError("the pick traced no path");
        state.PauseTiming();
        DroneStage::DropSteps();
        state.ResumeTiming();
    }
    Report(state, spent, runs);
    aim->Deactivate();
    aim.reset();
    DroneStage::DropSteps();
}
BENCHMARK(BM_OrbdroneMoveOrTargetPick)->Unit(benchmark::kMicrosecond);

void BM_OrbdroneAttachSearchFrame(benchmark::State& state)
{
    DroneStage& stage = Stage();
    if (!stage.Ready()) return state.SkipWithError(stage.error.c_str());
    auto aim = std::make_shared<AttachAim>(stage.aldren, stage.attach);
    DroneStage::Finish(aim->Initialize());
    DroneStage::DropSteps();
    E::INode* unit = stage.warriors.front();
    double spent = 0.0;
    std::size_t runs = 0;
    for (auto _ : state) {
        aim->cachedPaths.clear();
        const auto start = std::chrono::steady_clock::now();
        auto path = aim->GetPath(unit);
        benchmark::DoNotOptimize(path);
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
        if (!path) state.SkipWithError("no path to the warrior");
    }
    Report(state, spent, runs);
    aim->Deactivate();
    aim.reset();
    DroneStage::DropSteps();
}
BENCHMARK(BM_OrbdroneAttachSearchFrame)->Unit(benchmark::kMicrosecond);

} // namespace
