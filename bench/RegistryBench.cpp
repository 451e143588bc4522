// The registry's hot paths: a side's own units with three predicates (against the same query
// forced through the whole container), lookups by GUID, and registration churn, each on a
// small and a large registry.
#include "../tests/entities/UnitStandIn.h"
#include "CountedAllocations.h"
#include "CountedAllocations.h"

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

#include <algorithm>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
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

// The entries a game turn works with are a few dozen to a hundred, whatever the registry
// holds. The working set: 100 registered entries drawn with a fixed seed from the whole
// registry (all of them at 100), visited in a fixed shuffled order. At 100,000 the registry's
// memory is far beyond the caches, but the working set's share of it is what a turn touches.
template <class T>
std::vector<T> WorkingSet(std::vector<T> all)
{
    std::mt19937 draw(7919);
    std::shuffle(all.begin(), all.end(), draw);
    all.resize(std::min<std::size_t>(all.size(), 100));
    return all;
}
// Every registered entry in turn, in an order drawn with a fixed seed: at 100,000 each step
// lands on memory no cache holds, so this measures the machine's memory latency more than the
// registry.
template <class T>
std::vector<T> Sweep(std::vector<T> all)
{
    std::mt19937 draw(7919);
    std::shuffle(all.begin(), all.end(), draw);
    return all;
}

// Lookups by GUID; the keys are read in order, so fetching a key costs little and the
// registry's own memory is what a lookup pays for.
void GetObjects(benchmark::State& state, std::vector<Engine::Guid> (*choose)(std::vector<Engine::Guid>))
{
    World world;
    std::vector<Engine::Guid> guids;
    Nodes(world, static_cast<int>(state.range(0)), guids);
    const std::vector<Engine::Guid> keys = choose(guids);
    for (const Engine::Guid& guid : keys) {
        if (!Search::Nodes.GetObject(guid)) state.SkipWithError("a registered node was not found");
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Search::Nodes.GetObject(keys[i]));
        if (++i == keys.size()) i = 0;
    }
    Search::Clear();
}
void BM_GetObject(benchmark::State& state) { GetObjects(state, &WorkingSet<Engine::Guid>); }
void BM_GetObjectSweep(benchmark::State& state) { GetObjects(state, &Sweep<Engine::Guid>); }
BENCHMARK(BM_GetObject)->Arg(100)->Arg(100000);
BENCHMARK(BM_GetObjectSweep)->Arg(100)->Arg(100000);

// 10,000 Remove/Add pairs on a registry of that size, each pair on the next entry chosen.
// `allocs/pair` counts the heap allocations the pairs made.
template <class Entry, class Container>
void Pairs(benchmark::State& state, Container& container, const std::vector<Entry>& entries)
{
    std::size_t next = 0;
    long long allocations = 0;
    long long passes = 0;
    for (auto _ : state) {
        const long long before = countedAllocations.load();
        for (int i = 0; i < 10000; ++i) {
            Entry entry = entries[next];
            if (++next == entries.size()) next = 0;
            container.Remove(entry);
            container.Add(entry);
        }
        allocations += countedAllocations.load() - before;
        ++passes;
    }
    state.counters["allocs/pair"] = static_cast<double>(allocations) / static_cast<double>(passes * 10000);
}
void NodePairs(benchmark::State& state, std::vector<Node*> (*choose)(std::vector<Node*>))
{
    World world;
    std::vector<Engine::Guid> guids;
    Pairs(state, Search::Nodes, choose(Nodes(world, static_cast<int>(state.range(0)), guids)));
    Search::Clear();
}
void BM_AddRemovePairs(benchmark::State& state) { NodePairs(state, &WorkingSet<Node*>); }
void BM_AddRemovePairsSweep(benchmark::State& state) { NodePairs(state, &Sweep<Node*>); }
BENCHMARK(BM_AddRemovePairs)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddRemovePairsSweep)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same over the units by side, which also keep the sides each one joined.
void BM_AddRemovePairsBySide(benchmark::State& state)
{
    World world;
    Sides sides;
    Search::Clear();
    std::vector<INodeControllable*> units;
    for (int i = 0; i < state.range(0); ++i) {
        auto* unit = world.scene->CreateGameObject("Unit")->AddComponent<Unit>();
        unit->side = sides.players[static_cast<std::size_t>(i) % sides.players.size()];
        Search::INodeControllables.Add(unit);
        units.push_back(unit);
    }
    Pairs(state, Search::INodeControllables, WorkingSet(units));
    Search::Clear();
}
BENCHMARK(BM_AddRemovePairsBySide)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
