// The enemy threat view opened on a 20 x 20 open floor with 20 enemy warriors (each move usable
// 4 times this turn, with two targeting skills), and the facing pass with 20 units a side.
// Goals: the threat view under one 33 ms frame (it runs once, when opened); the facing pass
// under 1 % of a frame (330 us). The queued steps are dropped outside the clock.

#include "BenchBattle.h"
#include "BenchUnits.h"

#include "ai/AiTypes.h"
#include "blackbox/BlackboxManager.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineLayer.h"
#include "blackbox/TimelineSubLayer.h"
#include "data/Attribute.h"
#include "data/AttributeSkillLimitUseInTurn.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillContainer.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "grid/GridManager.h"
#include "helpers/Search.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "grid/GridRoom.h"
#include "platform/util/Guid.h"
#include "tasks/battle/TaskInteractViewAiEnemies.h"
#include "tasks/battle/TaskUnitsLookAtClosestEnemies.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Cindral::Dungeon;

struct Threats : BenchBattle {
    Grids::GridManager* manager = nullptr;
    Grids::GridRoom* grid = nullptr;

    explicit Threats(int perSide, bool players)
    {
        AI::AiTypes::Register(nodes, kinds);
        Entities::NodeControllableData::SetBehaviourTrees(
            Entities::NodeControllableData::ContentBehaviourTrees(CINDRAL_BENCH_CONTENT_DIR, nodes, kinds));
        scene->CreateGameObject("Blackbox")->AddComponent<Blackbox::BlackboxManager>();
        for (int frame = 0; frame < 10; ++frame) app.Tick();
        grid = OpenFloor(20, manager);
        const auto definition = content.FindByName<Entities::VexilWarriorDataBase>("Vexil Warrior");
        for (int i = 0; i < perSide; ++i) {
            auto* enemy = SpawnOnCell<Entities::VexilWarrior>(app, units, definition, grid->GetNode(i % 10 * 2, 12 + i / 10 * 4), vexil);
            if (auto move = enemy->GetSkills().GetSkillMove()) {
                auto limit = Data::Attribute::CreateDefault<Data::AttributeSkillLimitUseInTurn>(Brasswick::Engine::Guid::New(), 4.0f);
                move->GetAttributes().Add(*limit);
            }
            if (players) SpawnOnCell<Entities::VexilWarrior>(app, units, definition, grid->GetNode(i % 10 * 2, i / 10 * 4), cindral);
        }
        // Each unit joins its side's own set, as a mission registers it with its side given.
        for (auto* unit : Cindral::Config::SearchINodeControllableFactory::GetAllActiveAlive()) {
            Cindral::Config::Search::INodeControllables.Remove(unit);
            Cindral::Config::Search::INodeControllables.Add(unit);
        }
    }
    void Drop()
    {
        Blackbox::BlackboxManager::GetTimeline()->Destroy();
        app.Tick();
    }
    static void RunToEnd(const std::shared_ptr<Blackbox::Tasks::Task>& task)
    {
        Brasswick::Engine::Routine routine = task->Execute();
        while (routine.MoveNext()) {
        }
    }
};

void BM_ThreatViewOpen(benchmark::State& state)
{
    Threats battle(20, true);
    std::size_t enemies = 0;
    for (auto _ : state) {
        auto view = std::make_shared<Battle::Tasks::TaskInteractViewAiEnemies>();
        Threats::RunToEnd(view);
        state.PauseTiming();
        enemies = view->GetEnemiesData().size();
        battle.Drop();
        state.ResumeTiming();
    }
    state.counters["enemies"] = static_cast<double>(enemies);
}
BENCHMARK(BM_ThreatViewOpen)->Unit(benchmark::kMicrosecond);

void BM_UnitsLookAtClosestEnemies(benchmark::State& state)
{
    Threats battle(20, true);
    std::size_t turns = 0;
    for (auto _ : state) {
        Threats::RunToEnd(std::make_shared<Battle::Tasks::TaskUnitsLookAtClosestEnemies>(180.0f));
        state.PauseTiming();
        turns = 0;
        for (const auto& layer : Blackbox::BlackboxManager::GetTimeline()->GetLayers()) {
            for (const auto& subLayer : layer->GetSubLayers()) turns += subLayer->GetSteps().size();
        }
        battle.Drop();
        state.ResumeTiming();
    }
    state.counters["turns"] = static_cast<double>(turns);
}
BENCHMARK(BM_UnitsLookAtClosestEnemies)->Unit(benchmark::kMicrosecond);

} // namespace
