// The move previews of one hover on a 40 x 40 walking grid: the commander in the middle with a
// range of 6 and one point on its side, 10 active enemies of which 4 hold an opportunity strike
// next to the hovered paths, and 5 cognition stores, 3 of them beside the paths. A hover computes
// the path, its price, the threat and collection differences, the path line, cursor and label,
// the gauge preview and the field-of-view distances to every enemy.
// - BM_HoverPreviews: hovers alternating between two cells whose threats and collections
//   differ, so each one changes labels and markers. frame_pct: the share of a 33 ms frame one
//   hover takes. Goal: under 5 %.
// - BM_HoverSameThreats: hovers alternating between two cells with the same threats and
//   collections. label_steps, marker_steps and effects_made count, over all hovers, the label
//   and marker steps queued and the effects made: all three must stay 0.

#include "BenchBattle.h"
#include "BenchUnits.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/IStep.h"
#include "blackbox/StepGameObjectDestroy.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineLayer.h"
#include "blackbox/TimelineSubLayer.h"
#include "data/Attribute.h"
#include "data/AttributeModifierContainer.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/Skill.h"
#include "data/SkillContainer.h"
#include "data/SkillInstance.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/Node.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeTacticalPointVexilArchive.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/util/Guid.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepare.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepVFXPlay.h"
#include "ui/HUDLibrary.h"
#include "vfx/VFX.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;
using namespace Cindral::Dungeon::Grids;
using Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillMovePrepare;

constexpr double kFrame = 0.033;

struct Battle : BenchBattle {
    static constexpr int kSize = 40;

    GridManager* manager = nullptr;
    GridRoom* grid = nullptr;
    NodeForgewright* commander = nullptr;
    std::shared_ptr<Data::AttributeMovementRangeMax> range;
    std::vector<std::shared_ptr<Data::ISkill>> skills;

    Battle()
    {
        grid = OpenFloor(kSize, manager);
        scene->CreateGameObject("Blackbox")->AddComponent<Blackbox::BlackboxManager>()->SetEnabled(false);
        auto* effects = scene->CreateGameObject("VFXLibrary")->AddComponent<Brasswick::Libraries::VFXLibrary>();
        effects->attackLine = "Effects/VFX/attackLine";
        effects->highlightGridNodeOpportunity = "Effects/VFX/highlightGridNodeOpportunity";
        effects->highlightGridNodeCollect = "Effects/VFX/highlightGridNodeCollect";
        effects->highlightGridNodeScanGreen = "Effects/VFX/highlightGridNodeScanGreen";
        auto* hud = scene->CreateGameObject("HUDLibrary")->AddComponent<Brasswick::Libraries::HUDLibrary>();
        hud->matAreaLine = "Materials/AreaLine";
        hud->matPathLine = "Materials/PathLine";

        commander = SpawnOnCell<Forgewright>(app, units, content.FindByName<ForgewrightDataBase>("Forgewright_Aldren"),
                                             grid->GetNode(20, 20), cindral);
        range = Data::Attribute::CreateDefault<Data::AttributeMovementRangeMax>(Brasswick::Engine::Guid::New(), 6.0f);
        range->SetType(Data::Attribute::TYPE::SET);
        commander->GetAttributes().AddModifier(*range);
        commander->GetNodePlayer()->GetNodePlayerData()->tacticalPoint = 1;

        // The four that may strike: one beside the start, two along the east path, one along
        // the north path; then six far away.
        const std::pair<int, int> threatening[] = {{19, 21}, {22, 19}, {23, 21}, {21, 22}};
        const std::pair<int, int> far[] = {{4, 4}, {36, 4}, {4, 36}, {36, 36}, {8, 30}, {32, 10}};
        auto strike = content.FindByName<Data::Skill>("Sample Strike");
        for (const auto& [x, z] : threatening) Enemy(x, z, strike);
        for (const auto& [x, z] : far) Enemy(x, z, nullptr);
        for (const auto& [x, z] : {std::pair{25, 19}, std::pair{19, 25}, std::pair{23, 23}, std::pair{30, 30}, std::pair{5, 20}}) {
            Store(x, z);
        }
    }

    void Enemy(int x, int z, const std::shared_ptr<Data::Skill>& strike)
    {
        auto* unit = dynamic_cast<NodeVexilWarrior*>(
            SpawnOnCell<VexilWarrior>(app, units, content.FindByName<VexilWarriorDataBase>("Vexil Warrior"), grid->GetNode(x, z), vexil));
        if (!unit) return;
        unit->Record().isActive = true;
        unit->RefreshSearch();
        if (!strike) return;
        auto skill = std::make_shared<Data::SkillInstance>(strike, false);
        skill->Initialize(nullptr, unit);
        unit->GetSkills().Add(skill);
        unit->GetSkills().Enable(skill);
        skills.push_back(skill);
    }

    void Store(int x, int z)
    {
        Brasswick::Engine::GameObject* object = scene->CreateGameObject("Store");
        object->AddComponent<Node>();
        auto* store = object->AddComponent<NodeTacticalPointVexilArchive>();
        Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        store->tacticalPointMax = 3;
        store->SetTacticalPoint(3);
        store->SetActive(true);
        store->SetGridNode(grid->GetNode(x, z));
        store->RefreshSearch();
    }

    // The aiming, its area made.
    std::unique_ptr<TaskINodeSkillableSkillMovePrepare> Aim()
    {
        auto aim = std::make_unique<TaskINodeSkillableSkillMovePrepare>(commander);
        Brasswick::Engine::Routine routine = aim->Initialize();
        while (routine.MoveNext()) {
        }
        return aim;
    }

    // The queued steps play and the scene's destroyed objects go.
    void Play()
    {
        Blackbox::BlackboxManager::GetTimeline()->Update(1.0f / 30.0f);
        app.Tick();
    }
};

// The queued label and marker steps and the play steps of effects.
struct Counted {
    int labels = 0;
    int markers = 0;
};

Counted CountQueued()
{
    Counted counted;
    for (const auto& layer : Blackbox::BlackboxManager::GetTimeline()->GetLayers()) {
        for (const auto& subLayer : layer->GetSubLayers()) {
            for (const auto& step : subLayer->GetSteps()) {
                const Blackbox::Steps::IStep* raw = step.get();
                if (dynamic_cast<const Timelines::StepHUDINodeTextInfoShow*>(raw) ||
                    dynamic_cast<const Timelines::StepHUDINodeTextInfoForceHide*>(raw)) {
                    ++counted.labels;
                }
                if (dynamic_cast<const Blackbox::Steps::StepGameObjectDestroy*>(raw) ||
                    dynamic_cast<const Blackbox::Steps::StepVFXPlay<Effects::VFX>*>(raw)) {
                    ++counted.markers;
                }
            }
        }
    }
    return counted;
}

void BM_HoverPreviews(benchmark::State& state)
{
    Battle battle;
    auto aim = battle.Aim();
    battle.Play();
    GridNode* cells[] = {battle.grid->GetNode(24, 20), battle.grid->GetNode(20, 24)};
    int turn = 0;
    double spent = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        aim->OnHovered(cells[turn]);
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        turn = 1 - turn;
        benchmark::DoNotOptimize(aim->tacticalPointCastHover);
        state.PauseTiming();
        battle.Play();
        state.ResumeTiming();
    }
    state.counters["frame_pct"] = spent / static_cast<double>(state.iterations()) / kFrame * 100.0;
    state.counters["threats"] = static_cast<double>(aim->opportunityGridNodesWithAttackersHover.size());
    state.counters["collections"] = static_cast<double>(aim->gridNodesWithCollectablesHover.size());
}
BENCHMARK(BM_HoverPreviews)->Unit(benchmark::kMicrosecond);

void BM_HoverSameThreats(benchmark::State& state)
{
    Battle battle;
    auto aim = battle.Aim();
    GridNode* cells[] = {battle.grid->GetNode(20, 24), battle.grid->GetNode(20, 25)};
    aim->OnHovered(cells[0]);
    battle.Play();
    int turn = 1;
    int labels = 0;
    int markers = 0;
    int made = 0;
    double spent = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::size_t before = battle.scene->GetRootGameObjects().size();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        aim->OnHovered(cells[turn]);
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        turn = 1 - turn;
        state.PauseTiming();
        const Counted counted = CountQueued();
        labels += counted.labels;
        markers += counted.markers;
        made += static_cast<int>(battle.scene->GetRootGameObjects().size()) - static_cast<int>(before);
        battle.Play();
        state.ResumeTiming();
    }
    state.counters["frame_pct"] = spent / static_cast<double>(state.iterations()) / kFrame * 100.0;
    state.counters["label_steps"] = labels;
    state.counters["marker_steps"] = markers;
    state.counters["effects_made"] = made;
    state.counters["threats"] = static_cast<double>(aim->opportunityGridNodesWithAttackersHover.size());
    state.counters["collections"] = static_cast<double>(aim->gridNodesWithCollectablesHover.size());
}
BENCHMARK(BM_HoverSameThreats)->Unit(benchmark::kMicrosecond);

} // namespace
