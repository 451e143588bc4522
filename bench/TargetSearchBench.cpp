// One ranged attack's target search as the aiming view runs it, with cells: a warrior of the
// shipped content (two search points) looks for hostile destroyables, circle 0 to 8, line of
// sight at "Obstacle1" and above, over 20 warriors of three hit points each, on the 90 x 90
// bench room with 500 sight-blocking colliders scattered over it (seeded). The goal: under
// 20 % of a 33 ms frame.
// Counters:
// - frame_pct: the share of a frame one search takes (the search object is reused);
// - casts: rays cast per search; casts_model: the cost the search is sized by, one cast per
//   pair of origin and hit point for each candidate in range, plus one per origin and cell
//   point for every cell each origin's area query examines; target_casts and
//   target_casts_model: the same for the candidates alone;
// - allocs: allocations per search on the reused object; replay_allocs_per_cast: the
//   allocations of casting the candidates' pairs again through the search's own test (0: a
//   cast allocates nothing).

#include "BenchBattle.h"
#include "BenchUnits.h"
#include "CountedAllocations.h"
#include "GridBenchRoom.h"

#include "entities/NodeVexilWarrior.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "framework/rendering/EngineConfig.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "grid/AreaRangeCircle.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "grid/ITargetResearcher.h"
#include "grid/TargetDestroyableSearch.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;
using namespace Cindral::Dungeon::Grids;

// A ranged attack's rule: hostile destroyables within 8, seen past obstacles of every level.
class RangedRule : public ITargetResearcher {
public:
    RangedRule() { area.SetRange(Brasswick::Utils::ValueRangeFloat{0.0f, 8.0f}); }
    const ITargetResearcher* Get() const override { return this; }
    const std::vector<RELATION_TYPE>& GetTargetRelations() const override { return relations; }
    const std::vector<std::shared_ptr<TargetSearchConstraint>>* GetConstraints() const override { return nullptr; }
    bool CanTargetOwner() const override { return false; }
    bool CanTargetStealth() const override { return false; }
    const std::vector<RELATION_TYPE>& IgnoreNodeControllableRelations() const override { return ignored; }
    ENVIRONMENT GetFovLevel() const override { return ENVIRONMENT::Obstacle1; }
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

struct Battle : BenchBattle {
    static constexpr int kObstacles = 500;
    static constexpr int kCandidates = 20;

    GridBenchRoom room{app, scene};
    NodeVexilWarrior* source = nullptr;
    std::vector<NodeVexilWarrior*> candidates;
    std::shared_ptr<RangedRule> rule = std::make_shared<RangedRule>();

    Battle()
    {
        std::mt19937 random(40);
        std::set<std::pair<int, int>> taken;
        const auto free = [&](int x, int z) {
            return x >= 0 && z >= 0 && x < GridBenchRoom::kSize && z < GridBenchRoom::kSize && !GridBenchRoom::IsWall(x, z)
                   && !taken.contains({x, z});
        };
        const int centre = 46;
        taken.insert({centre, centre});
        source = Warrior(centre, centre, cindral);
        // Candidates 2 to 11 cells away: about half of them within the rule's 8.
        std::uniform_int_distribution<int> offset(-11, 11);
        while (static_cast<int>(candidates.size()) < kCandidates) {
            const int x = centre + offset(random);
            const int z = centre + offset(random);
            const int dx = x - centre;
            const int dz = z - centre;
            if (dx * dx + dz * dz < 4 || dx * dx + dz * dz > 121 || !free(x, z)) continue;
            taken.insert({x, z});
            NodeVexilWarrior* candidate = Warrior(x, z, vexil);
            // The sighted warrior carries four hit points: these carry three.
            Brasswick::Engine::GameObject::DestroyImmediate(candidate->GetHitPoints().back());
            candidate->GetNodeRenderer()->RefreshPoints();
            candidates.push_back(candidate);
        }
        // Pillars on the four sight layers, over free cells anywhere in the room.
        const int obstacle1 = Brasswick::Engine::Physics::NameToLayer("Obstacle1");
        std::uniform_int_distribution<int> cell(0, GridBenchRoom::kSize - 1);
        for (int placed = 0; placed < kObstacles;) {
            const int x = cell(random);
            const int z = cell(random);
            if (!free(x, z)) continue;
            taken.insert({x, z});
            Brasswick::Engine::GameObject* pillar = scene->CreateGameObject("Pillar");
            pillar->SetLayer(obstacle1 + placed % 4);
            pillar->GetTransform().SetPosition(room.walking->GetNode(x, z)->Position() + glm::vec3(0.0f, 1.0f, 0.0f));
            pillar->AddComponent<Brasswick::Engine::BoxCollider>()->SetSize({0.6f, 2.0f, 0.6f});
            ++placed;
        }
        app.Tick();
    }

    NodeVexilWarrior* Warrior(int x, int z, const std::shared_ptr<Player>& side)
    {
        auto definition =
            std::make_shared<VexilWarriorDataBase>(*content.FindByName<VexilWarriorDataBase>("Vexil Warrior"));
        definition->resourcesPrefabPath = "Entities/VexilWarriorSighted";
        return SpawnOnCell<VexilWarrior>(app, units, definition, room.walking->GetNode(x, z), side);
    }
};

std::uint64_t Casts() { return Brasswick::Engine::Physics::World()->RayCastCount(); }

void BM_RangedSearchWithCells(benchmark::State& state)
{
    Battle battle;
    TargetDestroyableSearch search(battle.source, battle.rule);
    const std::vector<glm::vec3> origins = search.GetAllRelativeOriginSearchPositions();
    const AreaRange& area = *battle.rule->GetAreaRange();
    const auto range = area.GetRange();
    const glm::vec3 base = search.GetOriginNode()->Position();

    // The candidates alone: a run without cells.
    std::uint64_t before = Casts();
    search.SearchTarget(false);
    const std::uint64_t targetCasts = Casts() - before;
    std::size_t inRange = 0;
    for (NodeVexilWarrior* candidate : battle.candidates) {
        bool reached = false;
        for (const glm::vec3& point : search.GetDestinationSearchPoints(candidate)) {
            for (const glm::vec3& offset : origins) reached = reached || area.InArea(base + offset, base, point, &range);
        }
        if (reached) ++inRange;
    }
    const std::size_t pairs = origins.size() * battle.candidates.front()->GetHitPoints().size();
    const std::size_t targetModel = inRange * pairs;
    // The cells each origin's area query examines (those inside the area), each tested from
    // every origin at its five points.
    std::size_t examined = 0;
    std::set<GridNode*> distinct;
    for (const glm::vec3& offset : origins) {
        const auto cells = area.GetNodes(*battle.room.walking, base + offset, base, {}, &range);
        examined += cells.size();
        distinct.insert(cells.begin(), cells.end());
    }
    const std::size_t cellModel = examined * origins.size() * 5;

    search.SearchTarget(true);  // the first run with cells sizes the object's buffers
    before = Casts();
    const long long allocationsBefore = countedAllocations.load();
    search.SearchTarget(true);
    const long long allocations = countedAllocations.load() - allocationsBefore;
    const std::uint64_t casts = Casts() - before;
    // The same run once more: what a run allocates does not depend on how many rays it casts.
    const long long thirdBefore = countedAllocations.load();
    search.SearchTarget(true);
    const long long thirdAllocations = countedAllocations.load() - thirdBefore;

    // The candidates' pairs cast again through the search's own test.
    std::vector<std::pair<glm::vec3, glm::vec3>> replay;
    for (NodeVexilWarrior* candidate : battle.candidates) {
        for (const glm::vec3& point : search.GetDestinationSearchPoints(candidate)) {
            for (const glm::vec3& offset : origins) replay.emplace_back(base + offset, point);
        }
    }
    std::size_t blocked = 0;
    const auto castAll = [&] {
        for (const auto& [from, to] : replay) blocked += search.CheckHit(from, to, nullptr).has_value() ? 1 : 0;
    };
    // The first pass may still grow the physics layer's shared hit list (a ray meeting more
    // colliders than any before it); the second shows the steady state.
    long long replayBefore = countedAllocations.load();
    castAll();
    const long long firstReplayAllocations = countedAllocations.load() - replayBefore;
    replayBefore = countedAllocations.load();
    const std::uint64_t replayCastsBefore = Casts();
    castAll();
    const long long replayAllocations = countedAllocations.load() - replayBefore;
    const std::uint64_t replayCasts = Casts() - replayCastsBefore;
    benchmark::DoNotOptimize(blocked);

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        search.SearchTarget(true);
        benchmark::DoNotOptimize(search.GetNodes().size());
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.counters["frame_pct"] = elapsed.count() / static_cast<double>(state.iterations()) / 0.033 * 100.0;
    state.counters["found"] = static_cast<double>(search.GetTargets().size());
    state.counters["refused"] = static_cast<double>(search.GetUnavailableTargets().size());
    state.counters["in_range"] = static_cast<double>(inRange);
    state.counters["cells"] = static_cast<double>(search.GetNodes().size());
    state.counters["examined"] = static_cast<double>(examined);
    state.counters["examined_distinct"] = static_cast<double>(distinct.size());
    state.counters["casts"] = static_cast<double>(casts);
    state.counters["casts_model"] = static_cast<double>(targetModel + cellModel);
    state.counters["target_casts"] = static_cast<double>(targetCasts);
    state.counters["target_casts_model"] = static_cast<double>(targetModel);
    state.counters["allocs"] = static_cast<double>(allocations);
    state.counters["allocs_again"] = static_cast<double>(thirdAllocations);
    state.counters["replay_casts"] = static_cast<double>(replayCasts);
    state.counters["first_replay_allocs"] = static_cast<double>(firstReplayAllocations);
    state.counters["replay_allocs_per_cast"] =
        replayCasts ? static_cast<double>(replayAllocations) / static_cast<double>(replayCasts) : 0.0;
}
BENCHMARK(BM_RangedSearchWithCells)->Unit(benchmark::kMicrosecond);

} // namespace
