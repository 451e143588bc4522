// The registry's hot paths: a side's own units with three predicates (against the same query
// forced through the whole container), a lookup by GUID, and registration churn.
#include "../tests/entities/UnitStandIn.h"

#include "entities/Faction.h"
#include "entities/Node.h"
#include "entities/Player.h"
#include "helpers/Search.h"
#include "helpers/SearchINodeControllable.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "saves/UniqueId.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

namespace Engine = Brasswick::Engine;
using Cindral::Config::Search;
using Cindral::Dungeon::Entities::Faction;
using Cindral::Dungeon::Entities::INodeControllable;
using Cindral::Dungeon::Entities::Node;
using Cindral::Dungeon::Entities::Player;
using Relation = Faction::RELATION_TYPE;

class Unit : public Engine::Component, public EntityTests::UnitStandIn {
public:
    std::shared_ptr<Player> GetPlayer() const override { return side; }
    bool IsActive() const override { return true; }
    std::shared_ptr<Player> side;
};

struct Sides {
    Sides()
    {
        for (int i = 0; i < 3; ++i) {
            factions.push_back(std::make_shared<Faction>());
            players.push_back(std::make_shared<Player>());
            players.back()->faction = factions.back();
        }
        for (auto& faction : factions) {
            for (auto& other : factions) faction->relations.push_back({other, faction == other ? Relation::SAME : Relation::HOSTILE});
        }
    }
    std::vector<std::shared_ptr<Faction>> factions;
    std::vector<std::shared_ptr<Player>> players;
};

struct World {
    World() { Engine::Log::SetStderrEnabled(false); }
    Engine::Application app{std::filesystem::path("content")};
    Engine::Scene* scene = app.Scenes().CreateScene("Bench");
};

// 500 units, 50 of them on the first side, spread through the registry.
void SideQuery(benchmark::State& state, std::vector<Relation> relations)
{
    World world;
    Sides sides;
    Search::Clear();
    for (int i = 0; i < 500; ++i) {
        auto* unit = world.scene->CreateGameObject("Unit")->AddComponent<Unit>();
        unit->side = sides.players[i % 10 == 0 ? 0 : 1 + i % 2];
        Search::INodeControllables.Add(unit);
    }
    for (auto _ : state) {
        Cindral::Config::SearchINodeControllable query(sides.players[0]);
        query.AddConstraint(relations);
        query.AddConstraint([](INodeControllable* unit) { return unit->IsActive(); });
        query.AddConstraint([](INodeControllable* unit) { return unit != nullptr; });
        query.AddConstraint([](INodeControllable* unit) { return unit->GetPlayer() != nullptr; });
        query.Start();
        if (query.GetResult().size() != 50) state.SkipWithError("wrong result");
        benchmark::DoNotOptimize(query.GetResult().data());
    }
    Search::Clear();
}
void BM_SameQuery(benchmark::State& state) { SideQuery(state, {Relation::SAME}); }
// Two relations leave the side's set: the same answer through the full scan.
void BM_SameQueryFullScan(benchmark::State& state) { SideQuery(state, {Relation::SAME, Relation::SAME}); }
BENCHMARK(BM_SameQuery);
BENCHMARK(BM_SameQueryFullScan);

std::vector<Node*> Nodes(World& world, int count, std::vector<Engine::Guid>& guids)
{
    Search::Clear();
    std::vector<Node*> nodes;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* object = world.scene->CreateGameObject("Node");
        guids.push_back(Engine::Guid::New());
        object->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(guids.back());
        nodes.push_back(object->AddComponent<Node>());
        Search::Nodes.Add(nodes.back());
    }
    return nodes;
}

void BM_GetObject(benchmark::State& state)
{
    World world;
    std::vector<Engine::Guid> guids;
    Nodes(world, static_cast<int>(state.range(0)), guids);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Search::Nodes.GetObject(guids[i]));
        i = (i + 7919) % guids.size();
    }
    Search::Clear();
}
BENCHMARK(BM_GetObject)->Arg(100)->Arg(100000);

// 10,000 Remove/Add pairs on a registry of that size.
void BM_AddRemovePairs(benchmark::State& state)
{
    World world;
    std::vector<Engine::Guid> guids;
    std::vector<Node*> nodes = Nodes(world, static_cast<int>(state.range(0)), guids);
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            Node* node = nodes[(static_cast<std::size_t>(i) * 7919) % nodes.size()];
            Search::Nodes.Remove(node);
            Search::Nodes.Add(node);
        }
    }
    Search::Clear();
}
BENCHMARK(BM_AddRemovePairs)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
