#include "entities/UnitStandIn.h"
#include "platform/scene/SceneTestSupport.h"
#include "support/BareSkill.h"
#include "support/ContentUnits.h"
#include "support/DefinitionFolder.h"
#include "support/FixedRandom.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "data/BuffContainer.h"
#include "data/BuffImmobilize.h"
#include "data/BuffMorvaneInfiltratorStealth.h"
#include "data/Skill.h"
#include "data/SkillBehaviourOpportunityAttack.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillData.h"
#include "data/SkillContainer.h"
#include "data/SkillInstance.h"
#include "entities/CindralLibrary.h"
#include "entities/EntityLife.h"
#include "entities/INodeHacker.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeData.h"
#include "entities/NodeMites.h"
#include "entities/NodeMitesTrap.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/Player.h"
#include "entities/VexilMite.h"
#include "entities/VexilMiteDataBase.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "framework/rendering/EngineConfig.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DCollider.h"
#include "grid/AreaRangeCircle.h"
#include "grid/AreaRangeCone.h"
#include "grid/BFSData.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "grid/GridPath.h"
#include "grid/ITargetResearcher.h"
#include "grid/TargetAction.h"
#include "grid/TargetBuffableSearch.h"
#include "grid/TargetDestroyableSearch.h"
#include "grid/TargetInteractiveSearch.h"
#include "grid/TargetNodeMitesTrapInfoSearch.h"
#include "grid/TargetSearchConstraint.h"
#include "grid/TargetTacticalPointCollectableSearch.h"
#include "helpers/Search.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "platform/behaviour/BehaviourAsset.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/SharedVariableKinds.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "saves/GameplayConfig.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitObject.h"
#include "platform/routines/YieldValue.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace GridTests {
namespace {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;
using namespace Cindral::Dungeon::Grids;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Physics;
using Cindral::Config::Search;
using ENVIRONMENT = ITargetResearcher::ENVIRONMENT;
using RELATION_TYPE = ITargetResearcher::RELATION_TYPE;
using ERROR = Data::ActionErrorConfig::ERROR;
using Range = Brasswick::Utils::ValueRangeFloat;
using NoLineOfSight = TargetUnavailableNoLineOfSight<INodeSkillable, INodeDestroyable>;
using OutOfRange = TargetUnavailableOutOfRange<INodeSkillable, INodeDestroyable>;
using CantTarget = TargetUnavailableCantTarget<INodeSkillable, INodeDestroyable>;

// A rule whose every answer the test sets.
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

// A constraint that answers as told and counts its calls.
class CountingConstraint : public TargetSearchConstraint {
public:
    explicit CountingConstraint(bool answer) : answer(answer) {}
    bool IsValid(INode*) const override
    {
        ++calls;
        return answer;
    }
    bool answer;
    mutable int calls = 0;
};

// A collector that also holds tactical points (a hacking drone of the test): placed by hand,
// its search point 1 above it and its hit point 0.5 above it.
class Beacon : public Brasswick::Engine::Component,
               public EntityTests::UnitStandIn,
               public virtual INodeHacker,
               public virtual INodeTacticalPointCollectable {
public:
    GridNode* cell = nullptr;
    std::shared_ptr<Player> side;
    std::vector<GameObject*> hitPoints;
    std::vector<GameObject*> searchPoints;
    Data::BuffContainer buffs;

    Data::BuffContainer& GetBuffs() override { return buffs; }
    Grids::GridNode* GetGridNode() const override { return cell; }
    glm::vec3 GetPosition() const override { return cell ? cell->Position() : glm::vec3(0.0f); }
    glm::vec3 GetCenterPosition() const override { return GetPosition(); }
    std::shared_ptr<Player> GetPlayer() const override { return side; }
    GameObject* GetDefaultSearchPoint() const override { return searchPoints.front(); }
    std::vector<GameObject*> GetSearchPoints() const override { return searchPoints; }
    std::vector<GameObject*> GetHitPoints() const override { return hitPoints; }
    std::shared_ptr<ITargetResearcher> GetTargetResearcher() const override { return nullptr; }
    float GetRadiusMax() const override { return 0.0f; }
    INodeControllable* GetINodeControllable() override { return this; }
    bool CanCollect() const override { return true; }
    void Collect(int) override {}
    int GetNbCollect() const override { return 0; }
    void ResetCollect() override {}
    int GetMaxCollectPerTurn() const override { return 1; }
    bool GetActive() const override { return true; }
    void SetActive(bool) override {}
    void Reset() override {}
    bool CanBeCollected() const override { return true; }
    void Refill(int) override {}
    int GetTacticalPoint() const override { return 1; }
    int GetTacticalPointMax() const override { return 1; }
    bool IsProps() const override { return true; }
    float GetVfxCollectSizeMultiplier() const override { return 1.0f; }
};

using Found = TargetInfo<INodeSkillable, INodeDestroyable>;

// Whether the search refused exactly one candidate, as out of range.
template <class S>
bool OnlyOutOfRange(const S& search)
{
    const auto& refused = search.GetUnavailableTargets();
    return refused.size() == 1 && dynamic_cast<const OutOfRange*>(refused[0].get());
}

// The generic search over a list the test gives, with the minimum the test sets.
class ListSearch : public TargetSearch<INodeSkillable, INodeDestroyable, Found> {
public:
    ListSearch(INodeSkillable* source, std::shared_ptr<const ITargetResearcher> rule)
        : TargetSearch(source, std::move(rule))
    {
    }
    std::vector<INodeDestroyable*> candidates;
    int minimum = 1;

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

// The battle scene of the targeting tests on an 8 x 8 grid at the origin: a wall on
// "Obstacle2" at x = 3 from z -0.5 to 2.5, 2 high. Units are warriors of the content set whose
// model carries two search points and a body on "Obstacle3"; each gets four hit points.
class TargetSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Brasswick::Engine::Time::Reset();
        app = std::make_unique<Brasswick::Engine::Application>(SceneTests::ContentDir());
        ASSERT_TRUE(GameContent::RegisterComponents(app->Components()));
        scene = app->Scenes().CreateScene("Mission");
        app->Scenes().SetActiveScene(scene);
        Brasswick::Rendering::EngineConfig::Initialize();
        units.LoadBehaviourTrees();
        ASSERT_NE(app->Scenes().LoadScene("TestBattleTargets", Brasswick::Engine::LoadSceneMode::Additive), nullptr);
        grid = std::make_unique<Grid>(8, 8);
        onGrid = grid.get();
        vexil = content.Named<Player>("Player_Vexil");
        cindral = content.Named<Player>("Player_Cindral");
        ASSERT_TRUE(vexil && cindral);
        rule->area = std::make_shared<AreaRangeCircle>();
        rule->area->SetRange(Range{0.0f, 10.0f});
        log.entries.clear();
    }
    void TearDown() override
    {
        units.Clear();
        Brasswick::Engine::Random::ResetSource();
        Search::Clear();
        Battle::BattleManager::room = nullptr;
        Battle::BattleManager::gridManager = nullptr;
        app.reset();
        Brasswick::Rendering::EngineConfig::Reset();
    }

    template <class E, class D>
    auto* Spawn(const std::shared_ptr<D>& definition, const std::string& name, int x, int z,
                const std::shared_ptr<Player>& side)
    {
        return units.Spawn<E>(*app, definition, name, onGrid->GetNode(x, z), side);
    }
    NodeVexilWarrior* Warrior(const std::string& name, int x, int z, const std::shared_ptr<Player>& side)
    {
        auto sighted = std::make_shared<VexilWarriorDataBase>(*content.Named<VexilWarriorDataBase>("Vexil Warrior"));
        sighted->resourcesPrefabPath = "Entities/VexilWarriorSighted";
        return Spawn<VexilWarrior>(sighted, name, x, z, side);
    }
    void Place(INode& node, int x, int z) { ContentUnits::Place(node, onGrid->GetNode(x, z)); }
    // A trap of the test's own make on (x, z): a node with a renderer and one hit point.
    NodeMitesTrap* Trap(int x, int z)
    {
        GameObject* object = scene->CreateGameObject("Trap");
        object->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
        auto* trap = object->AddComponent<NodeMitesTrap>();
        trap->Data(std::make_shared<NodeData>());
        GameObject* point = scene->CreateGameObject("POINT_HIT_Core");
        point->SetParent(object);
        point->GetTransform().SetLocalPosition({0.0f, 0.3f, 0.0f});
        trap->GetNodeRenderer()->RefreshPoints();
        Place(*trap, x, z);
        trap->SetPlayer(vexil);
        Search::NodeMitesTrap.Add(trap);
        return trap;
    }
    Beacon* MakeBeacon(const std::string& name, int x, int z, const std::shared_ptr<Player>& side)
    {
        GameObject* object = scene->CreateGameObject(name);
        auto* beacon = object->AddComponent<Beacon>();
        beacon->cell = onGrid->GetNode(x, z);
        beacon->side = side;
        object->GetTransform().SetPosition(beacon->cell->Position());
        for (const auto& [pointName, height, into] : {std::tuple{"POINT_SEARCH_Mast", 1.0f, &beacon->searchPoints},
                                                      std::tuple{"POINT_HIT_Core", 0.5f, &beacon->hitPoints}}) {
            GameObject* point = scene->CreateGameObject(pointName);
            point->SetParent(object);
            point->GetTransform().SetLocalPosition({0.0f, height, 0.0f});
            into->push_back(point);
        }
        return beacon;
    }
    void LoadLibrary()
    {
        auto* library = scene->CreateGameObject("CindralLibrary")->AddComponent<CindralLibrary>();
        library->gameplayConfig = content.Named<Cindral::Boot::GameplayConfig>("GameplayConfig_Default");
        ASSERT_NE(library->gameplayConfig, nullptr);
    }
    static void Kill(INodeDestroyable& unit) { unit.GetLife()->Set(EntityLife::TYPE::HEALTH, 0); }
    std::uint64_t Casts() const { return Physics::World()->RayCastCount(); }
    glm::vec3 Cell(int x, int z) const { return onGrid->GetNode(x, z)->Position(); }
    // Loads the grid scene of the battle tests and has its grid manager build the room's
    // grids; units are placed on the walking grid from then on.
    void UseManagedGrid()
    {
        std::string error;
        ASSERT_NE(app->Scenes().LoadScene("TestBattleGrid", Brasswick::Engine::LoadSceneMode::Additive, &error), nullptr)
            << error;
        const auto rooms = GameObject::FindObjectsOfType<Exploration::Room>();
        const auto managers = GameObject::FindObjectsOfType<GridManager>();
        ASSERT_EQ(rooms.size(), 1u);
        ASSERT_EQ(managers.size(), 1u);
        Battle::BattleManager::room = rooms.front();
        managers.front()->Initialize();
        Brasswick::Engine::Routine routine = managers.front()->CreateGrids();
        for (int frames = 0; routine.MoveNext(); ++frames) {
            ASSERT_LT(frames, 100) << "the grids were not built";
            const Brasswick::Engine::YieldValue& yielded = routine.Current();
            if (yielded.IsWait()) {
                while (yielded.WaitPtr()->KeepWaiting()) app->Tick();
            } else {
                app->Tick();
            }
        }
        onGrid = managers.front()->GetGrid(GridManager::GRID::Grid_1x1);
        ASSERT_NE(onGrid, nullptr);
    }

    LogCapture log;
    GameContent content;
    std::unique_ptr<Brasswick::Engine::Application> app;
    Brasswick::Engine::Scene* scene = nullptr;
    ContentUnits units;
    std::unique_ptr<Grid> grid;
    const Grid* onGrid = nullptr;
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
        EXPECT_EQ(search.GetOrigin(), Cell(1, 1));
        EXPECT_EQ(search.GetLookAt(), search.GetOrigin());
    }
}

// What is tested: each candidate ends in the list its first failing step gives.
// Actions: a search from (1, 1) over warriors in view, behind the wall, out of range, refused by
// the rule, friendly, excluded, in stealth, and the source. End state: one found, one refusal
// of each kind in candidate order, the rest in neither list.
TEST_F(TargetSearchTest, CandidatesAreSortedIntoFoundAndRefusedByTheFirstStepThatStopsThem)
{
    NodeVexilWarrior* source = Warrior("Source", 1, 1, cindral);
    NodeVexilWarrior* inView = Warrior("InView", 1, 5, vexil);
    NodeVexilWarrior* behindWall = Warrior("BehindWall", 5, 1, vexil);
    NodeVexilWarrior* far = Warrior("Far", 7, 7, vexil);
    NodeVexilWarrior* refused = Warrior("Refused", 3, 5, vexil);
    NodeVexilWarrior* friendly = Warrior("Friendly", 0, 4, cindral);
    NodeVexilWarrior* excluded = Warrior("Excluded", 0, 6, vexil);
    NodeVexilWarrior* hidden = Warrior("Hidden", 2, 6, vexil);
    hidden->GetBuffs().Add(std::make_shared<Data::BuffMorvaneInfiltratorStealth>());
    rule->area->SetRange(Range{0.0f, 6.0f});
    rule->refusals[refused] = ERROR::CANT_ACTION;
    ListSearch search(source, rule);
    search.candidates = {inView, behindWall, far, refused, friendly, excluded, hidden, source};
    search.AddExcludedTarget(excluded);

    search.SearchTarget(false);

    ASSERT_EQ(search.GetTargets().size(), 1u);
    EXPECT_EQ(search.GetTargets()[0]->GetTarget(), inView);
    EXPECT_EQ(search.GetTargets()[0]->GetResearcher(), rule);
    const auto& refusals = search.GetUnavailableTargets();
    ASSERT_EQ(refusals.size(), 3u);
    auto* blocked = dynamic_cast<const NoLineOfSight*>(refusals[0].get());
    ASSERT_NE(blocked, nullptr);
    EXPECT_EQ(blocked->Target(), behindWall);
    // The first blocked pair: the first hit point seen from the first search point.
    const glm::vec3 eyes = source->GetSearchPoints().front()->GetTransform().Position();
    EXPECT_EQ(blocked->startPosition, eyes);
    EXPECT_NEAR(blocked->hit.point.x, 2.8f, 1e-4f) << "the wall's near face";
    EXPECT_EQ(blocked->endPosition, ListSearch::PointsOn(*behindWall, behindWall->GetHitPoints()).front());
    EXPECT_NE(dynamic_cast<const OutOfRange*>(refusals[1].get()), nullptr);
    EXPECT_EQ(refusals[1]->Target(), far);
    auto* cant = dynamic_cast<const CantTarget*>(refusals[2].get());
    ASSERT_NE(cant, nullptr);
    EXPECT_EQ(cant->Target(), refused);
    EXPECT_EQ(cant->error, ERROR::CANT_ACTION);

    // Stealth is dropped only while the rule may not target it, the source only while the rule
    // may not target its owner (and it is on no hostile side of itself).
    rule->targetStealth = true;
    rule->targetOwner = true;
    rule->relations = {RELATION_TYPE::HOSTILE, RELATION_TYPE::SAME};
    search.candidates = {hidden, source, friendly};
    search.SearchTarget(false);
    std::vector<INodeDestroyable*> found;
    for (const auto& info : search.GetTargets()) found.push_back(info->GetTarget());
    EXPECT_EQ(found, (std::vector<INodeDestroyable*>{hidden, source, friendly}));
}

// Every constraint of the rule is asked, even after one refused, and one refusal drops the
// candidate silently.
TEST_F(TargetSearchTest, EveryConstraintIsEvaluatedAndAnyRefusalDropsTheCandidate)
{
    NodeVexilWarrior* source = Warrior("Source", 1, 1, cindral);
    NodeVexilWarrior* target = Warrior("Target", 1, 4, vexil);
    auto first = std::make_shared<CountingConstraint>(false);
    auto second = std::make_shared<CountingConstraint>(true);
    rule->constraints = std::vector<std::shared_ptr<TargetSearchConstraint>>{first, second};
    ListSearch search(source, rule);
    search.candidates = {target};
    search.SearchTarget(false);
    EXPECT_TRUE(search.GetTargets().empty());
    EXPECT_TRUE(search.GetUnavailableTargets().empty());
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(second->calls, 1);
}

// What is tested: a sweep finds, for every origin and facing, exactly what a run from there
// finds. Actions: a cone rule (60 degrees, 0 to 6) and the candidates of the sorting test (in
// view, behind the wall, far, refused, friendly, excluded, in stealth, the source), swept from
// three cells looking eight ways, after one ordinary run. End state: each pair's list equals
// the targets of a fresh run with that origin and look-at, in order; the earlier run's
// results are untouched.
TEST_F(TargetSearchTest, ASweepFindsWhatARunFromEachOriginAndFacingFinds)
{
    NodeVexilWarrior* source = Warrior("Source", 1, 1, cindral);
    NodeVexilWarrior* hidden = Warrior("Hidden", 2, 6, vexil);
    hidden->GetBuffs().Add(std::make_shared<Data::BuffMorvaneInfiltratorStealth>());
    const std::vector<INodeDestroyable*> candidates{
        Warrior("InView", 1, 5, vexil),  Warrior("BehindWall", 5, 1, vexil), Warrior("Far", 7, 7, vexil),
        Warrior("Refused", 3, 5, vexil), Warrior("Friendly", 0, 4, cindral), Warrior("Excluded", 0, 6, vexil),
        hidden,                          Warrior("Close", 2, 2, vexil),      source};
    auto cone = std::make_shared<AreaRangeCone>();
    cone->angle = 60.0f;
    cone->snapLookAtYWithOrigin = true;
    cone->SetRange(Range{0.0f, 6.0f});
    rule->area = cone;
    rule->refusals[candidates[3]] = ERROR::CANT_ACTION;
    const auto prepare = [&](ListSearch& search) {
        search.candidates = candidates;
        search.AddExcludedTarget(candidates[5]);
    };

    std::vector<GridNode*> cells{grid->GetNode(1, 1), grid->GetNode(1, 3), grid->GetNode(5, 5)};
    std::vector<std::vector<glm::vec3>> points;
    for (GridNode* cell : cells) {
        auto& facing = points.emplace_back();
        for (int i = 0; i < 8; ++i) {
            const float angle = glm::radians(45.0f * static_cast<float>(i));
            facing.push_back(cell->Position() + glm::vec3(std::cos(angle), 0.0f, std::sin(angle)));
        }
    }
    std::vector<TargetSearchBase::SweepOrigin> origins;
    for (std::size_t i = 0; i < cells.size(); ++i) origins.push_back({cells[i], points[i]});

    ListSearch sweep(source, rule);
    prepare(sweep);
    sweep.SearchTarget(false);
    const auto earlierTargets = sweep.GetTargets();
    const auto earlierRefusals = sweep.GetUnavailableTargets();
    std::vector<std::vector<INode*>> found;
    sweep.Sweep(origins, found);

    ASSERT_EQ(found.size(), cells.size() * 8);
    std::size_t nonEmpty = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        for (std::size_t k = 0; k < 8; ++k) {
            ListSearch run(source, rule);
            prepare(run);
            run.SetOrigin(cells[i]);
            run.SetLookAt(points[i][k]);
            run.SearchTarget(false);
            std::vector<INode*> expected;
            for (const auto& info : run.GetTargets()) expected.push_back(info->GetTarget());
            EXPECT_EQ(found[i * 8 + k], expected) << "origin " << i << " facing " << k;
            if (!expected.empty()) ++nonEmpty;
        }
    }
    // The table is worth something only when some facings find targets and some do not.
    EXPECT_GT(nonEmpty, 2u);
    EXPECT_LT(nonEmpty, found.size());
    EXPECT_EQ(sweep.GetTargets(), earlierTargets);
    EXPECT_EQ(sweep.GetUnavailableTargets(), earlierRefusals);
    EXPECT_EQ(sweep.GetOriginNode(), cells.back());
}

// What is tested: which origins a search looks from, and how many rays it casts.
// Actions: a warrior in open view searched with each origin rule and line-of-sight level.
// End state: one cast per pair of origin and hit point; none at level NONE; always found.
TEST_F(TargetSearchTest, OriginsAndCastsFollowTheRule)
{
    NodeVexilWarrior* source = Warrior("Source", 1, 1, cindral);
    NodeVexilWarrior* target = Warrior("Target", 1, 5, vexil);
    const struct {
        ENVIRONMENT level;
        bool onlyDefault;
        std::uint64_t casts;
    } cases[] = {
        {ENVIRONMENT::NONE, false, 0},
        {ENVIRONMENT::NONE, true, 0},
        {ENVIRONMENT::Obstacle2, true, 4},   // the unit's own object, 4 hit points
        {ENVIRONMENT::Obstacle2, false, 8},  // 2 search points, 4 hit points
    };
    for (const auto& c : cases) {
        rule->level = c.level;
        rule->onlyDefaultPoint = c.onlyDefault;
        TargetDestroyableSearch search(source, rule);
        search.SetOnlyTarget(target);
        const std::uint64_t before = Casts();
        search.SearchTarget(false);
        EXPECT_EQ(Casts() - before, c.casts) << static_cast<int>(c.level) << " " << c.onlyDefault;
        EXPECT_EQ(search.GetTargets().size(), 1u);
    }
    // The default search point of a unit is its own object; the others are its "_SEARCH_" points.
    TargetDestroyableSearch search(source, rule);
    EXPECT_EQ(search.GetDefaultRelativeOriginSearchPositions(), std::vector<glm::vec3>{glm::vec3(0.0f)});
    const auto all = search.GetAllRelativeOriginSearchPositions();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_LT(glm::distance(all[0], glm::vec3(0.0f, 1.6f, 0.1f)), 1e-5f);
    EXPECT_LT(glm::distance(all[1], glm::vec3(0.35f, 1.4f, 0.0f)), 1e-5f);
    // Without an origin cell the search looks from its origin point alone.
    search.SetOriginNodeToNull();
    rule->level = ENVIRONMENT::Obstacle2;
    search.SetOnlyTarget(target);
    const std::uint64_t before = Casts();
    search.SearchTarget(false);
    EXPECT_EQ(Casts() - before, 4u);
}

// What is tested: which hits block the view.
// Actions: a warrior stands between the source and its target, of each kind the rule lets
// through, with the shipped minimum of 3 seen pairs. End state: only a living unit of a
// relation not ignored, on a blocking layer, hides it.
TEST_F(TargetSearchTest, DeadUnitsUnitsOfIgnoredRelationsAndLowerLayersDoNotBlock)
{
    const struct {
        const char* row;
        bool hostileBlocker;
        std::vector<RELATION_TYPE> ignored;
        bool dead;
        ENVIRONMENT level;
        bool seen;
    } cases[] = {
        {"a living friend blocks", false, {}, false, ENVIRONMENT::Obstacle2, false},
        {"a friend of an ignored relation", false, {RELATION_TYPE::SAME}, false, ENVIRONMENT::Obstacle2, true},
        {"a hostile one, friends ignored", true, {RELATION_TYPE::SAME}, false, ENVIRONMENT::Obstacle2, false},
        {"a dead one", true, {}, true, ENVIRONMENT::Obstacle2, true},
        {"bodies below the rule's level", false, {}, false, ENVIRONMENT::Obstacle4, true},
    };
    NodeVexilWarrior* source = Warrior("Source", 1, 1, cindral);
    NodeVexilWarrior* target = Warrior("Target", 1, 5, vexil);
    NodeVexilWarrior* blocker = Warrior("Blocker", 1, 3, cindral);
    LoadLibrary();  // 3 seen pairs make a destroyable seen
    for (const auto& c : cases) {
        blocker->SetPlayer(c.hostileBlocker ? vexil : cindral);
        blocker->GetLife()->Set(EntityLife::TYPE::HEALTH, c.dead ? 0 : 10);
        rule->ignored = c.ignored;
        rule->level = c.level;
        TargetDestroyableSearch search(source, rule);
        search.SetOnlyTarget(target).SearchTarget(false);
        EXPECT_EQ(search.GetTargets().size(), c.seen ? 1u : 0u) << c.row;
        if (c.seen) continue;
        ASSERT_EQ(search.GetUnavailableTargets().size(), 1u) << c.row;
        auto* blocked = dynamic_cast<const NoLineOfSight*>(search.GetUnavailableTargets()[0].get());
        ASSERT_NE(blocked, nullptr) << c.row;
        EXPECT_NEAR(blocked->hit.point.z, 2.7f, 1e-3f) << c.row << ": the blocker's body";
    }
}

// A candidate is visible from as many pairs of origin and hit point as it is seen from: with
// every pair seen (8), a minimum of 8 finds it and 9 leaves it in neither list, none being
// blocked. A minimum of 0 finds a target no pair sees, aimed at its position, with no draw.
TEST_F(TargetSearchTest, TheMinimumCountsSeenPairsAndAZeroMinimumAimsAtThePosition)
{
    NodeVexilWarrior* source = Warrior("Source", 1, 1, cindral);
    NodeVexilWarrior* target = Warrior("Target", 1, 5, vexil);
    NodeVexilWarrior* behindWall = Warrior("BehindWall", 5, 1, vexil);
    rule->level = ENVIRONMENT::NONE;
    for (const auto& [minimum, found] : {std::pair{8, 1u}, std::pair{9, 0u}}) {
        ListSearch search(source, rule);
        search.candidates = {target};
        search.minimum = minimum;
        search.SearchTarget(false);
        EXPECT_EQ(search.GetTargets().size(), found) << minimum;
        EXPECT_TRUE(search.GetUnavailableTargets().empty()) << minimum;
    }

    rule->level = ENVIRONMENT::Obstacle2;
    auto random = std::make_shared<ScriptedRandom>(std::vector<ScriptedRandom::Draw>{});
    Brasswick::Engine::Random::SetSource(random);
    ListSearch search(source, rule);
    search.candidates = {behindWall};
    search.minimum = 0;
    search.SearchTarget(false);
    ASSERT_EQ(search.GetTargets().size(), 1u);
    EXPECT_EQ(search.GetTargets()[0]->targetRelativePoint, glm::vec3(0.0f));
    EXPECT_EQ(search.GetTargets()[0]->GetTargetPoint(), Cell(5, 1));
    EXPECT_TRUE(random->Done()) << random->Report();
}

// The destroyables' minimum is the gameplay configuration's (3 shipped); with no content
// registry loaded it is 1, said once per search. The other searches need one point.
TEST_F(TargetSearchTest, TheDestroyableMinimumComesFromTheGameplayConfiguration)
{
    NodeVexilWarrior* source = Warrior("Source", 1, 1, cindral);
    {
        TargetDestroyableSearch search(source, rule);
        EXPECT_EQ(search.GetFieldOfViewMinimumPoints(), 1);
        EXPECT_EQ(search.GetFieldOfViewMinimumPoints(), 1);
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning), 1);
    }
    LoadLibrary();
    EXPECT_EQ(TargetDestroyableSearch(source, rule).GetFieldOfViewMinimumPoints(), 3);
    EXPECT_EQ(TargetBuffableSearch(source, rule).GetFieldOfViewMinimumPoints(), 1);
    EXPECT_EQ(TargetInteractiveSearch(source, rule).GetFieldOfViewMinimumPoints(), 1);
    EXPECT_EQ(TargetNodeMitesTrapInfoSearch(source, rule).GetFieldOfViewMinimumPoints(), 1);
    Beacon* beacon = MakeBeacon("Beacon", 2, 2, cindral);
    EXPECT_EQ(TargetTacticalPointCollectableSearch(beacon, rule).GetFieldOfViewMinimumPoints(), 1);
}

// A minimum below 1 would let a target be found with no point to aim at: the configuration
// refuses it at load, naming the field.
TEST(GameplayConfigFieldOfViewTest, AMinimumBelowOneIsALoadErrorNamingTheField)
{
    DefinitionFolder folder;
    folder.Write("GameplayConfig", "Blind", R"("fieldOfViewMinimumPoints": 0)");
    folder.Write("GameplayConfig", "Negative", R"("fieldOfViewMinimumPoints": -2)");
    folder.Write("GameplayConfig", "Keen", R"("fieldOfViewMinimumPoints": 1)");
    folder.Load();
    EXPECT_EQ(folder.registry.FindByName<Cindral::Boot::GameplayConfig>("Blind"), nullptr);
    EXPECT_EQ(folder.registry.FindByName<Cindral::Boot::GameplayConfig>("Negative"), nullptr);
    EXPECT_TRUE(folder.ErrorNames("Blind"));
    EXPECT_TRUE(folder.ErrorNames("Negative"));
    EXPECT_TRUE(folder.ErrorNames("fieldOfViewMinimumPoints"));
    const auto keen = folder.registry.FindByName<Cindral::Boot::GameplayConfig>("Keen");
    ASSERT_NE(keen, nullptr);
    EXPECT_EQ(keen->fieldOfViewMinimumPoints, 1);
}

// What is tested: the candidates of each search.
// Actions: targetable, dead and preset destroyables; buffables; a trap free and one held by a
// swarm. End state: the registry's targetable ones or the preset one alone; free traps only.
TEST_F(TargetSearchTest, EachSearchExaminesItsOwnCandidates)
{
    NodeVexilWarrior* source = Warrior("Source", 1, 1, cindral);
    NodeVexilWarrior* alive = Warrior("Alive", 1, 4, vexil);
    NodeVexilWarrior* dead = Warrior("Dead", 2, 4, vexil);
    Kill(*dead);
    rule->level = ENVIRONMENT::NONE;

    TargetDestroyableSearch destroyables(source, rule);
    const auto candidates = destroyables.GetSearchableElements();
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), alive), candidates.end());
    EXPECT_EQ(std::find(candidates.begin(), candidates.end(), dead), candidates.end()) << "not revivable";
    destroyables.SetOnlyTarget(dead).SearchTarget(false);
    ASSERT_EQ(destroyables.GetTargets().size(), 1u) << "a preset target is examined even when not targetable";
    EXPECT_EQ(destroyables.GetTargets()[0]->GetTarget(), dead);

    TargetBuffableSearch buffables(source, rule);
    buffables.SearchTarget(false);
    std::vector<INodeBuffable*> found;
    for (const auto& info : buffables.GetTargets()) found.push_back(info->GetTarget());
    EXPECT_EQ(found, (std::vector<INodeBuffable*>{dead, alive}));  // the last registered first
    buffables.SetOnlyTarget(alive).SearchTarget(false);
    ASSERT_EQ(buffables.GetTargets().size(), 1u);
    EXPECT_EQ(buffables.GetTargets()[0]->GetTarget(), alive);

    NodeMitesTrap* free = Trap(3, 3);
    NodeMitesTrap* held = Trap(4, 4);
    auto mite = Spawn<VexilMite>(content.Named<VexilMiteDataBase>("Vexil Mite"), "Swarm", 4, 4, vexil);
    ASSERT_NE(mite, nullptr);
    TargetNodeMitesTrapInfoSearch traps(source, rule);
    EXPECT_EQ(traps.GetSearchableElements(), std::vector<NodeMitesTrap*>{free});
    Kill(*mite);
    EXPECT_EQ(traps.GetSearchableElements(), (std::vector<NodeMitesTrap*>{free, held})) << "a dead swarm holds nothing";
    traps.SearchTarget(false);
    ASSERT_EQ(traps.GetTargets().size(), 2u);
    EXPECT_EQ(traps.GetTargets()[0]->GetTargetPoint(), Cell(3, 3) + glm::vec3(0.0f, 0.3f, 0.0f));
}

// A target without hit points (destroyables) or "_HIT_" points (the others) is never seen,
// whatever the rule.
TEST_F(TargetSearchTest, ATargetWithoutPointsIsNeverSeen)
{
    NodeVexilWarrior* source = Warrior("Source", 1, 1, cindral);
    NodeVexilWarrior* target = Warrior("Target", 1, 4, vexil);
    for (GameObject* point : target->GetHitPoints()) GameObject::DestroyImmediate(point);
    target->GetNodeRenderer()->RefreshPoints();
    rule->level = ENVIRONMENT::NONE;
    TargetDestroyableSearch destroyables(source, rule);
    destroyables.SetOnlyTarget(target).SearchTarget(false);
    TargetBuffableSearch buffables(source, rule);
    buffables.SetOnlyTarget(target).SearchTarget(false);
    EXPECT_TRUE(destroyables.GetTargets().empty());
    EXPECT_TRUE(buffables.GetTargets().empty());
    EXPECT_TRUE(OnlyOutOfRange(destroyables));
}

// The cover rule lets the source move only when the rule allows it and, for the destroyable,
// buffable and interactive searches, when the source can move at all.
TEST_F(TargetSearchTest, MovingInCoverNeedsASourceThatCanMoveExceptForTrapsAndCollectables)
{
    NodeVexilWarrior* source = Warrior("Source", 1, 1, cindral);
    Beacon* beacon = MakeBeacon("Beacon", 2, 2, cindral);
    const struct {
        bool rule;
        bool immobilized;
        std::vector<bool> expected;  // destroyable, buffable, interactive, trap, collectable
    } cases[] = {
        {true, false, {true, true, true, true, true}},
        {true, true, {false, false, false, true, true}},
        {false, false, {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        rule->movementWhenCover = c.rule;
        if (c.immobilized) source->GetBuffs().Add(std::make_shared<Data::BuffImmobilize>());
        const std::vector<bool> answers{TargetDestroyableSearch(source, rule).AllowMovementWhenCover(),
                                        TargetBuffableSearch(source, rule).AllowMovementWhenCover(),
                                        TargetInteractiveSearch(source, rule).AllowMovementWhenCover(),
                                        TargetNodeMitesTrapInfoSearch(source, rule).AllowMovementWhenCover(),
                                        TargetTacticalPointCollectableSearch(beacon, rule).AllowMovementWhenCover()};
        EXPECT_EQ(answers, c.expected) << c.rule << " " << c.immobilized;
    }
}

// What is tested: the point each result aims at.
// Actions: searches draw with a scripted generator; results are built by hand.
// End state: a destroyable aims at its default hit point (still drawing once); a buffable at
// the drawn seen point; hand-made ones at the target (or its centre) without a draw.
TEST_F(TargetSearchTest, ResultsAimAtTheDefaultHitPointOrTheDrawnSeenPoint)
{
    NodeVexilWarrior* source = Warrior("Source", 1, 1, cindral);
    NodeVexilWarrior* target = Warrior("Target", 1, 5, vexil);
    rule->level = ENVIRONMENT::NONE;
    const glm::vec3 defaultPoint = target->GetDefaultHitPoint()->GetTransform().Position() - Cell(1, 5);
    const std::vector<glm::vec3> hitPoints = ListSearch::PointsOn(*target, target->GetHitPoints());

    // Each search draws one of its 8 seen pairs: the last one.
    auto random = std::make_shared<ScriptedRandom>(
        std::vector<ScriptedRandom::Draw>{ScriptedRandom::Int(0, 8, 7), ScriptedRandom::Int(0, 8, 7)});
    Brasswick::Engine::Random::SetSource(random);
    TargetDestroyableSearch destroyables(source, rule);
    destroyables.SetOnlyTarget(target).SearchTarget(false);
    ASSERT_EQ(destroyables.GetTargets().size(), 1u);
    EXPECT_EQ(destroyables.GetTargets()[0]->targetRelativePoint, defaultPoint);
    EXPECT_EQ(destroyables.GetDefaultRelativePoint(target), defaultPoint);
    EXPECT_EQ(random->next, 1u) << "the drawn point is still drawn";

    TargetBuffableSearch buffables(source, rule);
    buffables.SetOnlyTarget(target).SearchTarget(false);
    ASSERT_EQ(buffables.GetTargets().size(), 1u);
    // Seen pairs in hit-point order, each from both search points: the 8th is the last point.
    EXPECT_EQ(buffables.GetTargets()[0]->GetTargetPoint(), hitPoints.back());
    EXPECT_FALSE(buffables.GetDefaultRelativePoint(target));
    EXPECT_TRUE(random->Done()) << random->Report();

    const TargetDestroyableInfo byHand(source, target);
    EXPECT_EQ(byHand.targetRelativePoint, glm::vec3(0.0f));
    EXPECT_EQ(byHand.GetTargetPoint(), Cell(1, 5));
    EXPECT_EQ(byHand.GetResearcher(), nullptr);
    EXPECT_EQ(TargetBuffableInfo(target).targetRelativePoint, target->GetCenterPosition());
    EXPECT_EQ(TargetInteractiveInfo(source, nullptr).targetRelativePoint, glm::vec3(0.0f));
    NodeMitesTrap* trap = Trap(6, 2);
    EXPECT_EQ(TargetNodeMitesTrapInfo(source, trap).targetRelativePoint, Cell(6, 2));
    EXPECT_TRUE(random->Done()) << "a result made by hand draws nothing: " << random->Report();
}

// The trap search looks towards its source's position, the collectable search towards its
// collector's centre; both stand on the source's cell. A collectable is found from one point.
TEST_F(TargetSearchTest, TrapAndCollectableSearchesSetTheirOwnOriginAndLookAt)
{
    NodeVexilWarrior* source = Warrior("Source", 1, 1, cindral);
    Beacon* collector = MakeBeacon("Collector", 2, 2, cindral);
    Beacon* archive = MakeBeacon("Archive", 2, 6, vexil);
    Search::INodeTacticalPointCollectables.Add(archive);
    TargetNodeMitesTrapInfoSearch traps(source, rule);
    EXPECT_EQ(traps.GetOrigin(), Cell(1, 1));
    EXPECT_EQ(traps.GetLookAt(), source->GetPosition());
    TargetTacticalPointCollectableSearch collectables(collector, rule);
    EXPECT_EQ(collectables.GetOrigin(), Cell(2, 2));
    EXPECT_EQ(collectables.GetLookAt(), collector->GetCenterPosition());
    collectables.SearchTarget(false);
    ASSERT_EQ(collectables.GetTargets().size(), 1u);
    EXPECT_EQ(collectables.GetTargets()[0]->GetTarget(), archive);
    EXPECT_EQ(collectables.GetTargets()[0]->GetTargetPoint(), Cell(2, 6) + glm::vec3(0.0f, 0.5f, 0.0f));
}

// What is tested: the cells a search covers.
// Actions: a search with cells from (1, 1) over a ring of 0..4 beside the wall, at level
// Obstacle2 and NONE. End state: the ring's cells, less those whose corners are all hidden by
// the wall, plus every found target's cell; a rule without an area covers nothing.
TEST_F(TargetSearchTest, NodeSearchReturnsTheAreaCellsMinusThoseOutOfView)
{
    NodeVexilWarrior* source = Warrior("Source", 1, 1, cindral);
    NodeVexilWarrior* far = Warrior("Far", 7, 1, vexil);
    rule->area->SetRange(Range{0.0f, 4.0f});
    const auto covered = [&](ENVIRONMENT level) {
        rule->level = level;
        ListSearch search(source, rule);
        search.candidates = {far};
        search.SearchTarget(true);
        return search.GetNodes();
    };
    const auto seen = covered(ENVIRONMENT::Obstacle2);
    const auto all = covered(ENVIRONMENT::NONE);
    for (const auto& [x, z, inView] : {std::tuple{2, 1, true}, std::tuple{4, 1, false}, std::tuple{4, 0, false},
                                       std::tuple{4, 3, true}, std::tuple{1, 4, true}}) {
        EXPECT_EQ(seen.contains(grid->GetNode(x, z)), inView) << x << ", " << z;
        EXPECT_TRUE(all.contains(grid->GetNode(x, z))) << x << ", " << z;
    }
    EXPECT_FALSE(all.contains(grid->GetNode(7, 1))) << "out of the ring";
    EXPECT_LT(seen.size(), all.size());

    rule->area = nullptr;
    ListSearch search(source, rule);
    search.candidates = {far};
    search.SearchTarget(true);
    EXPECT_TRUE(search.GetTargets().empty());
    EXPECT_TRUE(search.GetNodes().empty());
    EXPECT_TRUE(OnlyOutOfRange(search));
}

// What is tested: a sweep asked for cells covers what runs from each origin and facing cover,
// all together. Actions: a cone (90 degrees, 0 to 3) and a ring (0 to 4) beside the wall, swept
// from five cells on both sides of it, each looking two ways, over a target in view of some.
// End state: the swept cells equal the union of the cells of a fresh run for every pair; cells
// already in the set stay; the earlier run's cells are untouched.
TEST_F(TargetSearchTest, ASweepCoversTheCellsOfARunFromEachOriginAndFacing)
{
    NodeVexilWarrior* source = Warrior("Source", 1, 1, cindral);
    const std::vector<INodeDestroyable*> candidates{Warrior("Near", 1, 4, vexil), Warrior("BehindWall", 5, 1, vexil)};
    auto cone = std::make_shared<AreaRangeCone>();
    cone->angle = 90.0f;
    cone->snapLookAtYWithOrigin = true;
    cone->SetRange(Range{0.0f, 3.0f});
    auto ring = std::make_shared<AreaRangeCircle>();
    ring->SetRange(Range{0.0f, 4.0f});

    const std::vector<GridNode*> cells{grid->GetNode(1, 1), grid->GetNode(2, 3), grid->GetNode(4, 1),
                                       grid->GetNode(6, 6), grid->GetNode(0, 7)};
    std::vector<std::vector<glm::vec3>> points;
    for (GridNode* cell : cells) {
        points.push_back({cell->Position() + glm::vec3(1.0f, 0.0f, 0.0f), cell->Position() + glm::vec3(0.0f, 0.0f, 1.0f)});
    }
    std::vector<TargetSearchBase::SweepOrigin> origins;
    for (std::size_t i = 0; i < cells.size(); ++i) origins.push_back({cells[i], points[i]});

    for (const std::shared_ptr<AreaRange>& area : {std::shared_ptr<AreaRange>(cone), std::shared_ptr<AreaRange>(ring)}) {
        SCOPED_TRACE(area == cone ? "cone" : "ring");
        rule->area = area;
        std::unordered_set<GridNode*> expected{grid->GetNode(7, 7)};
        for (std::size_t i = 0; i < cells.size(); ++i) {
            for (const glm::vec3& lookAt : points[i]) {
                ListSearch run(source, rule);
                run.candidates = candidates;
                run.SetOrigin(cells[i]);
                run.SetLookAt(lookAt);
                run.SearchTarget(true);
                expected.insert(run.GetNodes().begin(), run.GetNodes().end());
            }
        }
        ListSearch sweep(source, rule);
        sweep.candidates = candidates;
        sweep.SearchTarget(true);
        const auto earlier = sweep.GetNodes();
        std::unordered_set<GridNode*> covered{grid->GetNode(7, 7)};
        std::vector<std::vector<INode*>> found;
        sweep.Sweep(origins, found, &covered);
        EXPECT_EQ(covered, expected);
        EXPECT_GT(covered.size(), 10u);
        EXPECT_LT(covered.size(), 64u) << "some cells are out of reach or out of view";
        EXPECT_EQ(sweep.GetNodes(), earlier);
    }
}

// A unit with a ranged attack is held in melee by every live, active enemy touching its
// outline (at its cell or at a planned one); a melee fighter never is.
TEST_F(TargetSearchTest, MeleeAggroHoldsARangedUnitTouchedByALiveEnemy)
{
    NodeVexilWarrior* archer = Warrior("Archer", 1, 1, cindral);
    NodeVexilWarrior* fighter = Warrior("Fighter", 5, 5, cindral);
    NodeVexilWarrior* nearArcher = Warrior("NearArcher", 2, 2, vexil);
    NodeVexilWarrior* nearFighter = Warrior("NearFighter", 5, 6, vexil);
    NodeVexilWarrior* ally = Warrior("Ally", 0, 1, cindral);
    auto javelin = content.Named<Data::Skill>("Warrior Javelin");
    ASSERT_NE(javelin, nullptr);
    auto skill = std::make_shared<Data::SkillInstance>(javelin, false);
    skill->Initialize(nullptr, archer);
    archer->GetSkills().Add(skill);
    archer->GetSkills().Enable(skill);
    using Cindral::Config::SearchINodeControllableFactory;
    using Units = SearchINodeControllableFactory::Units;
    EXPECT_EQ(SearchINodeControllableFactory::GetMeleeAggro(archer, nullptr), Units{nearArcher});
    EXPECT_EQ(SearchINodeControllableFactory::GetMeleeAggro(fighter, nullptr), Units{}) << "no ranged attack";
    EXPECT_EQ(SearchINodeControllableFactory::GetMeleeAggro(archer, grid->GetNode(4, 6)), Units{nearFighter})
        << "at a planned cell";
    EXPECT_EQ(SearchINodeControllableFactory::GetMeleeAggro(archer, grid->GetNode(7, 0)), Units{});
    Kill(*nearArcher);
    EXPECT_EQ(SearchINodeControllableFactory::GetMeleeAggro(archer, nullptr), Units{}) << "the dead hold no one";
    (void)ally;
}

// A skill that strikes a foe leaving its reach, its default rule hostile within `range`.
class OpportunityStrike : public BareSkill {
public:
    explicit OpportunityStrike(float range) : target(std::make_shared<Data::SkillBehaviourTarget>())
    {
        auto rule = std::make_shared<Data::SkillBehaviourTargetInfo>();
        rule->targetRelations = {RELATION_TYPE::HOSTILE};
        auto area = std::make_shared<AreaRangeCircle>();
        area->SetRange(Range{0.0f, range});
        rule->SetAreaRange(area);
        target->targetInfos.push_back(rule);
    }
    Data::SkillData* GetData() override { return &data; }
    const Data::SkillData* GetData() const override { return &data; }
    std::vector<std::shared_ptr<Data::SkillBehaviour>> GetBehaviours() const override
    {
        return {std::make_shared<Data::SkillBehaviourOpportunityAttack>(), target};
    }

    Data::SkillData data;

private:
    std::shared_ptr<Data::SkillBehaviourTarget> target;
};

// What is tested: the opportunity searches that find the unit they are asked about.
// Actions: a near enemy holds a short and a long strike (the short one used), a far enemy a
// short one; both are asked about the mover. Expected: the near enemy, yielded once for its
// unused strike, gives one search per strike that reaches the mover; the far one gives none.
TEST_F(TargetSearchTest, OpportunitySearchesAreThoseWhoseDefaultRuleFindsTheUnit)
{
    NodeVexilWarrior* mover = Warrior("Mover", 1, 1, cindral);
    NodeVexilWarrior* near = Warrior("Near", 2, 2, vexil);
    NodeVexilWarrior* far = Warrior("Far", 6, 6, vexil);
    auto used = std::make_shared<OpportunityStrike>(2.0f);
    used->data.hasOpportunityAttack = true;
    auto unused = std::make_shared<OpportunityStrike>(3.0f);
    auto farStrike = std::make_shared<OpportunityStrike>(2.0f);
    for (const auto& [unit, strike] : {std::pair{near, used}, std::pair{near, unused}, std::pair{far, farStrike}}) {
        unit->GetSkills().Add(strike);
        unit->GetSkills().Enable(strike);
    }
    using Cindral::Config::SearchINodeControllableFactory;
    const auto searches = SearchINodeControllableFactory::GetAllEnemyCanOpportunityCanTarget(mover);
    ASSERT_EQ(searches.size(), 2u) << "both strikes of the near enemy reach the mover";
    EXPECT_NE(searches[0]->GetResearcher(), searches[1]->GetResearcher()) << "one search per strike";
    for (const auto& search : searches) {
        const auto& found = search->GetTargets();
        EXPECT_TRUE(std::any_of(found.begin(), found.end(), [mover](const auto& info) { return info->GetTarget() == mover; }));
        EXPECT_EQ(search->GetOriginNode(), onGrid->GetNode(2, 2)) << "searched from the near enemy";
        EXPECT_TRUE(search->GetNodes().empty()) << "no cells gathered";
    }
    EXPECT_TRUE(SearchINodeControllableFactory::GetAllEnemyCanOpportunityCanTarget(nullptr).empty());
}

// A skill's rule with an area of the test's.
class SkillRuleWithArea : public Data::SkillBehaviourTargetInfo {
public:
    std::shared_ptr<AreaRange> area;
    AreaRange* GetAreaRange() const override { return area.get(); }
};

// What is tested: the melee lock of a ranged skill's search.
// Actions: an archer with a javelin searches with cells, first while its neighbour is dead, then
// alive, then with the lock switched off. End state: unlocked, the cells around the archer are
// left out; locked, only the neighbour is refused (error 42) and the cells stay as they were.
TEST_F(TargetSearchTest, ARangedSkillHeldInMeleeRefusesOnlyTheLockingUnitsAndKeepsTheCells)
{
    NodeVexilWarrior* archer = Warrior("Archer", 1, 1, cindral);
    NodeVexilWarrior* neighbour = Warrior("Neighbour", 2, 2, vexil);
    NodeVexilWarrior* far = Warrior("Far", 1, 5, vexil);
    auto skill = std::make_shared<Data::SkillInstance>(content.Named<Data::Skill>("Warrior Javelin"), false);
    skill->Initialize(nullptr, archer);
    archer->GetSkills().Add(skill);
    archer->GetSkills().Enable(skill);
    auto javelin = std::make_shared<SkillRuleWithArea>();
    javelin->SetSkill(skill.get());
    javelin->targetRelations = {RELATION_TYPE::HOSTILE};
    javelin->area = std::make_shared<AreaRangeCircle>();
    javelin->area->SetRange(Range{0.0f, 6.0f});
    TargetDestroyableSearch search(archer, javelin);
    ASSERT_EQ(search.GetSkill(), skill.get());

    Kill(*neighbour);
    search.SearchTarget(true);
    ASSERT_EQ(search.GetTargets().size(), 1u);
    EXPECT_EQ(search.GetTargets()[0]->GetTarget(), far);
    const auto cells = search.GetNodes();
    for (const auto& [x, z] : {std::pair{0, 0}, std::pair{2, 1}, std::pair{2, 2}, std::pair{1, 2}}) {
        EXPECT_FALSE(cells.contains(grid->GetNode(x, z))) << x << ", " << z << " touches the archer";
    }
    EXPECT_TRUE(cells.contains(grid->GetNode(1, 3)));
    EXPECT_TRUE(cells.contains(grid->GetNode(1, 1))) << "its own cell";

    neighbour->GetLife()->Set(EntityLife::TYPE::HEALTH, 10);
    search.SearchTarget(true);
    EXPECT_TRUE(search.GetTargets().empty());
    ASSERT_EQ(search.GetUnavailableTargets().size(), 1u);
    auto* locked = dynamic_cast<const TargetUnavailableAggroInMelee<INodeSkillable, INodeDestroyable>*>(
        search.GetUnavailableTargets()[0].get());
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->Target(), neighbour);
    EXPECT_EQ(static_cast<int>(locked->error), 42);
    EXPECT_EQ(search.GetNodes(), cells);

    search.SetDisableAggroMelee();
    search.SearchTarget(false);
    EXPECT_EQ(search.GetTargets().size(), 2u);
}

// What is tested: a search on the grid the battle's grid manager builds for its room.
// Actions: a warrior searches, with cells, for one warrior in the open and one behind the
// room's wall. End state: the first found, the second refused for the wall; the cells behind
// the wall are left out, those before it kept.
TEST_F(TargetSearchTest, OnTheManagersGridTheRoomsWallHidesTargetsAndCells)
{
    UseManagedGrid();
    NodeVexilWarrior* source = Warrior("Source", 16, 4, cindral);
    NodeVexilWarrior* inOpen = Warrior("InOpen", 16, 8, vexil);
    NodeVexilWarrior* behindWall = Warrior("BehindWall", 22, 4, vexil);
    LoadLibrary();
    rule->area->SetRange(Range{0.0f, 7.0f});
    TargetDestroyableSearch search(source, rule);
    search.SearchTarget(true);

    ASSERT_EQ(search.GetTargets().size(), 1u);
    EXPECT_EQ(search.GetTargets()[0]->GetTarget(), inOpen);
    ASSERT_EQ(search.GetUnavailableTargets().size(), 1u);
    auto* blocked = dynamic_cast<const NoLineOfSight*>(search.GetUnavailableTargets()[0].get());
    ASSERT_NE(blocked, nullptr);
    EXPECT_EQ(blocked->Target(), behindWall);
    EXPECT_NEAR(blocked->hit.point.x, 34.0f, 1e-3f) << "the wall's near face";
    const auto& cells = search.GetNodes();
    EXPECT_TRUE(cells.contains(onGrid->GetNode(18, 4)));
    EXPECT_FALSE(cells.contains(onGrid->GetNode(21, 4)));
    EXPECT_TRUE(cells.contains(onGrid->GetNode(16, 8)));
}

// The plan's target is the first destroyable's when that list is set, else the first
// collectable's, else the first trap's; a set but empty list gives none.
TEST_F(TargetSearchTest, TargetActionGivesTheFirstTargetOfTheFirstListSet)
{
    NodeVexilWarrior* source = Warrior("Source", 1, 1, cindral);
    NodeVexilWarrior* enemy = Warrior("Enemy", 1, 5, vexil);
    Beacon* collector = MakeBeacon("Collector", 2, 2, cindral);
    Beacon* archive = MakeBeacon("Archive", 2, 6, vexil);
    NodeMitesTrap* trap = Trap(3, 3);
    const std::shared_ptr<Data::ISkill> skill;
    auto destroyable = std::make_shared<TargetDestroyableInfo>(source, enemy);
    auto collectable = std::make_shared<TargetTacticalPointCollectableInfo>(collector, archive, std::vector<glm::vec3>{});
    auto trapInfo = std::make_shared<TargetNodeMitesTrapInfo>(source, trap);

    TargetAction both(skill, TargetAction::DestroyableInfos{destroyable});
    both.TargetCollectableInfos(TargetAction::CollectableInfos{collectable});
    TargetAction emptyFirst(skill, TargetAction::DestroyableInfos{});
    emptyFirst.TargetCollectableInfos(TargetAction::CollectableInfos{collectable});
    const struct {
        const char* row;
        TargetAction action;
        INode* target;
    } cases[] = {
        {"nothing", TargetAction(), nullptr},
        {"one destroyable", TargetAction(skill, destroyable), enemy},
        {"destroyables before collectables", both, enemy},
        {"a set but empty list", emptyFirst, nullptr},
        {"collectables only", TargetAction(skill, collectable), archive},
        {"traps only", TargetAction(trapInfo), trap},
        {"a list of traps", TargetAction(TargetAction::MiteTrapInfos{trapInfo, nullptr}), trap},
        {"a cone plan", TargetAction(skill, std::make_shared<TargetDestroyableSearch>(source, rule), glm::vec3(1.0f)),
         nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(c.action.GetTarget(), c.target) << c.row;

    EXPECT_EQ(both.TargetDestroyableInfo(), destroyable);
    EXPECT_EQ(both.TargetCollectableInfo(), collectable);
    EXPECT_EQ(both.TargetNodeMitesTrapInfo(), nullptr);
    EXPECT_EQ(emptyFirst.TargetDestroyableInfo(), nullptr);
    const TargetAction cone(skill, std::make_shared<TargetDestroyableSearch>(source, rule), glm::vec3(2.0f, 0.0f, 3.0f));
    EXPECT_NE(cone.targetDestroyableSearchCone, nullptr);
    EXPECT_EQ(cone.targetPositionCone, glm::vec3(2.0f, 0.0f, 3.0f));

    TargetAction move;
    auto path = std::make_shared<GridPath>();
    path->AddNode(grid->GetNode(1, 1));
    path->AddNode(grid->GetNode(1, 2));
    auto destination = std::make_shared<BFSData<GridNode>>(grid->GetNode(1, 2));
    move.AddMove(path, destination);
    EXPECT_EQ(move.Path(), path);
    EXPECT_EQ(move.Destination(), destination);
}

// A search that looks from origins and at points the test sets: offsets from the origin, and
// offsets from the candidate's position.
class PairSearch : public ListSearch {
public:
    using ListSearch::ListSearch;
    std::vector<glm::vec3> origins;
    std::vector<glm::vec3> aims;

    std::vector<glm::vec3> GetDefaultRelativeOriginSearchPositions() const override { return {origins.front()}; }
    std::vector<glm::vec3> GetAllRelativeOriginSearchPositions() const override { return origins; }
    std::vector<glm::vec3> GetDestinationSearchPoints(INodeDestroyable* target) const override
    {
        std::vector<glm::vec3> points;
        for (const glm::vec3& aim : aims) points.push_back(target->GetPosition() + aim);
        return points;
    }
};

// The pairs of the wall tests: from (1, 1) the high eye (1, 1, 3.5) looks past the wall's end
// and the low eye (1, 1, 1) behind it; on a warrior at (5, 3) the high point (5, 1, 3) is seen
// only by the high eye, the low point (5, 1, 1) by neither. Floored distances: high eye to high
// point 4.0, to low point 4.7; low eye to high point 4.4, to low point 4.0.
class TargetSearchPairTest : public TargetSearchTest {
protected:
    void SetUp() override
    {
        TargetSearchTest::SetUp();
        source = Warrior("Source", 1, 1, cindral);
        target = Warrior("Target", 5, 3, vexil);
    }
    std::unique_ptr<PairSearch> MakeSearch(int minimum)
    {
        auto search = std::make_unique<PairSearch>(source, rule);
        search->origins = {highEye, lowEye};
        search->aims = {highPoint, lowPoint};
        search->candidates = {target};
        search->minimum = minimum;
        return search;
    }

    const glm::vec3 highEye{0.0f, 1.0f, 2.5f};
    const glm::vec3 lowEye{0.0f, 1.0f, 0.0f};
    const glm::vec3 highPoint{0.0f, 1.0f, 0.0f};
    const glm::vec3 lowPoint{0.0f, 1.0f, -2.0f};
    NodeVexilWarrior* source = nullptr;
    NodeVexilWarrior* target = nullptr;
};

// A candidate is in range as soon as one pair of a destination point and a relative origin
// passes the area, whichever point and origin it is; no pair gives the out-of-range refusal.
TEST_F(TargetSearchPairTest, ACandidateIsInRangeWhenAnyPairOfPointAndOriginIs)
{
    const struct {
        const char* row;
        float min, max;
        bool inRange;
    } cases[] = {
        {"only the low eye to the high point (4.4)", 4.3f, 4.5f, true},
        {"only the high eye to the low point (4.7)", 4.6f, 5.0f, true},
        {"between every pair", 4.1f, 4.3f, false},
        {"beyond every pair", 4.8f, 9.0f, false},
        {"the nearest pairs (4.0)", 0.0f, 4.0f, true},
    };
    rule->level = ENVIRONMENT::NONE;
    for (const auto& c : cases) {
        rule->area->SetRange(Range{c.min, c.max});
        auto search = MakeSearch(1);
        search->SearchTarget(false);
        EXPECT_EQ(search->GetTargets().size(), c.inRange ? 1u : 0u) << c.row;
        EXPECT_EQ(OnlyOutOfRange(*search), !c.inRange) << c.row;
    }
}

// What is tested: the count of seen pairs, the refusal for the first blocked pair and the aim.
// Actions: the wall pairs searched with minimums of 1 and 2 at Obstacle2, then at NONE with two
// scripted draws. End state: one seen pair finds the target aimed at the high point; a minimum
// of 2 refuses it with the high point's low-eye pair (destinations first, then origins); at
// NONE all four pairs are drawn from, each point once per eye.
TEST_F(TargetSearchPairTest, SeenPairsDecideAndTheFirstBlockedPairIsTakenPointByPoint)
{
    auto random = std::make_shared<ScriptedRandom>(std::vector<ScriptedRandom::Draw>{
        ScriptedRandom::Int(0, 1, 0), ScriptedRandom::Int(0, 4, 1), ScriptedRandom::Int(0, 4, 2)});
    Brasswick::Engine::Random::SetSource(random);

    auto seenOnce = MakeSearch(1);
    seenOnce->SearchTarget(false);
    ASSERT_EQ(seenOnce->GetTargets().size(), 1u);
    EXPECT_EQ(seenOnce->GetTargets()[0]->targetRelativePoint, highPoint) << "relative to the target's centre";
    EXPECT_TRUE(seenOnce->GetUnavailableTargets().empty());

    auto needsTwo = MakeSearch(2);
    needsTwo->SearchTarget(false);
    EXPECT_TRUE(needsTwo->GetTargets().empty());
    ASSERT_EQ(needsTwo->GetUnavailableTargets().size(), 1u);
    auto* blocked = dynamic_cast<const NoLineOfSight*>(needsTwo->GetUnavailableTargets()[0].get());
    ASSERT_NE(blocked, nullptr);
    EXPECT_EQ(blocked->Source(), source);
    EXPECT_EQ(blocked->Target(), target);
    EXPECT_EQ(blocked->startPosition, Cell(1, 1) + lowEye);
    EXPECT_EQ(blocked->endPosition, Cell(5, 3) + highPoint);
    EXPECT_NEAR(blocked->hit.point.x, 2.8f, 1e-4f);
    EXPECT_NEAR(blocked->hit.point.z, 1.9f, 1e-4f) << "on the line from the low eye to the high point";
    // Asked outside a run, the visibility test lists each point once per eye that sees it.
    std::vector<glm::vec3> seen;
    needsTwo->InFov(Cell(1, 1), target, seen);
    EXPECT_EQ(seen, std::vector<glm::vec3>{Cell(5, 3) + highPoint});

    // Without a line-of-sight level every pair is seen and no ray is cast; a point seen from
    // both eyes is listed twice, so the draw is over four entries.
    rule->level = ENVIRONMENT::NONE;
    for (const glm::vec3& aimed : {highPoint, lowPoint}) {
        auto open = MakeSearch(4);
        const std::uint64_t before = Casts();
        open->SearchTarget(false);
        EXPECT_EQ(Casts(), before);
        EXPECT_EQ(open->GetLayerMask(), 0);
        ASSERT_EQ(open->GetTargets().size(), 1u);
        EXPECT_EQ(open->GetTargets()[0]->targetRelativePoint, aimed);
    }
    EXPECT_TRUE(random->Done()) << random->Report();
}

// What is tested: which hits of one cast block the view.
// Actions: rays along z = 1 .. 6 at x = 1 through the source (1, 1), a hostile (1, 3) and a
// second hostile (1, 5), and through the wall, with and without a candidate and ignored
// relations. End state: the nearest hit that is not the source, the candidate, a dead body or a
// unit of an ignored relation; the wall always blocks.
TEST_F(TargetSearchTest, CheckHitGivesTheNearestHitThatBlocks)
{
    NodeVexilWarrior* source = Warrior("Source", 1, 1, cindral);
    NodeVexilWarrior* near = Warrior("Near", 1, 3, vexil);
    NodeVexilWarrior* far = Warrior("Far", 1, 5, vexil);
    NodeVexilWarrior* dead = Warrior("Dead", 5, 5, vexil);
    Kill(*dead);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const struct {
        const char* row;
        glm::vec3 start, end;
        INode* candidate;
        std::vector<RELATION_TYPE> ignored;
        std::optional<float> hitZ;
        std::optional<float> hitX;
    } cases[] = {
        {"the nearer of two units", Cell(1, 2) + up, Cell(1, 6) + up, nullptr, {}, 2.7f, {}},
        {"the nearer from the other end", Cell(1, 6) + up, Cell(1, 2) + up, nullptr, {}, 5.3f, {}},
        {"the candidate lets the view through", Cell(1, 2) + up, Cell(1, 4) + up, near, {}, {}, {}},
        {"the candidate's neighbour still blocks", Cell(1, 2) + up, Cell(1, 6) + up, near, {}, 4.7f, {}},
        {"the source never blocks", Cell(1, 0) + up, Cell(1, 2) + up, nullptr, {}, {}, {}},
        {"a dead body never blocks", Cell(4, 5) + up, Cell(6, 5) + up, nullptr, {}, {}, {}},
        {"hostiles ignored", Cell(1, 2) + up, Cell(1, 6) + up, nullptr, {RELATION_TYPE::HOSTILE}, {}, {}},
        {"the wall, whatever is ignored", Cell(1, 1) + up, Cell(5, 1) + up, nullptr,
         {RELATION_TYPE::HOSTILE, RELATION_TYPE::SAME}, {}, 2.8f},
    };
    for (const auto& c : cases) {
        rule->ignored = c.ignored;
        ListSearch search(source, rule);
        const auto hit = search.CheckHit(c.start, c.end, c.candidate);
        ASSERT_EQ(hit.has_value(), c.hitZ.has_value() || c.hitX.has_value()) << c.row;
        if (c.hitZ) {
            EXPECT_NEAR(hit->point.z, *c.hitZ, 1e-3f) << c.row;
        }
        if (c.hitX) {
            EXPECT_NEAR(hit->point.x, *c.hitX, 1e-3f) << c.row;
        }
    }
    (void)far;
}

// A skill loaded from a test folder: a ranged attack exempt from the melee rule.
std::shared_ptr<Data::Skill> PiercingJavelin(DefinitionFolder& folder)
{
    folder.WriteSkill("Piercing Javelin", R"("skillType": {"$type": "SkillBehaviourType", "types": [1, 13]})");
    folder.Load();
    return folder.registry.FindByName<Data::Skill>("Piercing Javelin");
}

struct Javelins {
    std::shared_ptr<Data::SkillInstance> javelin;
    std::shared_ptr<Data::SkillInstance> piercing;
};

// The archer learns the sample javelin and the piercing one, both enabled; none when either
// asset is missing.
Javelins LearnJavelins(NodeVexilWarrior& archer, const std::shared_ptr<Data::Skill>& javelinAsset, DefinitionFolder& folder)
{
    const auto piercingAsset = PiercingJavelin(folder);
    if (!javelinAsset || !piercingAsset) return {};
    Javelins learnt{std::make_shared<Data::SkillInstance>(javelinAsset, false),
                    std::make_shared<Data::SkillInstance>(piercingAsset, false)};
    for (const auto& skill : {learnt.javelin, learnt.piercing}) {
        skill->Initialize(nullptr, &archer);
        archer.GetSkills().Add(skill);
        archer.GetSkills().Enable(skill);
    }
    return learnt;
}

// What is tested: when the melee lock holds, and what a locked search gives.
// Actions: an archer holding a javelin, touched by two living enemies, searches with cells in
// each configuration. End state: locked only with the lock on, an origin cell and a skill under
// the melee rule; then no target, one error-42 refusal per locking unit of the searched kind
// (none for a trap search), and no cells computed.
TEST_F(TargetSearchTest, TheMeleeLockNeedsAnOriginCellAndASkillUnderTheMeleeRule)
{
    NodeVexilWarrior* archer = Warrior("Archer", 1, 1, cindral);
    NodeVexilWarrior* right = Warrior("Right", 2, 1, vexil);
    NodeVexilWarrior* top = Warrior("Top", 1, 2, vexil);
    NodeVexilWarrior* far = Warrior("Far", 1, 5, vexil);
    Trap(1, 4);
    DefinitionFolder folder;
    const auto [javelin, piercing] = LearnJavelins(*archer, content.Named<Data::Skill>("Warrior Javelin"), folder);
    ASSERT_TRUE(javelin && piercing) << (folder.result.errors.empty() ? "" : folder.result.errors.front());
    const auto ruleOf = [](Data::ISkill* skill) {
        auto skillRule = std::make_shared<SkillRuleWithArea>();
        skillRule->SetSkill(skill);
        skillRule->targetRelations = {RELATION_TYPE::HOSTILE};
        skillRule->area = std::make_shared<AreaRangeCircle>();
        skillRule->area->SetRange(Range{0.0f, 6.0f});
        return skillRule;
    };
    enum class Setup { Plain, LockOff, NoOriginCell };
    const struct {
        const char* row;
        std::shared_ptr<const ITargetResearcher> rule;
        Setup setup;
        bool traps;
        bool locked;
    } cases[] = {
        {"a ranged attack", ruleOf(javelin.get()), Setup::Plain, false, true},
        {"a ranged attack, lock switched off", ruleOf(javelin.get()), Setup::LockOff, false, false},
        {"a ranged attack, no origin cell", ruleOf(javelin.get()), Setup::NoOriginCell, false, false},
        {"a ranged attack exempt from the rule", ruleOf(piercing.get()), Setup::Plain, false, false},
        {"a rule of no skill", rule, Setup::Plain, false, false},
        {"a ranged attack looking for traps", ruleOf(javelin.get()), Setup::Plain, true, true},
    };
    rule->level = ENVIRONMENT::NONE;
    for (const auto& c : cases) {
        std::unique_ptr<TargetDestroyableSearch> units;
        std::unique_ptr<TargetNodeMitesTrapInfoSearch> traps;
        TargetSearchBase* search = nullptr;
        if (c.traps) {
            traps = std::make_unique<TargetNodeMitesTrapInfoSearch>(archer, c.rule);
            search = traps.get();
        } else {
            units = std::make_unique<TargetDestroyableSearch>(archer, c.rule);
            search = units.get();
        }
        if (c.setup == Setup::LockOff) search->SetDisableAggroMelee();
        if (c.setup == Setup::NoOriginCell) search->SetOriginNodeToNull();
        if (units) {
            units->SearchTarget(true);
        } else {
            traps->SearchTarget(true);
        }
        const std::size_t found = units ? units->GetTargets().size() : traps->GetTargets().size();
        if (!c.locked) {
            EXPECT_GT(found, 0u) << c.row;
            EXPECT_FALSE(search->GetNodes().empty()) << c.row;
            continue;
        }
        EXPECT_EQ(found, 0u) << c.row;
        EXPECT_TRUE(search->GetNodes().empty()) << c.row << ": no cells computed";
        if (traps) {
            EXPECT_TRUE(traps->GetUnavailableTargets().empty()) << c.row << ": the lockers are no traps";
            continue;
        }
        std::vector<INodeDestroyable*> lockers;
        for (const auto& refusal : units->GetUnavailableTargets()) {
            auto* locked = dynamic_cast<const TargetUnavailableAggroInMelee<INodeSkillable, INodeDestroyable>*>(refusal.get());
            ASSERT_NE(locked, nullptr) << c.row;
            EXPECT_EQ(locked->error, ERROR::IS_AGGRO_IN_MELEE) << c.row;
            EXPECT_EQ(locked->Source(), archer) << c.row;
            lockers.push_back(locked->Target());
        }
        std::sort(lockers.begin(), lockers.end());
        std::vector<INodeDestroyable*> expected{right, top};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(lockers, expected) << c.row;
    }
    (void)far;
}

// What is tested: the cells of a ranged attack under the melee rule, and which runs set them.
// Actions: an archer searches with cells over a dead enemy touching it (found, it does not
// lock), then without cells at a shorter range, then without an origin cell, then with the
// exempt skill. End state: the outline at the origin (at the archer's cell without one) is left
// out even under the found enemy; a run without cells keeps the set; the exempt skill keeps it.
TEST_F(TargetSearchTest, ARangedAttackLeavesOutItsOutlineEvenUnderAFoundTarget)
{
    NodeVexilWarrior* archer = Warrior("Archer", 1, 1, cindral);
    NodeVexilWarrior* fallen = Warrior("Fallen", 2, 2, vexil);
    Kill(*fallen);
    DefinitionFolder folder;
    const auto [javelin, piercing] = LearnJavelins(*archer, content.Named<Data::Skill>("Warrior Javelin"), folder);
    ASSERT_TRUE(javelin && piercing) << (folder.result.errors.empty() ? "" : folder.result.errors.front());
    const auto outline = {std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 0}, std::pair{0, 1},
                          std::pair{2, 1},  std::pair{0, 2}, std::pair{1, 2}, std::pair{2, 2}};
    for (const auto& [skill, kept] : {std::pair{javelin.get(), false}, std::pair{piercing.get(), true}}) {
        auto skillRule = std::make_shared<SkillRuleWithArea>();
        skillRule->SetSkill(skill);
        skillRule->targetRelations = {RELATION_TYPE::HOSTILE};
        skillRule->area = std::make_shared<AreaRangeCircle>();
        skillRule->area->SetRange(Range{0.0f, 3.0f});
        ListSearch search(archer, skillRule);
        search.candidates = {fallen};
        search.SearchTarget(true);
        ASSERT_EQ(search.GetTargets().size(), 1u) << "a dead body is a candidate of this list";
        const auto cells = search.GetNodes();
        for (const auto& [x, z] : outline) {
            EXPECT_EQ(cells.contains(grid->GetNode(x, z)), kept) << x << ", " << z;
        }
        EXPECT_TRUE(cells.contains(grid->GetNode(1, 1))) << "its own cell";
        EXPECT_TRUE(cells.contains(grid->GetNode(1, 4)));

        skillRule->area->SetRange(Range{0.0f, 1.0f});
        search.SearchTarget(false);
        EXPECT_EQ(search.GetNodes(), cells) << "a run without cells keeps the set";
        search.SearchTarget(true);
        EXPECT_FALSE(search.GetNodes().contains(grid->GetNode(1, 4))) << "a run with cells replaces it";

        // Without an origin cell the outline is the one around the archer's own cell.
        skillRule->area->SetRange(Range{0.0f, 3.0f});
        search.SetOriginNodeToNull();
        search.SearchTarget(true);
        EXPECT_EQ(search.GetNodes().contains(grid->GetNode(2, 1)), kept);
        EXPECT_TRUE(search.GetNodes().contains(grid->GetNode(1, 4)));
    }
}

// What is tested: where a search stands, and the grid its cells are counted on.
// Actions: each form of SetOrigin, then SetOriginNodeToNull, then a search with cells with and
// without a grid. End state: an entity or cell sets the cell and its position (none keeps the
// point); a point keeps the cell; without a cell the remembered grid is used around the point,
// and with neither no cell is given, though the target is still found.
TEST_F(TargetSearchTest, SetOriginFormsAndTheGridCellsAreCountedOn)
{
    NodeVexilWarrior* source = Warrior("Source", 1, 1, cindral);
    NodeVexilWarrior* target = Warrior("Target", 5, 5, vexil);
    NodeVexilWarrior* unplaced = Warrior("Unplaced", 6, 6, vexil);
    unplaced->SetGridNode(nullptr);
    ASSERT_EQ(unplaced->GetGridNode(), nullptr);
    const glm::vec3 point(4.2f, 0.5f, 4.6f);
    const struct {
        const char* row;
        std::function<void(ListSearch&)> set;
        GridNode* node;
        glm::vec3 origin;
    } cases[] = {
        {"an entity", [&](ListSearch& s) { s.SetOrigin(static_cast<const INode*>(target)); }, grid->GetNode(5, 5), Cell(5, 5)},
        {"an entity off the grid", [&](ListSearch& s) { s.SetOrigin(static_cast<const INode*>(unplaced)); }, nullptr,
         Cell(1, 1)},
        {"a cell", [&](ListSearch& s) { s.SetOrigin(grid->GetNode(3, 2)); }, grid->GetNode(3, 2), Cell(3, 2)},
        {"no cell", [&](ListSearch& s) { s.SetOrigin(static_cast<GridNode*>(nullptr)); }, nullptr, Cell(1, 1)},
        {"a point", [&](ListSearch& s) { s.SetOrigin(point); }, grid->GetNode(1, 1), point},
        {"the cell dropped", [&](ListSearch& s) { s.SetOriginNodeToNull(); }, nullptr, Cell(1, 1)},
    };
    for (const auto& c : cases) {
        ListSearch search(source, rule);
        c.set(search);
        EXPECT_EQ(search.GetOriginNode(), c.node) << c.row;
        EXPECT_EQ(search.GetOrigin(), c.origin) << c.row;
    }

    rule->level = ENVIRONMENT::NONE;
    rule->area->SetRange(Range{0.0f, 3.0f});
    ListSearch remembered(source, rule);
    remembered.candidates = {target};
    remembered.SetOriginNodeToNull();
    remembered.SetOrigin(Cell(5, 5));
    remembered.SearchTarget(true);
    ASSERT_EQ(remembered.GetTargets().size(), 1u);
    EXPECT_TRUE(remembered.GetNodes().contains(grid->GetNode(5, 3))) << "around the point, on the remembered grid";
    EXPECT_FALSE(remembered.GetNodes().contains(grid->GetNode(1, 1)));

    ListSearch gridless(source, rule);
    gridless.candidates = {target};
    gridless.SetOrigin(static_cast<GridNode*>(nullptr));
    gridless.SetOrigin(Cell(5, 5));
    gridless.SearchTarget(true);
    EXPECT_EQ(gridless.GetTargets().size(), 1u);
    EXPECT_TRUE(gridless.GetNodes().empty());
}

// A cell is kept when at least the minimum of its five points (centre and four inner corners)
// is seen: with nothing in the way, a minimum of 5 keeps every cell of the area, 6 keeps only
// the found target's cell.
TEST_F(TargetSearchTest, ACellIsSeenByItsFivePoints)
{
    NodeVexilWarrior* source = Warrior("Source", 1, 5, cindral);
    NodeVexilWarrior* target = Warrior("Target", 3, 5, vexil);
    const auto vertices = grid->GetNode(2, 5)->GetRelativeVertices();
    EXPECT_EQ(vertices[0], glm::vec3(0.0f));
    EXPECT_EQ(vertices[1], glm::vec3(0.3f, 0.0f, 0.3f));
    EXPECT_EQ(vertices[4], glm::vec3(-0.3f, 0.0f, -0.3f));
    rule->area->SetRange(Range{0.0f, 2.0f});
    for (const ENVIRONMENT level : {ENVIRONMENT::NONE, ENVIRONMENT::Obstacle2}) {
        rule->level = level;
        ListSearch search(source, rule);
        search.candidates = {target};
        search.minimum = 5;
        search.SearchTarget(true);
        const auto all = search.GetNodes();
        EXPECT_TRUE(all.contains(grid->GetNode(2, 6))) << static_cast<int>(level);
        EXPECT_TRUE(all.contains(grid->GetNode(1, 3))) << static_cast<int>(level);
        search.minimum = 6;
        search.SearchTarget(true);
        EXPECT_EQ(search.GetNodes(), (std::unordered_set<GridNode*>{grid->GetNode(3, 5)})) << static_cast<int>(level);
    }
}

// The text of a result names its class and its rule, and the skill when the rule is a skill's.
TEST_F(TargetSearchTest, AResultsTextNamesItsRuleAndSkill)
{
    NodeVexilWarrior* source = Warrior("Source", 1, 1, cindral);
    NodeVexilWarrior* target = Warrior("Target", 1, 5, vexil);
    auto javelin = std::make_shared<Data::SkillInstance>(content.Named<Data::Skill>("Warrior Javelin"), false);
    auto skillRule = std::make_shared<SkillRuleWithArea>();
    skillRule->SetSkill(javelin.get());
    const struct {
        const char* row;
        std::shared_ptr<const ITargetResearcher> rule;
        std::string text;
    } cases[] = {
        {"no rule", nullptr, "TargetDestroyableInfo researcher: "},
        {"a rule of no skill", rule, "TargetDestroyableInfo researcher: RuleStandIn"},
        {"a skill's rule", skillRule, "TargetDestroyableInfo researcher: SkillRuleWithArea skill: SkillInstance"},
    };
    for (const auto& c : cases) {
        TargetDestroyableInfo info(source, target);
        info.SetResearcher(c.rule);
        EXPECT_EQ(info.ToString(), c.text) << c.row;
    }
    Found plain(source, target);
    EXPECT_EQ(plain.ToString(), "TargetInfo researcher: ");
}

} // namespace
} // namespace GridTests
