// The contact queries the move preview and the AI ask per hovered cell, on units of the shipped
// content on a 30 x 30 battle grid held by the battle's grid manager, the mission's three sides
// set:
// - a commander's 20-cell path along row 5 past 30 hostile warriors holding two unused
//   opportunity skills each (10 beside the path, 10 two rows off it, 10 far away) and 10
//   cognition pylons (5 beside the path, 5 far away): who strikes it on the way, then what it
//   collects. Goal: under 1 % of a 33 ms frame.
// - for each of 40 units (a javelin each, so the melee check runs) against 40 enemies, half of
//   them in contact and every fourth taunting: who holds it in melee and whom it must attack.
//   Goal: under 1 %.
// Counter: frame_pct, the share of a frame one iteration takes.

#include "BenchBattle.h"
#include "BenchUnits.h"

#include "boot/GameTypes.h"
#include "data/BuffAggro.h"
#include "data/BuffContainer.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillBehaviourOpportunityAttack.h"
#include "data/SkillBehaviourType.h"
#include "data/SkillContainer.h"
#include "data/SkillInstance.h"
#include "entities/CindralLibrary.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeForgewright.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeTacticalPointVexilArchive.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/Player.h"
#include "entities/VexilTacticalPointCollectableArchive.h"
#include "entities/VexilTacticalPointCollectableArchiveDataBase.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "framework/rendering/EngineConfig.h"
#include "grid/GridConfigDefault.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridPath.h"
#include "grid/GridRoom.h"
#include "helpers/Search.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchINodeSkillableConstraints.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/SharedVariableKinds.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/serialization/TypeRegistry.h"
#include "saves/GameplayConfig.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;
using namespace Cindral::Dungeon::Grids;
using Cindral::Config::SearchINodeControllableFactory;
using Cindral::Config::SearchINodeSkillableConstraints;

// A content skill that also strikes a foe leaving its owner's reach. The shipped skills carry
// no such marker yet, so the bench adds it to the skill's own behaviours.
class OpportunitySkill : public Data::SkillInstance {
public:
    OpportunitySkill(std::shared_ptr<Data::Skill> asset, bool cache) : SkillInstance(std::move(asset), cache) {}
    std::vector<std::shared_ptr<Data::SkillBehaviour>> GetBehaviours() const override
    {
        auto behaviours = SkillInstance::GetBehaviours();
        behaviours.push_back(marker);
        return behaviours;
    }

private:
    std::shared_ptr<Data::SkillBehaviourOpportunityAttack> marker = std::make_shared<Data::SkillBehaviourOpportunityAttack>();
};

struct Battle : BenchBattle {
    static constexpr int kSize = 30;

    GridManager* manager = nullptr;
    GridRoom* grid = nullptr;

    Battle()
    {
        grid = OpenFloor(kSize, manager);
    }

    NodeVexilWarrior* Warrior(int x, int z, const std::shared_ptr<Player>& side)
    {
        return SpawnOnCell<VexilWarrior>(app, units, content.FindByName<VexilWarriorDataBase>("Vexil Warrior"),
                                         grid->GetNode(x, z), side);
    }
    NodeForgewright* Commander(int x, int z)
    {
        return SpawnOnCell<Forgewright>(app, units, content.FindByName<ForgewrightDataBase>("Forgewright_Aldren"),
                                        grid->GetNode(x, z), cindral);
    }
    // A full cognition pylon, active, on its cell.
    NodeTacticalPointVexilArchive* Pylon(int x, int z)
    {
        auto entity = std::make_shared<VexilTacticalPointCollectableArchive>();
        entity->RefData(content.FindByName<VexilTacticalPointCollectableArchiveDataBase>(
            "VexilTacticalPointCollectableArchive_Default"));
        auto routine = static_cast<IEntity&>(*entity).Spawn();
        while (routine.MoveNext()) app.Tick();
        units.push_back(entity);
        auto* pylon = entity->GetNodeComponent();
        Brasswick::Engine::GameObject* object = pylon->GetGameObject();
        Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        GridNode* cell = grid->GetNode(x, z);
        pylon->SetGridNode(cell);
        pylon->SetPosition(cell->Position());
        object->GetTransform().SetPosition(cell->Position());
        pylon->SetActive(true);
        pylon->SetTacticalPoint(2);
        object->SetActive(true);
        app.Tick();
        return pylon;
    }
    // An instance of the named content skill added to the unit's skills.
    template <class S = Data::SkillInstance> void Give(INodeSkillable* unit, const std::string& skill)
    {
        auto given = std::make_shared<S>(content.FindByName<Data::Skill>(skill), true);
        unit->GetSkills().Add(given);
        unit->GetSkills().Enable(given);
    }
};

double FramePercent(const benchmark::State& state, std::chrono::steady_clock::time_point start)
{
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / static_cast<double>(state.iterations()) / 0.033 * 100.0;
}

void BM_PathContacts(benchmark::State& state)
{
    Battle battle;
    NodeForgewright* commander = battle.Commander(5, 5);
    GridPath path;
    for (int x = 5; x < 25; ++x) path.AddNode(battle.grid->GetNode(x, 5));
    for (int i = 0; i < 10; ++i) {
        for (int z : {6, 3, 20}) {
            NodeVexilWarrior* enemy = battle.Warrior(6 + 2 * i, z, battle.vexil);
            battle.Give<OpportunitySkill>(enemy, "Warrior Slash");
            battle.Give<OpportunitySkill>(enemy, "Warrior Sweep");
        }
    }
    for (int i = 0; i < 5; ++i) {
        battle.Pylon(7 + 4 * i, 4);
        battle.Pylon(7 + 4 * i, 25);
    }
    std::size_t strikes = 0;
    std::size_t collected = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const auto attackers = SearchINodeControllableFactory::GetOpportunityGridNodesWithAttackers(commander, &path);
        const auto collectables = SearchINodeControllableFactory::GetGridNodesWithCollectables(commander, &path);
        strikes = 0;
        for (const auto& entry : attackers) strikes += entry.second.size();
        collected = 0;
        for (const auto& entry : collectables) collected += entry.second.size();
        benchmark::DoNotOptimize(strikes);
        benchmark::DoNotOptimize(collected);
    }
    state.counters["frame_pct"] = FramePercent(state, start);
    state.counters["attackers"] = static_cast<double>(strikes);
    state.counters["collected"] = static_cast<double>(collected);
    state.counters["able"] =
        static_cast<double>(SearchINodeControllableFactory::GetAllEnemyCanOpportunity(commander).size());
}
BENCHMARK(BM_PathContacts)->Unit(benchmark::kMicrosecond);

void BM_MeleeAggroAndAggroTarget(benchmark::State& state)
{
    Battle battle;
    std::vector<NodeVexilWarrior*> units;
    auto provoke = battle.content.FindByName<Data::BuffAggro>("BuffAggro_Provoke");
    for (int i = 0; i < 20; ++i) {
        for (int z : {10, 11}) {
            NodeVexilWarrior* unit = battle.Warrior(5 + i, z, battle.cindral);
            battle.Give(unit, "Warrior Javelin");
            units.push_back(unit);
        }
        for (int z : {12, 16}) {
            NodeVexilWarrior* enemy = battle.Warrior(5 + i, z, battle.vexil);
            if (i % 4 == 0 && provoke) enemy->GetBuffs().Add(provoke);
        }
    }
    std::size_t held = 0;
    std::size_t drawn = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        held = 0;
        drawn = 0;
        for (NodeVexilWarrior* unit : units) {
            held += SearchINodeControllableFactory::GetMeleeAggro(unit, nullptr).size();
            if (SearchINodeSkillableConstraints::GetAggroTarget(unit)) ++drawn;
        }
        benchmark::DoNotOptimize(held);
        benchmark::DoNotOptimize(drawn);
    }
    state.counters["frame_pct"] = FramePercent(state, start);
    state.counters["held"] = static_cast<double>(held);
    state.counters["drawn"] = static_cast<double>(drawn);
}
BENCHMARK(BM_MeleeAggroAndAggroTarget)->Unit(benchmark::kMicrosecond);

} // namespace
