// The AI's node bases at battle scale, on a 20 x 20 open floor with 40 warriors of the shipped
// content (20 a side) and the task manager.
// - BM_AiTreeTick40Units: one frame with 40 AI units each running a fresh instance of one tree
//   of 30 nodes of the game's bases: conditions reading a plan list, a node writing a plan and
//   one action whose task waits on the timeline. Goal: the frame under 1 % of a 33 ms frame
//   (the platform's BM_FrameWith40Trees of BehaviourTreeBench is the reference beside it).
// - BM_PlanSearch: one unit's run of a search node on the unit bases: its skill's destroyable
//   search (the sample shot, range 6), one new plan per result in a plan list. BM_BareSearch:
//   the search call alone.
//   Goals: under 5 % of a 33 ms frame, and at most 1.2 x the bare search.
// - BM_PlanSearchMoveRange, BM_PlanSearchApproach: one enemy's plan search with moves in the AI
//   test room (20 x 20, 40 wall cells), 40 warriors (20 a side, each closing its cell): the
//   searcher a warrior of range 4 holding the test blaster (circle 0 to 5, line of sight). One
//   iteration is one run of GetTargetsInRangeWithMoveSkill, respectively GetTargetsWithMoveNone
//   (flood, candidates, plans, taunt filter). BM_PlanSearchMoveRangeSelectLowestLife and
//   BM_PlanSearchApproachSelectClosest add the select node a tree runs next on those plans
//   (SelectLowestLifeTargetMaxMoveRange, respectively SelectClosestTargetWithMove).
//   Goal: under 5 % of a 33 ms frame each, the select node included.
//   Counters: plans, rays (line-of-sight casts per search).
// - BM_SearchVariant/<tree>: the same room and searcher, one run of each other search variant
//   (Tests/Ai/Search*): from where it stands (waived melee lock, collectables, the sect-sparing
//   line, the cone), with moves (collectables, line, cone over 20 directions from every
//   reachable cell), the cells around a chosen target (the nearest player's warrior), pure
//   moves, the ally approach, the farthest cell and the Orrivax boss's positions (the boss on a
//   free corner cell, eight markers on free cells). The cone searches run the test cone skill.
//   The lines stand 5 cells apart with a wall across the searcher's one cell in reach, so for
//   the waived lock and the sect-sparing line two of the player's warriors step up (one into
//   melee beside it), and for the collectables a spindrel scythid (a hacker) armed alike is the
//   searcher, three cognition stores in its reach. A search that finds no plan is an error.
//   Goals: under 5 % of a 33 ms frame each, but for the cone with moves: under 30 %.
//   MitesTrapWithMove: a swarm of range 4 between the lines is the searcher, six swarm traps on
//   free cells around it (three next to cells in its reach); one run of GetTargetsMitesTrapWithMove (the
//   flood, one trap search from every reachable cell). Goal: under 5 % of a 33 ms frame.
// Counter frame_pct: the share of a 33 ms frame one iteration takes.

#include "BenchBattle.h"
#include "BenchUnits.h"

#include "ai/ActionINodeSkillable.h"
#include "ai/AiTypes.h"
#include "ai/ConditionalINodeSkillable.h"
#include "ai/SharedListTargetAction.h"
#include "ai/SharedTargetAction.h"
#include "blackbox/BlackboxManager.h"
#include "blackbox/ITaskInstant.h"
#include "blackbox/StepWaitFrame.h"
#include "blackbox/Task.h"
#include "blackbox/TimelineConfig.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillInstance.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillContainer.h"
#include "entities/EntityLife.h"
#include "entities/MitesTrap.h"
#include "entities/MitesTrapDataBase.h"
#include "entities/NodeMites.h"
#include "entities/NodeMitesTrap.h"
#include "entities/VexilMite.h"
#include "entities/VexilMiteDataBase.h"
#include "entities/NodeControllableCollectableData.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxMoveNodePosition.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/VexilOrrivax.h"
#include "entities/VexilOrrivaxDataBase.h"
#include "entities/VexilSpindrelScythid.h"
#include "entities/VexilSpindrelScythidDataBase.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "data/AttributeModifierContainer.h"
#include "data/AttributeMovementRangeMax.h"
#include "grid/Grid.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/routines/Routine.h"
#include "platform/routines/YieldValue.h"
#include "tasks/exploration/Room.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "platform/behaviour/BehaviourAsset.h"
#include "platform/behaviour/BehaviourFieldReader.h"
#include "platform/behaviour/BehaviourNode.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/ExternalBehaviour.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Cindral::Dungeon;
using Brasswick::Engine::BehaviourFieldReader;
using Brasswick::Engine::Routine;
using Brasswick::Engine::TaskStatus;

constexpr double kFrameSeconds = 1.0 / 30.0;

// The unit's first skill with a destroyable targeting rule.
std::shared_ptr<Data::SkillBehaviourTargetInfo> SkillRule(Entities::INodeSkillable& unit)
{
    for (const auto& skill : unit.GetSkills().GetEnabledSkills()) {
        const auto target = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
        if (auto rule = target ? target->GetDefaultInfo() : nullptr) return rule;
    }
    return nullptr;
}

// Success while the plan list holds at least `limit` plans.
class BenchHasPlans : public AI::ConditionalINodeSkillable {
public:
    void LoadFields(const BehaviourFieldReader& fields) override
    {
        ConditionalINodeSkillable::LoadFields(fields);
        fields.Bind("plans", plans);
        limit = fields.Fields().GetInt("limit", 0);
    }

protected:
    TaskStatus OnUpdate() override
    {
        return nodeSkillable && static_cast<int>(plans->Value().size()) >= limit ? TaskStatus::Success
                                                                                  : TaskStatus::Failure;
    }

private:
    std::shared_ptr<AI::SharedListTargetAction> plans;
    int limit = 0;
};

// Stores a new plan on the first plan's target result.
class BenchChoosePlan : public AI::ConditionalINodeSkillable {
public:
    void LoadFields(const BehaviourFieldReader& fields) override
    {
        ConditionalINodeSkillable::LoadFields(fields);
        fields.Bind("plans", plans);
        fields.Bind("plan", plan);
    }

protected:
    TaskStatus OnUpdate() override
    {
        if (plans->Value().empty()) return TaskStatus::Failure;
        plan->SetValue(std::make_shared<Grids::TargetAction>(nullptr, plans->Value().front()->TargetDestroyableInfo()));
        return TaskStatus::Success;
    }

private:
    std::shared_ptr<AI::SharedListTargetAction> plans;
    std::shared_ptr<AI::SharedTargetAction> plan;
};

class BenchStepTask : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    using Task::Execute;
    Routine Execute() override
    {
        AppendStep(std::make_shared<Blackbox::Steps::StepWaitFrame>());
        co_return;
    }
};

inline Routine Dispatch(std::shared_ptr<Blackbox::Tasks::ITask> task)
{
    co_yield Blackbox::BlackboxManager::Execute(std::move(task));
}

// Plays a one-frame step, then waits for the timeline like every action.
class BenchPlayPlan : public AI::ActionINodeSkillable {
protected:
    Routine Task() override { return Dispatch(std::make_shared<BenchStepTask>()); }
};

// The search node: the unit's skill search, one new plan per result.
class BenchSearchPlans : public AI::ConditionalINodeSkillable {
public:
    void LoadFields(const BehaviourFieldReader& fields) override
    {
        ConditionalINodeSkillable::LoadFields(fields);
        fields.Bind("plans", plans);
    }

protected:
    TaskStatus OnUpdate() override
    {
        Entities::INodeSkillable* unit = nodeSkillable.Get();
        auto rule = unit ? SkillRule(*unit) : nullptr;
        if (!rule) return TaskStatus::Failure;
        Grids::TargetDestroyableSearch search(unit, rule);
        search.SearchTarget(false);
        auto& list = plans->Value();
        list.clear();
        for (const auto& info : search.GetTargets()) list.push_back(std::make_shared<Grids::TargetAction>(nullptr, info));
        return list.empty() ? TaskStatus::Failure : TaskStatus::Success;
    }

private:
    std::shared_ptr<AI::SharedListTargetAction> plans;
};

// 30 nodes: a selector over four sequences; the first three hold six plan conditions whose
// last fails, the fourth five conditions, the plan choice and the action.
std::string TreeText()
{
    const std::string plans = "\"plans\": { \"variable\": \"Plans\" }";
    std::string branches;
    for (int b = 0; b < 4; ++b) {
        std::string leaves;
        const int conditions = b < 3 ? 6 : 5;
        for (int c = 0; c < conditions; ++c) {
            const int limit = (b < 3 && c == conditions - 1) ? 1000 : 1;
            leaves += std::string(c ? "," : "") + "{ \"type\": \"BenchHasPlans\", \"fields\": { " + plans
                + ", \"limit\": " + std::to_string(limit) + " } }";
        }
        if (b == 3) {
            leaves += ",{ \"type\": \"BenchChoosePlan\", \"fields\": { " + plans + ", \"plan\": { \"variable\": \"Plan\" } } }";
            leaves += ",{ \"type\": \"BenchPlayPlan\" }";
        }
        branches += std::string(b ? "," : "") + "{ \"type\": \"Sequence\", \"children\": [" + leaves + "] }";
    }
    return "{ \"name\": \"BenchAi\", \"variables\": [ { \"name\": \"Plans\", \"kind\": \"SharedListTargetAction\" },"
           " { \"name\": \"Plan\", \"kind\": \"SharedTargetAction\" } ],"
           " \"root\": { \"type\": \"Selector\", \"children\": [" + branches + "] } }";
}

const char* kSearchTree = "{ \"name\": \"BenchSearch\", \"variables\": [ { \"name\": \"Plans\", \"kind\": "
                          "\"SharedListTargetAction\" } ], \"root\": { \"type\": \"BenchSearchPlans\", \"fields\": "
                          "{ \"plans\": { \"variable\": \"Plans\" } } } }";

struct AiBattle : BenchBattle {
    static constexpr int kSize = 20;
    static constexpr int kUnits = 40;

    Grids::GridManager* manager = nullptr;
    Grids::GridRoom* grid = nullptr;
    std::vector<Entities::NodeVexilWarrior*> warriors;

    AiBattle()
    {
        AI::AiTypes::Register(nodes, kinds);
        nodes.Register<BenchHasPlans>("BenchHasPlans");
        nodes.Register<BenchChoosePlan>("BenchChoosePlan");
        nodes.Register<BenchPlayPlan>("BenchPlayPlan");
        nodes.Register<BenchSearchPlans>("BenchSearchPlans");
        scene->CreateGameObject("Blackbox")->AddComponent<Blackbox::BlackboxManager>();
        grid = OpenFloor(kSize, manager);
        // The sighted warrior's model carries the hit points a search aims at.
        auto definition =
            std::make_shared<Entities::VexilWarriorDataBase>(*content.FindByName<Entities::VexilWarriorDataBase>("Vexil Warrior"));
        definition->resourcesPrefabPath = "Entities/VexilWarriorSighted";
        // Two facing lines of 20, three cells apart across the middle of the floor.
        for (int i = 0; i < kUnits; ++i) {
            const bool enemy = i % 2 == 1;
            warriors.push_back(SpawnOnCell<Entities::VexilWarrior>(app, units, definition, grid->GetNode(i / 2, enemy ? 11 : 8),
                                                                   enemy ? vexil : cindral));
        }
        app.Tick();
    }
    // The searching unit: a warrior in the middle of its line, given the shipped sample shot (range 6) so that
    // its search has a targeting rule to run.
    Entities::NodeVexilWarrior* Searcher()
    {
        Entities::NodeVexilWarrior* unit = warriors[20];
        if (auto asset = content.FindByName<Data::Skill>("Sample Shot")) {
            auto skill = std::make_shared<Data::SkillInstance>(asset, false);
            skill->Initialize(nullptr, unit);
            unit->GetSkills().Add(skill);
            unit->GetSkills().Enable(skill);
        }
        return unit;
    }
    std::shared_ptr<const Brasswick::Engine::BehaviourAsset> Parse(const std::string& text, const char* source)
    {
        return Brasswick::Engine::BehaviourAsset::Parse(text, source, nodes, kinds);
    }
};

void BM_AiTreeTick40Units(benchmark::State& state)
{
    AiBattle battle;
    auto asset = battle.Parse(TreeText(), "bench-ai");
    if (asset->Failed()) {
        state.SkipWithError(asset->Error().c_str());
        return;
    }
    for (std::size_t i = 0; i < battle.warriors.size(); ++i) {
        auto* tree = battle.warriors[i]->GetGameObject()->GetComponent<Brasswick::Engine::BehaviourTree>();
        if (!tree) tree = battle.warriors[i]->GetGameObject()->AddComponent<Brasswick::Engine::BehaviourTree>();
        tree->Settings().restartWhenComplete = true;
        tree->SetExternalBehaviour(asset->Instantiate());
        tree->Initialize();
        // Each unit holds a few plans against the other side, as a search leaves them.
        auto plans = tree->GetExternalBehaviour()->GetVariable<AI::SharedListTargetAction>("Plans");
        auto* target = battle.warriors[(i + 1) % battle.warriors.size()];
        for (int p = 0; p < 3; ++p) {
            plans->Value().push_back(std::make_shared<Grids::TargetAction>(
                nullptr, std::make_shared<Grids::TargetDestroyableInfo>(battle.warriors[i], target)));
        }
        tree->EnableBehaviour();
    }
    battle.app.Tick();
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        battle.app.Tick();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["frame_pct"] = 100.0 * seconds / static_cast<double>(state.iterations()) / kFrameSeconds;
}
BENCHMARK(BM_AiTreeTick40Units);

void BM_PlanSearch(benchmark::State& state)
{
    AiBattle battle;
    auto asset = battle.Parse(kSearchTree, "bench-search");
    Entities::NodeVexilWarrior* unit = battle.Searcher();
    if (asset->Failed() || !SkillRule(*unit)) {
        state.SkipWithError(asset->Failed() ? asset->Error().c_str() : "the warrior has no targeting skill");
        return;
    }
    auto* tree = unit->GetGameObject()->GetComponent<Brasswick::Engine::BehaviourTree>();
    if (!tree) tree = unit->GetGameObject()->AddComponent<Brasswick::Engine::BehaviourTree>();
    tree->SetExternalBehaviour(asset->Instantiate());
    Brasswick::Engine::BehaviourNode* root = tree->GetExternalBehaviour()->Root();
    auto plans = tree->GetExternalBehaviour()->GetVariable<AI::SharedListTargetAction>("Plans");
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(root->Run());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["plans"] = static_cast<double>(plans->Value().size());
    state.counters["frame_pct"] = 100.0 * seconds / static_cast<double>(state.iterations()) / kFrameSeconds;
}
BENCHMARK(BM_PlanSearch);

void BM_BareSearch(benchmark::State& state)
{
    AiBattle battle;
    Entities::NodeVexilWarrior* unit = battle.Searcher();
    const auto rule = SkillRule(*unit);
    if (!rule) {
        state.SkipWithError("the warrior has no targeting skill");
        return;
    }
    std::size_t found = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Grids::TargetDestroyableSearch search(unit, rule);
        search.SearchTarget(false);
        found = search.GetTargets().size();
        benchmark::DoNotOptimize(found);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["targets"] = static_cast<double>(found);
    state.counters["frame_pct"] = 100.0 * seconds / static_cast<double>(state.iterations()) / kFrameSeconds;
}
BENCHMARK(BM_BareSearch);

// The AI test room with its grids built by the grid manager, 40 warriors of the sighted model on
// free cells (the player's 20 on rows 8 and 9, the enemy's on rows 2 and 3, x 4 to 13), each
// closing its cell as in a battle.
struct AiRoomBattle : BenchBattle {
    const Grids::Grid* grid = nullptr;
    std::vector<Entities::NodeVexilWarrior*> warriors;
    Entities::NodeControllable* searcher = nullptr;

    AiRoomBattle() : BenchBattle("TestAiRoom")
    {
        AI::AiTypes::Register(nodes, kinds);
        content.Load(std::filesystem::path(CINDRAL_BENCH_CONTENT_DIR) / "testing" / "ai");
        scene->CreateGameObject("Blackbox")->AddComponent<Blackbox::BlackboxManager>();
        const auto rooms = Brasswick::Engine::GameObject::FindObjectsOfType<Exploration::Room>();
        const auto managers = Brasswick::Engine::GameObject::FindObjectsOfType<Grids::GridManager>();
        if (rooms.empty() || managers.empty()) return;
        Battle::BattleManager::room = rooms.front();
        managers.front()->Initialize();
        Routine build = managers.front()->CreateGrids();
        while (build.MoveNext()) {
            const Brasswick::Engine::YieldValue& yielded = build.Current();
            if (yielded.IsWait()) {
                while (yielded.WaitPtr()->KeepWaiting()) app.Tick();
            } else {
                app.Tick();
            }
        }
        grid = managers.front()->GetGrid(Grids::GridManager::GRID::Grid_1x1);
        if (!grid) return;
        auto definition =
            std::make_shared<Entities::VexilWarriorDataBase>(*content.FindByName<Entities::VexilWarriorDataBase>("Vexil Warrior"));
        definition->resourcesPrefabPath = "Entities/VexilWarriorSighted";
        for (int i = 0; i < 40; ++i) {
            const bool enemy = i >= 20;
            const int x = 4 + i % 10;
            const int z = (enemy ? 2 : 8) + (i % 20) / 10;
            Grids::GridNode* cell = grid->GetNode(x, z);
            auto* unit = SpawnOnCell<Entities::VexilWarrior>(app, units, definition, cell, enemy ? vexil : cindral);
            unit->Record().isActive = true;
            unit->RefreshSearch();
            cell->SetWalkable(false, true);
            warriors.push_back(unit);
        }
        Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
        app.Tick();
        // The enemy in the middle of the front row: range 4, the blaster and a move skill.
        searcher = warriors[35];
        Arm(*searcher);
        Give(*searcher, "Test Ai Cone");
    }
    ~AiRoomBattle() { Battle::BattleManager::room = nullptr; }

    void Give(Entities::NodeControllable& unit, const char* name)
    {
        if (auto asset = content.FindByName<Data::Skill>(name)) {
            auto skill = std::make_shared<Data::SkillInstance>(asset, false);
            skill->Initialize(nullptr, &unit);
            unit.GetSkills().Add(skill);
            unit.GetSkills().Enable(skill);
        }
    }
    // The blaster, a move skill when the unit has none, and a move range of 4.
    void Arm(Entities::NodeControllable& unit)
    {
        Give(unit, "Test Ai Blaster");
        if (!unit.GetSkills().GetSkillMove()) Give(unit, "Test Ai Move");
        if (const auto range = unit.GetAttributes().Has<Data::AttributeMovementRangeMax>()) {
            range->SetValue(4.0f);
        } else {
            Data::AttributeMovementRangeMax attribute(4.0f);
            unit.GetAttributes().Add(attribute);
        }
    }
    // Moves a unit to the cell, freeing the one it leaves and closing the new one.
    void Move(Entities::NodeControllable& unit, int x, int z)
    {
        Grids::GridNode* cell = grid ? grid->GetNode(x, z) : nullptr;
        if (!cell) return;
        for (auto* taken : unit.GetGridNodes()) {
            if (taken) taken->SetWalkable(true, true);
        }
        unit.SetGridNode(cell);
        unit.SetPosition(cell->Position());
        unit.GetGameObject()->GetTransform().SetPosition(cell->Position());
        unit.RefreshSearch();
        for (auto* taken : unit.GetGridNodes()) {
            if (taken) taken->SetWalkable(false, true);
        }
        Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
        app.Tick();
    }
    // Across the room the lines stand 5 cells apart with a wall across the searcher's one cell
    // in reach: two of the player's warriors step up within its reach and sight, off to either
    // side of the wall, and with `melee` a third into melee beside it.
    void BringPlayersNear(bool melee)
    {
        Move(*warriors[8], 13, 5);
        Move(*warriors[1], 5, 5);
        if (melee) Move(*warriors[5], 9, 4);
    }
    // The searcher becomes a collector: a spindrel scythid (a hacker among the enemies) at the
    // end of the enemy's front row, armed as the warrior was, and three of the player's
    // warriors fallen within its reach, their cognition still on them.
    void AddCollector()
    {
        auto definition = content.FindByName<Entities::VexilSpindrelScythidDataBase>("VexilSpindrelScythid_Default");
        Grids::GridNode* cell = grid ? grid->GetNode(15, 3) : nullptr;
        if (!definition || !cell) return;
        auto* collector = SpawnOnCell<Entities::VexilSpindrelScythid>(app, units, definition, cell, vexil);
        collector->Record().isActive = true;
        collector->RefreshSearch();
        for (auto* taken : collector->GetGridNodes()) {
            if (taken) taken->SetWalkable(false, true);
        }
        Arm(*collector);
        const std::pair<int, int> fallen[] = {{14, 5}, {16, 6}, {12, 6}};
        for (int i = 0; i < 3; ++i) {
            Entities::NodeVexilWarrior* body = warriors[17 + i];
            Move(*body, fallen[i].first, fallen[i].second);
            if (auto record = std::dynamic_pointer_cast<Entities::NodeControllableCollectableData>(body->Data())) {
                record->tacticalPoint = 4;
                record->tacticalPointMax = 4;
            }
            body->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 0);
            body->RefreshSearch();
        }
        app.Tick();
        searcher = collector;
    }
    // A swarm of range 4 on a free cell between the lines becomes the searcher, six swarm traps
    // on free cells around it.
    void AddSwarmAndTraps()
    {
        auto swarmDefinition = content.FindByName<Entities::VexilMiteDataBase>("Vexil Mite");
        auto trapDefinition = content.FindByName<Entities::MitesTrapDataBase>("MitesTrap_Default");
        Grids::GridNode* cell = grid ? grid->GetNode(6, 5) : nullptr;
        if (!swarmDefinition || !trapDefinition || !cell) return;
        auto* swarm = SpawnOnCell<Entities::VexilMite>(app, units, swarmDefinition, cell, vexil);
        swarm->Record().isActive = true;
        swarm->RefreshSearch();
        cell->SetWalkable(false, true);
        Arm(*swarm);
        for (const auto& [x, z] : std::vector<std::pair<int, int>>{{5, 6}, {8, 6}, {4, 4}, {12, 6}, {16, 5}, {2, 7}}) {
            if (Grids::GridNode* at = grid->GetNode(x, z)) SpawnOnCell<Entities::MitesTrap>(app, units, trapDefinition, at, vexil);
        }
        Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
        app.Tick();
        searcher = swarm;
    }
    // The Orrivax boss on a free corner, its move markers on eight free cells of the room.
    void AddBoss()
    {
        auto definition = content.FindByName<Entities::VexilOrrivaxDataBase>("VexilOrrivax_Default");
        Grids::GridNode* corner = grid ? grid->GetNode(18, 18) : nullptr;
        if (!definition || !corner) return;
        auto* boss = SpawnOnCell<Entities::VexilOrrivax>(app, units, definition, corner, vexil);
        boss->Record().isActive = true;
        boss->RefreshSearch();
        for (const auto& [x, z] : std::vector<std::pair<int, int>>{{4, 5}, {8, 4}, {12, 6}, {14, 4}, {6, 0}, {10, 0}, {3, 4}, {13, 5}}) {
            Grids::GridNode* cell = grid->GetNode(x, z);
            if (!cell) continue;
            Brasswick::Engine::GameObject* marker = scene->CreateGameObject("MoveMarker");
            marker->GetTransform().SetPosition(cell->Position());
            boss->movePositionTiles.emplace_back(marker->AddComponent<Entities::NodeVexilOrrivaxMoveNodePosition>());
        }
        app.Tick();
    }
};

// Runs the content's search tree on the searcher once per iteration; `arrange` readies the room
// (and may choose another searcher), `prepare` the tree's variables, both before the first run.
// A search that finds no plan in the room is an error: it would measure only its way out.
void RunRoomSearch(benchmark::State& state, const char* treeName,
                   const std::function<void(AiRoomBattle&, Brasswick::Engine::ExternalBehaviour&)>& prepare = {},
                   const std::function<void(AiRoomBattle&)>& arrange = {})
{
    AiRoomBattle battle;
    if (battle.searcher && arrange) arrange(battle);
    if (!battle.searcher) {
        state.SkipWithError("the AI room did not build");
        return;
    }
    auto asset = Brasswick::Engine::BehaviourAsset::Load(CINDRAL_BENCH_CONTENT_DIR, treeName, battle.nodes, battle.kinds);
    if (asset->Failed()) {
        state.SkipWithError(asset->Error().c_str());
        return;
    }
    auto* tree = battle.searcher->GetGameObject()->GetComponent<Brasswick::Engine::BehaviourTree>();
    if (!tree) tree = battle.searcher->GetGameObject()->AddComponent<Brasswick::Engine::BehaviourTree>();
    tree->SetExternalBehaviour(asset->Instantiate());
    if (prepare) prepare(battle, *tree->GetExternalBehaviour());
    Brasswick::Engine::BehaviourNode* root = tree->GetExternalBehaviour()->Root();
    auto plans = tree->GetExternalBehaviour()->GetVariable<AI::SharedListTargetAction>("Plans");
    const std::uint64_t raysBefore = Brasswick::Engine::Physics::World()->RayCastCount();
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(root->Run());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double runs = static_cast<double>(state.iterations());
    if (!plans || plans->Value().empty()) state.SkipWithError("the search found no plan in the room");
    state.counters["plans"] = static_cast<double>(plans ? plans->Value().size() : 0);
    state.counters["rays"] = static_cast<double>(Brasswick::Engine::Physics::World()->RayCastCount() - raysBefore) / runs;
    state.counters["frame_pct"] = 100.0 * seconds / runs / kFrameSeconds;
}

void BM_PlanSearchMoveRange(benchmark::State& state) { RunRoomSearch(state, "Tests/Ai/PlanSearchMoveRange"); }
BENCHMARK(BM_PlanSearchMoveRange);

void BM_PlanSearchApproach(benchmark::State& state) { RunRoomSearch(state, "Tests/Ai/PlanSearchApproach"); }
BENCHMARK(BM_PlanSearchApproach);

// One search variant of the content's trees, named by its tree.
void BM_SearchVariant(benchmark::State& state, const char* treeName)
{
    const std::string name(treeName);
    const auto arrange = [&](AiRoomBattle& battle) {
        if (name == "Tests/Ai/SearchInRangeIgnoringMelee") battle.BringPlayersNear(true);
        if (name == "Tests/Ai/SearchLine") battle.BringPlayersNear(false);
        if (name == "Tests/Ai/SearchCollectables" || name == "Tests/Ai/SearchCollectablesWithMove") battle.AddCollector();
        if (name == "Tests/Ai/SearchMitesTrapWithMove") battle.AddSwarmAndTraps();
    };
    RunRoomSearch(state, treeName, [&](AiRoomBattle& battle, Brasswick::Engine::ExternalBehaviour& behaviour) {
        if (name == "Tests/Ai/SearchBossPositions") battle.AddBoss();
        if (name == "Tests/Ai/SearchAroundTarget") {
            // The chosen plan: the player's warrior in front of the searcher.
            auto selected = behaviour.GetVariable<AI::SharedTargetAction>("Selected");
            if (selected) {
                selected->SetValue(std::make_shared<Grids::TargetAction>(
                    nullptr, std::make_shared<Grids::TargetDestroyableInfo>(battle.searcher, battle.warriors[5])));
            }
        }
    }, arrange);
}
BENCHMARK_CAPTURE(BM_SearchVariant, InRangeIgnoringMelee, "Tests/Ai/SearchInRangeIgnoringMelee");
BENCHMARK_CAPTURE(BM_SearchVariant, CollectablesInRange, "Tests/Ai/SearchCollectables");
BENCHMARK_CAPTURE(BM_SearchVariant, LineInRange, "Tests/Ai/SearchLine");
BENCHMARK_CAPTURE(BM_SearchVariant, ConeInRange, "Tests/Ai/SearchCone");
BENCHMARK_CAPTURE(BM_SearchVariant, AroundTarget, "Tests/Ai/SearchAroundTarget");
BENCHMARK_CAPTURE(BM_SearchVariant, Moves, "Tests/Ai/SearchMoves");
BENCHMARK_CAPTURE(BM_SearchVariant, CollectablesWithMove, "Tests/Ai/SearchCollectablesWithMove");
BENCHMARK_CAPTURE(BM_SearchVariant, ConeWithMove, "Tests/Ai/SearchConeWithMove");
BENCHMARK_CAPTURE(BM_SearchVariant, LineWithMove, "Tests/Ai/SearchLineWithMove");
BENCHMARK_CAPTURE(BM_SearchVariant, AllyApproach, "Tests/Ai/SearchAllyApproach");
BENCHMARK_CAPTURE(BM_SearchVariant, FarthestCell, "Tests/Ai/SearchFarthestCell");
BENCHMARK_CAPTURE(BM_SearchVariant, BossPositions, "Tests/Ai/SearchBossPositions");
BENCHMARK_CAPTURE(BM_SearchVariant, MitesTrapWithMove, "Tests/Ai/SearchMitesTrapWithMove");

} // namespace

// The same searches followed by the select node a unit's tree runs on their plans.
void BM_PlanSearchMoveRangeSelectLowestLife(benchmark::State& state)
{
    RunRoomSearch(state, "Tests/Ai/PlanSearchMoveRangeSelect");
}
BENCHMARK(BM_PlanSearchMoveRangeSelectLowestLife);

void BM_PlanSearchApproachSelectClosest(benchmark::State& state) { RunRoomSearch(state, "Tests/Ai/PlanSearchApproachSelect"); }
BENCHMARK(BM_PlanSearchApproachSelectClosest);
