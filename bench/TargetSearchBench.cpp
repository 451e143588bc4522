// One attack's target search as the aiming view runs it: a warrior of the shipped content
// (two search points) looks for its hostile destroyables over 20 warriors (four hit points
// each) in the battle scene of the targeting tests, with line of sight at "Obstacle2" and
// above, and computes the cells its circle covers on a 12 x 12 grid. The goal: under 3 % of
// a 33 ms frame. Counters: casts per search and the share of a frame.

#include "BenchUnits.h"

#include "boot/GameTypes.h"
#include "entities/CindralLibrary.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/Player.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "framework/rendering/EngineConfig.h"
#include "grid/AreaRangeCircle.h"
#include "grid/Grid.h"
#include "grid/GridNode.h"
#include "grid/ITargetResearcher.h"
#include "grid/TargetDestroyableSearch.h"
#include "helpers/Search.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/SharedVariableKinds.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Application.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/serialization/TypeRegistry.h"
#include "saves/GameplayConfig.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;
using namespace Cindral::Dungeon::Grids;

// An attack's rule: hostile targets within 10, seen past obstacles of level 2 and above.
class AttackRule : public ITargetResearcher {
public:
    AttackRule()
    {
        area.SetRange(Brasswick::Utils::ValueRangeFloat{0.0f, 10.0f});
    }
    const ITargetResearcher* Get() const override { return this; }
    const std::vector<RELATION_TYPE>& GetTargetRelations() const override { return relations; }
    const std::vector<std::shared_ptr<TargetSearchConstraint>>* GetConstraints() const override { return nullptr; }
    bool CanTargetOwner() const override { return false; }
    bool CanTargetStealth() const override { return false; }
    const std::vector<RELATION_TYPE>& IgnoreNodeControllableRelations() const override { return ignored; }
    ENVIRONMENT GetFovLevel() const override { return ENVIRONMENT::Obstacle2; }
    bool AllowMovementWhenCover() const override { return false; }
    bool SearchOnlyOnDefaultSearchPoint() const override { return false; }
    bool ContainsHitBehaviours(DamageConstant::HIT_BEHAVIOURS) const override { return false; }
    AreaRange* GetAreaRange() const override { return const_cast<AreaRangeCircle*>(&area); }
    std::vector<const IHitInfoDamage*> GetValues() const override { return {}; }
    Data::ActionErrorConfig::ERROR CanTarget(INode*) const override { return Data::ActionErrorConfig::ERROR::NONE; }

private:
    std::vector<RELATION_TYPE> relations{RELATION_TYPE::HOSTILE};
    std::vector<RELATION_TYPE> ignored;
    AreaRangeCircle area;
};

struct Battle {
    // The warriors' profile trees, read from the shipped content as the game does.
    Brasswick::Engine::BehaviourNodeRegistry nodes;
    Brasswick::Engine::SharedVariableKinds kinds;
    Brasswick::Engine::TypeRegistry types;
    Brasswick::Engine::ContentRegistry content{types};
    Brasswick::Engine::Application app{CINDRAL_SOURCE_CONTENT_DIR};
    Grid grid{12, 12};
    std::vector<std::shared_ptr<IEntity>> units;
    NodeVexilWarrior* source = nullptr;
    std::shared_ptr<AttackRule> rule = std::make_shared<AttackRule>();

    Battle()
    {
        Cindral::Boot::GameTypes::RegisterAssets(content);
        Cindral::Boot::GameTypes::RegisterComponents(app.Components());
        content.Load(CINDRAL_SOURCE_CONTENT_DIR);
        Brasswick::Engine::Scene* scene = app.Scenes().CreateScene("Mission");
        app.Scenes().SetActiveScene(scene);
        app.Scenes().LoadScene("TestBattleTargets", Brasswick::Engine::LoadSceneMode::Additive);
        Brasswick::Rendering::EngineConfig::Initialize();
        NodeControllableData::SetBehaviourTrees(
            NodeControllableData::ContentBehaviourTrees(CINDRAL_SOURCE_CONTENT_DIR, nodes, kinds));
        auto* library = scene->CreateGameObject("CindralLibrary")->AddComponent<CindralLibrary>();
        library->gameplayConfig = content.FindByName<Cindral::Boot::GameplayConfig>("GameplayConfig_Default");

        const auto cindral = content.FindByName<Player>("Player_Cindral");
        const auto vexil = content.FindByName<Player>("Player_Vexil");
        source = Warrior(1, 1, cindral);
        for (int x = 5; x < 10; ++x) {
            for (int z = 4; z < 8; ++z) Warrior(x, z, vexil);
        }
    }
    ~Battle()
    {
        units.clear();
        NodeControllableData::SetBehaviourTrees({});
        Cindral::Config::Search::Clear();
    }

    NodeVexilWarrior* Warrior(int x, int z, const std::shared_ptr<Player>& side)
    {
        auto definition =
            std::make_shared<VexilWarriorDataBase>(*content.FindByName<VexilWarriorDataBase>("Vexil Warrior"));
        definition->resourcesPrefabPath = "Entities/VexilWarriorSighted";
        return SpawnOnCell<VexilWarrior>(app, units, definition, grid.GetNode(x, z), side);
    }
};

void BM_DestroyableSearchWithCells(benchmark::State& state)
{
    Battle battle;
    std::size_t found = 0;
    std::size_t cells = 0;
    const std::uint64_t castsBefore = Brasswick::Engine::Physics::World()->RayCastCount();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        TargetDestroyableSearch search(battle.source, battle.rule);
        search.SearchTarget(true);
        found = search.GetTargets().size();
        cells = search.GetNodes().size();
        benchmark::DoNotOptimize(found);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double iterations = static_cast<double>(state.iterations());
    state.counters["found"] = static_cast<double>(found);
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["casts"] =
        static_cast<double>(Brasswick::Engine::Physics::World()->RayCastCount() - castsBefore) / iterations;
    state.counters["frame_pct"] = elapsed.count() / iterations / 0.033 * 100.0;
}
BENCHMARK(BM_DestroyableSearchWithCells)->Unit(benchmark::kMicrosecond);

} // namespace
