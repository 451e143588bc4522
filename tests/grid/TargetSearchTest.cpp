#include "entities/EntityTestSupport.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/Player.h"
#include "entities/VexilWarrior.h"
#include "framework/rendering/EngineConfig.h"
#include "entities/VexilWarriorDataBase.h"
#include "grid/AreaRange.h"
#include "grid/Grid.h"
#include "grid/GridNode.h"
#include "grid/ITargetResearcher.h"
#include "grid/TargetInfo.h"
#include "grid/TargetSearch.h"
#include "grid/TargetSearchConstraint.h"
#include "helpers/Search.h"
#include "platform/behaviour/BehaviourAsset.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/SharedVariableKinds.h"
#include "platform/core/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace GridTests {
namespace {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;
using namespace Cindral::Dungeon::Grids;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Physics;
using ENVIRONMENT = ITargetResearcher::ENVIRONMENT;
using RELATION_TYPE = ITargetResearcher::RELATION_TYPE;
using ERROR = Data::ActionErrorConfig::ERROR;
using Range = Brasswick::Utils::ValueRangeFloat;

// A ring of distances around the origin, floored to 0.1 as the game measures; its cells are
// those whose position is inside. Stands in for the circle area.
class RingStandIn : public AreaRange {
public:
    bool InArea(const glm::vec3& origin, const glm::vec3&, const glm::vec3& point,
                const ValueRangeFloat* effectiveRange) const override
    {
        const ValueRangeFloat r = effectiveRange ? *effectiveRange : GetRange();
        const float d = std::floor(glm::distance(origin, point) / 0.1f) * 0.1f;
        return d >= r.min && d <= r.max;
    }
    std::vector<GridNode*> GetNodes(const Grid& grid, const glm::vec3& origin, const glm::vec3& lookAt,
                                    std::span<const NodeExclusion> exclusions,
                                    const ValueRangeFloat* effectiveRange) const override
    {
        std::vector<GridNode*> found;
        for (const auto& cell : grid.GetNodes()) {
            if (!InArea(origin, lookAt, cell->Position(), effectiveRange)) continue;
            bool excluded = false;
            for (const auto& exclusion : exclusions) excluded = excluded || exclusion(*cell);
            if (!excluded) found.push_back(cell.get());
        }
        return found;
    }
};

// A rule whose every answer the test sets; it counts what it was asked.
class RuleStandIn : public ITargetResearcher {
public:
    std::vector<RELATION_TYPE> relations{RELATION_TYPE::HOSTILE};
    std::vector<RELATION_TYPE> ignored;
    std::optional<std::vector<std::shared_ptr<TargetSearchConstraint>>> constraints;
    bool targetOwner = false;
    bool targetStealth = false;
    ENVIRONMENT level = ENVIRONMENT::Obstacle2;
    bool movementWhenCover = false;
    bool onlyDefaultPoint = false;
    std::shared_ptr<AreaRange> area;
    std::map<const INode*, ERROR> refusals;

    const ITargetResearcher* Get() const override { return this; }
    const std::vector<RELATION_TYPE>& GetTargetRelations() const override { return relations; }
    const std::vector<std::shared_ptr<TargetSearchConstraint>>* GetConstraints() const override
    {
        return constraints ? &*constraints : nullptr;
    }
    bool CanTargetOwner() const override { return targetOwner; }
    bool CanTargetStealth() const override { return targetStealth; }
    const std::vector<RELATION_TYPE>& IgnoreNodeControllableRelations() const override { return ignored; }
    ENVIRONMENT GetFovLevel() const override { return level; }
    bool AllowMovementWhenCover() const override { return movementWhenCover; }
    bool SearchOnlyOnDefaultSearchPoint() const override { return onlyDefaultPoint; }
    bool ContainsHitBehaviours(DamageConstant::HIT_BEHAVIOURS) const override { return false; }
    AreaRange* GetAreaRange() const override { return area.get(); }
    std::vector<const IHitInfoDamage*> GetValues() const override { return {}; }
    ERROR CanTarget(INode* target) const override
    {
        const auto found = refusals.find(target);
        return found == refusals.end() ? ERROR::NONE : found->second;
    }
};

using Found = TargetInfo<INodeSkillable, INodeDestroyable>;

// The generic search over a list the test gives, aiming at the targets' hit points.
class ListSearch : public TargetSearch<INodeSkillable, INodeDestroyable, Found> {
public:
    ListSearch(INodeSkillable* source, std::shared_ptr<const ITargetResearcher> rule)
        : TargetSearch(source, std::move(rule))
    {
    }
    std::vector<INodeDestroyable*> candidates;
    int minimum = 1;

    std::vector<glm::vec3> GetDefaultRelativeOriginSearchPositions() const override
    {
        return {OffsetFromObject(*Source(), Source()->GetDefaultSearchPoint())};
    }
    std::vector<glm::vec3> GetAllRelativeOriginSearchPositions() const override
    {
        std::vector<glm::vec3> offsets;
        for (GameObject* point : Source()->GetSearchPoints()) offsets.push_back(OffsetFromObject(*Source(), point));
        return offsets;
    }
    int GetFieldOfViewMinimumPoints() const override { return minimum; }
    std::vector<glm::vec3> GetDestinationSearchPoints(INodeDestroyable* target) const override
    {
        return PointsOn(*target, target->GetHitPoints());
    }
    std::vector<INodeDestroyable*> GetSearchableElements() const override { return candidates; }
    std::shared_ptr<Found> CreateInfo(GridNode* node, INodeDestroyable* target,
                                      const std::vector<glm::vec3>& points) override
    {
        auto info = std::make_shared<Found>(Source(), node, target, points);
        info->SetResearcher(GetResearcher());
        return info;
    }
};

// Warriors of the content set on an 8 x 8 grid at the origin, in the battle scene that holds a
// wall on "Obstacle2" at x = 3 from z -0.5 to 2.5, 2 high.
class TargetSearchTest : public EntityTests::ContentFixture {
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        Brasswick::Rendering::EngineConfig::Initialize();
        NodeControllableData::SetBehaviourTrees([this](const std::string& name) {
            auto& asset = trees[name];
            if (!asset) asset = Brasswick::Engine::BehaviourAsset::Load(contentRoot, name, nodes, kinds);
            return asset->Failed() ? nullptr : asset;
        });
        ASSERT_NE(app->Scenes().LoadScene("TestBattleTargets", Brasswick::Engine::LoadSceneMode::Additive), nullptr);
        grid = std::make_unique<Grid>(8, 8);
        vexil = Definition<Player>("Player_Vexil");
        cindral = Definition<Player>("Player_Cindral");
        rule->area = std::make_shared<RingStandIn>();
        rule->area->SetRange(Range{0.0f, 10.0f});
    }
    void TearDown() override
    {
        units.clear();
        NodeControllableData::SetBehaviourTrees({});
        Brasswick::Engine::Random::ResetSource();
        Cindral::Config::Search::Clear();
        ContentFixture::TearDown();
    }

    // A warrior of `side` on cell (x, z), its search point 1.5 above its cell.
    NodeVexilWarrior* Warrior(const std::string& name, int x, int z, const std::shared_ptr<Player>& side)
    {
        auto entity = std::make_shared<VexilWarrior>();
        entity->RefData(Definition<VexilWarriorDataBase>("Vexil Warrior"));
        auto routine = static_cast<IEntity&>(*entity).Spawn();
        while (routine.MoveNext()) app->Tick();
        units.push_back(entity);
        auto* unit = entity->GetNodeComponent();
        GameObject* object = unit->GetGameObject();
        object->SetName(name);
        object->AddComponent<Brasswick::Engine::BehaviourTree>();
        GameObject* head = scene->CreateGameObject("POINT_SEARCH_Head");
        head->SetParent(object);
        head->GetTransform().SetLocalPosition({0.0f, 1.5f, 0.0f});
        Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        GridNode* cell = grid->GetNode(x, z);
        unit->SetGridNode(cell);
        unit->SetPosition(cell->Position());
        object->GetTransform().SetPosition(cell->Position());
        unit->SetPlayer(side);
        return unit;
    }
    std::uint64_t Casts() const { return Physics::World()->RayCastCount(); }

    Brasswick::Engine::BehaviourNodeRegistry nodes;
    Brasswick::Engine::SharedVariableKinds kinds;
    std::map<std::string, std::shared_ptr<const Brasswick::Engine::BehaviourAsset>> trees;
    std::vector<std::shared_ptr<IEntity>> units;
    std::unique_ptr<Grid> grid;
    std::shared_ptr<Player> vexil;
    std::shared_ptr<Player> cindral;
    std::shared_ptr<RuleStandIn> rule = std::make_shared<RuleStandIn>();
};

// The search stands on its source's cell, faces it, and takes its blocking layers from the
// rule's level: that level and above, none for NONE.
TEST_F(TargetSearchTest, OriginLookAtAndLayerMaskComeFromTheSourceAndTheRule)
{
    NodeVexilWarrior* source = Warrior("Source", 1, 1, cindral);
    const int obstacle2 = Physics::NameToLayer("Obstacle2");
    const struct {
        ENVIRONMENT level;
        int mask;
    } cases[] = {
        {ENVIRONMENT::NONE, 0},
        {ENVIRONMENT::Obstacle2, (1 << obstacle2) | (1 << (obstacle2 + 1)) | (1 << (obstacle2 + 2))},
        {ENVIRONMENT::Obstacle4, 1 << (obstacle2 + 2)},
        {ENVIRONMENT::Ground, 0},
    };
    for (const auto& c : cases) {
        rule->level = c.level;
        ListSearch search(source, rule);
        EXPECT_EQ(search.GetLayerMask(), c.mask) << static_cast<int>(c.level);
        EXPECT_EQ(search.GetOriginNode(), grid->GetNode(1, 1));
        EXPECT_EQ(search.GetOrigin(), grid->GetNode(1, 1)->Position());
        EXPECT_EQ(search.GetLookAt(), search.GetOrigin());
    }
}

// What is tested: each candidate ends in the list its first failing step gives.
// Actions: a search from (1, 1) over warriors in view, behind the wall, out of range, refused by
// the rule, friendly and excluded. End state: one found, one per refusal kind, the rest silent.
TEST_F(TargetSearchTest, CandidatesAreSortedIntoFoundAndRefusedByTheFirstStepThatStopsThem)
{
    NodeVexilWarrior* source = Warrior("Source", 1, 1, cindral);
    NodeVexilWarrior* inView = Warrior("InView", 1, 5, vexil);
    NodeVexilWarrior* behindWall = Warrior("BehindWall", 5, 1, vexil);
    NodeVexilWarrior* far = Warrior("Far", 7, 7, vexil);
    NodeVexilWarrior* refused = Warrior("Refused", 2, 4, vexil);
    NodeVexilWarrior* friendly = Warrior("Friendly", 0, 4, cindral);
    NodeVexilWarrior* excluded = Warrior("Excluded", 0, 6, vexil);
    rule->area->SetRange(Range{0.0f, 6.0f});
    rule->refusals[refused] = ERROR::CANT_ACTION;
    ListSearch search(source, rule);
    search.candidates = {inView, behindWall, far, refused, friendly, excluded, source};
    search.AddExcludedTarget(excluded);
    search.minimum = 3;

    search.SearchTarget(false);

    ASSERT_EQ(search.GetTargets().size(), 1u);
    EXPECT_EQ(search.GetTargets()[0]->GetTarget(), inView);
    EXPECT_EQ(search.GetTargets()[0]->GetResearcher(), rule);
    const auto& refusals = search.GetUnavailableTargets();
    ASSERT_EQ(refusals.size(), 3u);
    auto* blocked = dynamic_cast<const TargetUnavailableNoLineOfSight<INodeSkillable, INodeDestroyable>*>(refusals[0].get());
    ASSERT_NE(blocked, nullptr);
    EXPECT_EQ(blocked->Target(), behindWall);
    EXPECT_EQ(blocked->startPosition, grid->GetNode(1, 1)->Position() + glm::vec3(0.0f, 1.5f, 0.0f));
    EXPECT_NEAR(blocked->hit.point.x, 2.8f, 1e-4f);  // the wall's near face
    EXPECT_EQ(blocked->endPosition, ListSearch::PointsOn(*behindWall, behindWall->GetHitPoints()).front());
    using OutOfRange = TargetUnavailableOutOfRange<INodeSkillable, INodeDestroyable>;
    EXPECT_NE(dynamic_cast<const OutOfRange*>(refusals[1].get()), nullptr);
    EXPECT_EQ(refusals[1]->Target(), far);
    auto* cant = dynamic_cast<const TargetUnavailableCantTarget<INodeSkillable, INodeDestroyable>*>(refusals[2].get());
    ASSERT_NE(cant, nullptr);
    EXPECT_EQ(cant->Target(), refused);
    EXPECT_EQ(cant->error, ERROR::CANT_ACTION);
}

} // namespace
} // namespace GridTests
