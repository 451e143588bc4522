#include "QueryStandIns.h"
#include "support/LogCapture.h"
#include "support/ScannedGrid.h"

#include "data/AttributeLumivellRadius.h"
#include "data/AttributeModifierContainer.h"
#include "data/BuffDungeonModifierVexilInitiative.h"
#include "data/Equipment.h"
#include "data/EquipmentBehaviourOrbdroneData.h"
#include "entities/CindralLibrary.h"
#include "entities/INodeHacker.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "grid/AreaRangeCircle.h"
#include "grid/GridNode.h"
#include "grid/TargetResearcherCircle.h"
#include "framework/rendering/EngineConfig.h"
#include "helpers/SearchINodeControllableConstraints.h"
#include "helpers/SearchAllFactory.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "helpers/SearchINodeHackerConstraints.h"
#include "helpers/SearchINodeTacticalPointCollectableConstraints.h"
#include "helpers/SearchINodeTacticalPointCollectableFactory.h"
#include "helpers/SearchNodeOrbdroneConstraints.h"
#include "helpers/SearchNodeOrbdroneFactory.h"
#include "helpers/SearchNodePlayerConstraints.h"
#include "saves/GameplayConfig.h"
#include "saves/UniqueId.h"
#include "tasks/exploration/DungeonManager.h"

#include <algorithm>
#include <initializer_list>

namespace QueryTests {
namespace {

using Cindral::Config::SearchAllFactory;
using Cindral::Config::SearchINodeDestroyableConstraints;
using Cindral::Config::SearchINodeHackerConstraints;
using Cindral::Config::SearchINodeTacticalPointCollectableConstraints;
using Cindral::Config::SearchINodeTacticalPointCollectableFactory;
using Cindral::Config::SearchNodeOrbdroneConstraints;
using Cindral::Config::SearchNodeOrbdroneFactory;
using Cindral::Config::SearchNodePlayerConstraints;
using Cindral::Dungeon::Exploration::DungeonManager;

// A unit that collects: its cap and count this turn set by the test; it may also stand for the
// collecting part of a drone, beside the drone on its object.
class Collector : public Probe, public virtual INodeHacker {
public:
    bool canCollect = true;
    int nbCollect = 0;
    int maxPerTurn = 3;

    std::shared_ptr<Cindral::Dungeon::Grids::ITargetResearcher> GetTargetResearcher() const override { return nullptr; }
    float GetRadiusMax() const override { return 0.0f; }
    INodeControllable* GetINodeControllable() override { return this; }
    bool CanCollect() const override { return canCollect; }
    void Collect(int nb) override { nbCollect += nb; }
    int GetNbCollect() const override { return nbCollect; }
    void ResetCollect() override { nbCollect = 0; }
    int GetMaxCollectPerTurn() const override { return maxPerTurn; }
};

// A unit whose main data-net range the test stores, as the data-net refresh does.
class Scout : public Probe {
public:
    std::shared_ptr<GridNodeSet> mainRange;
    const std::shared_ptr<GridNodeSet>& GetMainLumivellRange() const override { return mainRange; }
};

// A cognition source: its points, activity and kind set by the test.
class Source : public Node, public virtual INodeTacticalPointCollectable {
public:
    bool active = true;
    bool collectable = true;
    bool props = false;
    int points = 5;

    bool GetActive() const override { return active; }
    void SetActive(bool value) override { active = value; }
    void Reset() override {}
    bool CanBeCollected() const override { return collectable; }
    void Collect(int) override {}
    void Refill(int) override {}
    int GetTacticalPoint() const override { return points; }
    int GetTacticalPointMax() const override { return points; }
    std::vector<Engine::GameObject*> GetHitPoints() const override { return {}; }
    bool IsProps() const override { return props; }
    float GetVfxCollectSizeMultiplier() const override { return 1.0f; }
    NodePlayer* GetNodePlayer() const override { return nullptr; }
    std::shared_ptr<Player> GetPlayer() const override { return nullptr; }
};

// No campaign: the gauge takes the default configuration's base size, 4. The player's side
// node and the enemy's are placed by the tests that need them.
class ResourceQueriesTest : public QueryFixture {
protected:
    ResourceQueriesTest()
    {
        auto* library = scene->CreateGameObject("CindralLibrary")->AddComponent<CindralLibrary>();
        library->gameplayConfig = content.Named<Cindral::Boot::GameplayConfig>("GameplayConfig_Default");
        cindral = Asset<Player>("Player_Cindral");
        vexil = Asset<Player>("Player_Vexil");
    }
    ~ResourceQueriesTest() override { DungeonManager::players.clear(); }

    NodePlayer* Side(const std::shared_ptr<Player>& asset)
    {
        auto* side = Make<NodePlayer>(asset->name + " side");
        side->GetNodePlayerData()->player = asset;
        DungeonManager::players.push_back(side);
        return side;
    }
    template <class Kind = NodeOrbdrone> Kind* Drone(const std::string& name, const Engine::Guid& guid)
    {
        Engine::GameObject* object = scene->CreateGameObject(name);
        object->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(guid);
        object->AddComponent<Node>();
        auto* drone = object->AddComponent<Kind>();
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        return drone;
    }
    // A drone launcher on the unit whose record names the drone id ("": never deployed).
    void Launcher(Probe* unit, const std::string& droneId)
    {
        unit->Equip(Asset<Data::Equipment>("Orbdrone Cradle"));
        unit->equipments.Gets().back()->GetData<Data::EquipmentBehaviourOrbdroneData>()->orbdroneGuid = droneId;
    }
    GridNode* Cell(int x, int z)
    {
        cells.push_back(std::make_unique<GridNode>(nullptr, x, 0, z, glm::vec3(x, 0, z)));
        return cells.back().get();
    }

    std::shared_ptr<Player> cindral, vexil;
    std::vector<std::unique_ptr<GridNode>> cells;
};

// What is tested: what a collector and the side get from a source, held to the gauge's room,
// the collector's cap left this turn and the source's points, with the gauge at size 4.
// Actions: per row, set the side's points, the collector's cap and count, the source's points.
// Expected: the amounts, the gauge state and the collector's reachable list as each row says.
TEST_F(ResourceQueriesTest, CognitionIsHeldToTheGaugeTheCapAndTheSource)
{
    NodePlayer* side = Side(cindral);
    auto* collector = Make<Collector>("Aldren");
    auto* source = Make<Source>("Archive");
    Search::INodeTacticalPointCollectables.Add(source);
    struct Row {
        const char* what;
        int held, maxPerTurn, collected, sourcePoints;
        int empty, collectorGets, sideGets;
        bool full;
    };
    const Row rows[] = {
        {"room 3, cap 2 left, source 5", 1, 3, 1, 5, 3, 2, 3, false},
        {"room 3, source 1", 1, 3, 0, 1, 3, 1, 1, false},
        {"full gauge", 4, 3, 0, 5, 0, 0, 0, true},
        {"more points than the gauge holds", 6, 3, 0, 5, -2, 0, 0, false},
        {"cap reached: the side form ignores the cap", 0, 2, 2, 3, 4, 0, 3, false},
    };
    for (const Row& row : rows) {
        side->GetNodePlayerData()->tacticalPoint = row.held;
        collector->maxPerTurn = row.maxPerTurn;
        collector->nbCollect = row.collected;
        source->points = row.sourcePoints;
        EXPECT_EQ(SearchNodePlayerConstraints::GetEmptyCognition(), row.empty) << row.what;
        EXPECT_EQ(SearchNodePlayerConstraints::IsCognitionGaugeFull(), row.full) << row.what;
        EXPECT_EQ(SearchINodeTacticalPointCollectableConstraints::GetTacticalPointCollectable(collector, source),
                  row.collectorGets)
            << row.what;
        EXPECT_EQ(SearchINodeTacticalPointCollectableConstraints::GetTacticalPointCollectable(side, source), row.sideGets)
            << row.what;
    }
    // A collector at its cap reaches nothing, before any search runs.
    EXPECT_FALSE(SearchINodeHackerConstraints::CanCollect(collector));
    EXPECT_TRUE(SearchINodeTacticalPointCollectableFactory::GetAllCollectable(collector, nullptr).empty());
    // Neither can one that may not collect at all, nor from a source switched off.
    collector->nbCollect = 0;
    side->GetNodePlayerData()->tacticalPoint = 0;
    EXPECT_EQ(SearchINodeTacticalPointCollectableConstraints::GetTacticalPointCollectable(collector, source), 2);
    source->active = false;
    EXPECT_EQ(SearchINodeTacticalPointCollectableConstraints::GetTacticalPointCollectable(collector, source), 0);
    source->active = true;
    collector->canCollect = false;
    EXPECT_EQ(SearchINodeTacticalPointCollectableConstraints::GetTacticalPointCollectable(collector, source), 0);
    EXPECT_FALSE(SearchINodeHackerConstraints::CanCollect(collector));
    EXPECT_FALSE(SearchINodeHackerConstraints::CanCollect(nullptr));
    EXPECT_EQ(SearchINodeTacticalPointCollectableConstraints::GetTacticalPointCollectable(static_cast<INodeHacker*>(nullptr), source), 0);
    EXPECT_TRUE(SearchINodeHackerConstraints::GetLumivellRange(nullptr).empty());
}

// The integer clamp tests its lower bound first: with the upper bound below it, a value at or
// above the lower bound gives the upper bound.
TEST(CognitionClampTest, TheLowerBoundIsTestedFirst)
{
    const struct {
        int x, lo, hi, expected;
    } rows[] = {{-3, 0, 5, 0}, {7, 0, 5, 5}, {2, 0, 5, 2}, {-1, 0, -2, 0}, {0, 0, -2, -2}, {4, 0, -2, -2}};
    for (const auto& row : rows) {
        EXPECT_EQ(SearchINodeTacticalPointCollectableConstraints::Clamp(row.x, row.lo, row.hi), row.expected)
            << row.x << " in [" << row.lo << ", " << row.hi << "]";
    }
}

// What is tested: which sources the lists keep, by activity, collectability and kind.
// Actions: register an active source, one that cannot be collected, an active prop, a prop
// switched off, and one more registered source that is null-safe to walk.
// Expected: each list keeps its own, in registry order.
TEST_F(ResourceQueriesTest, SourceListsKeepTheirKind)
{
    auto* open = Make<Source>("Open");
    auto* drained = Make<Source>("Drained");
    drained->collectable = false;
    auto* prop = Make<Source>("Prop");
    prop->props = true;
    auto* broken = Make<Source>("Broken");
    broken->props = true;
    broken->active = false;
    for (Source* source : {open, drained, prop, broken}) Search::INodeTacticalPointCollectables.Add(source);
    using List = std::vector<INodeTacticalPointCollectable*>;
    EXPECT_EQ(SearchINodeTacticalPointCollectableFactory::GetAllCollectable(), (List{open, prop}));
    EXPECT_EQ(SearchINodeTacticalPointCollectableFactory::GetAllProps(), (List{prop}));
    EXPECT_EQ(SearchINodeTacticalPointCollectableFactory::GetAllDeactiveProps(), (List{broken}));
    EXPECT_FALSE(SearchINodeTacticalPointCollectableConstraints::IsDeactiveProps(nullptr));
}

// What is tested: the enemy's initiative for the next battle, and the side state without a side.
// Actions: per row, store the side's initiative and give or take the enemy's modifier; then
// drop the side nodes and read the state twice.
// Expected: a negative stored value wins (-1), the modifier or a positive value gives 1, else
// 0; without a side the state is that of an empty side, with one warning.
TEST_F(ResourceQueriesTest, InitiativeAndTheStateOfAMissingSide)
{
    NodePlayer* side = Side(cindral);
    NodePlayer* enemy = Side(vexil);
    const auto modifier = std::make_shared<Data::BuffDungeonModifierVexilInitiative>();
    const struct {
        int stored;
        bool modifier;
        int expected;
    } rows[] = {{-1, true, -1}, {-3, false, -1}, {0, true, 1}, {2, false, 1}, {0, false, 0}};
    for (const auto& row : rows) {
        side->GetNodePlayerData()->vexilInitiativeInNextBattle = row.stored;
        Data::BuffContainer& buffs = enemy->GetBuffs();
        if (row.modifier && !buffs.Has<Data::BuffDungeonModifierVexilInitiative>()) buffs.Add(modifier);
        if (!row.modifier) buffs.Remove(modifier);
        EXPECT_EQ(SearchNodePlayerConstraints::GetInitiative(), row.expected) << row.stored << " " << row.modifier;
    }
    side->GetNodePlayerData()->tacticalPoint = 2;
    EXPECT_TRUE(SearchNodePlayerConstraints::HasTacticalPoint(side, 2));
    EXPECT_FALSE(SearchNodePlayerConstraints::HasTacticalPoint(side, 3));
    EXPECT_FALSE(SearchNodePlayerConstraints::HasTacticalPoint(nullptr, 0));
    EXPECT_FALSE(SearchNodePlayerConstraints::IsCognitionGaugeEmpty());

    LogCapture log;
    DungeonManager::players.clear();
    EXPECT_EQ(SearchNodePlayerConstraints::GetEmptyCognition(), 4);
    EXPECT_TRUE(SearchNodePlayerConstraints::IsCognitionGaugeEmpty());
    EXPECT_EQ(SearchNodePlayerConstraints::GetInitiative(), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"no player side"}), 1);
    EXPECT_FALSE(SearchNodePlayerConstraints::CanViewRoom(side, nullptr));
    EXPECT_FALSE(SearchNodePlayerConstraints::CanViewRoomEvents(nullptr, nullptr));
}

// What is tested: a unit's collectors and the drones that follow a node.
// Actions: give a collecting unit launchers naming two registered drones (each its own
// collector), an id no drone has, and one never deployed; make the drones and a third one
// follow nodes.
// Expected: the drones in item order, then the unit; the unknown id skipped with a
// warning naming it, the undeployed one silently; the follow counts per followed node.
TEST_F(ResourceQueriesTest, CollectorsAreTheDronesThenTheUnitAndDronesCountTheirFollowSlots)
{
    const Engine::Guid firstId = Engine::Guid::New();
    const Engine::Guid secondId = Engine::Guid::New();
    NodeOrbdrone* first = Drone("First", firstId);
    NodeOrbdrone* second = Drone("Second", secondId);
    NodeOrbdrone* stray = Drone("Stray", Engine::Guid::New());
    // A drone collects by itself.
    INodeHacker* firstBrain = first;
    INodeHacker* secondBrain = second;

    auto* aldren = Make<Collector>("Aldren");
    Launcher(aldren, secondId.ToString());
    const std::string missing = Engine::Guid::New().ToString();
    Launcher(aldren, missing);
    Launcher(aldren, "");
    Launcher(aldren, firstId.ToString());
    auto* trooper = Make<Probe>("Trooper");
    Launcher(trooper, firstId.ToString());

    LogCapture log;
    using Hackers = std::vector<INodeHacker*>;
    EXPECT_EQ(SearchAllFactory::GetAllNodeHackers(aldren), (Hackers{secondBrain, firstBrain, aldren}));
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {missing}), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1) << "the undeployed launcher says nothing";
    EXPECT_EQ(SearchAllFactory::GetAllNodeHackers(trooper), (Hackers{firstBrain})) << "not a collector itself";
    EXPECT_TRUE(SearchAllFactory::GetAllNodeHackers(nullptr).empty());

    Engine::GameObject* leaderObject = scene->CreateGameObject("Leader");
    leaderObject->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(Engine::Guid::New());
    Node* leader = leaderObject->AddComponent<Node>();
    Engine::GameObject* otherObject = scene->CreateGameObject("Other");
    otherObject->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(Engine::Guid::New());
    Node* other = otherObject->AddComponent<Node>();
    EXPECT_EQ(SearchNodeOrbdroneConstraints::GetNextIndexPosition(leader), 0) << "none follows it";
    first->GetNodeOrbdroneData()->Follow(leader);
    second->GetNodeOrbdroneData()->Follow(leader);
    second->GetGameObject()->SetActive(false);
    stray->GetNodeOrbdroneData()->Follow(other);
    EXPECT_EQ(SearchNodeOrbdroneFactory::GetAll(), (std::vector<NodeOrbdrone*>{first, second, stray}));
    EXPECT_EQ(SearchNodeOrbdroneConstraints::GetNextIndexPosition(leader), 2) << "whatever their state";
    EXPECT_EQ(SearchNodeOrbdroneConstraints::GetNextIndexPosition(other), 1);
    EXPECT_EQ(SearchNodeOrbdroneConstraints::GetNextIndexPosition(nullptr), 0);
}

// What is tested: which of the player's units see an entity through their stored main range.
// Actions: give the player's units main ranges (one covering the entity's second cell, one
// missing it, a dead one covering it, one with no range) and an enemy of two cells.
// Expected: only the live unit whose range holds a cell of the footprint; none for an entity
// with no footprint or null.
TEST_F(ResourceQueriesTest, InLumivellRangeReadsTheStoredMainRanges)
{
    Side(cindral);
    GridNode* a = Cell(0, 0);
    GridNode* b = Cell(1, 0);
    GridNode* far = Cell(5, 5);
    auto scout = [&](const std::string& name, std::vector<GridNode*> range, int hp) {
        auto* unit = Make<Scout>(name);
        unit->Health(hp);
        unit->side = cindral;
        if (!range.empty()) unit->mainRange = std::make_shared<Scout::GridNodeSet>(range.begin(), range.end());
        unit->Register();
        return unit;
    };
    Scout* seer = scout("Seer", {b, far}, 10);
    scout("Blind", {far}, 10);
    scout("Fallen", {a}, 0);
    scout("Unlinked", {}, 10);
    auto* enemy = Make<Probe>("Enemy");
    enemy->side = vexil;
    enemy->cells = {a, b};
    enemy->Register();
    EXPECT_EQ(SearchINodeDestroyableConstraints::InLumivellRange(enemy), (std::vector<INodeControllable*>{seer}));
    enemy->cells.clear();
    EXPECT_TRUE(SearchINodeDestroyableConstraints::InLumivellRange(enemy).empty());
    EXPECT_TRUE(SearchINodeDestroyableConstraints::InLumivellRange(nullptr).empty());
}

// A collector standing on a cell of the scanned grid, collecting within a circle of `reach`
// cells around it (no line-of-sight test).
class Ranger : public Collector {
public:
    GridNode* cell = nullptr;
    std::shared_ptr<Cindral::Dungeon::Grids::TargetResearcherCircle> rule;

    void Stand(GridNode* at, float reach, const std::vector<Faction::RELATION_TYPE>& relations = {})
    {
        cell = at;
        cells = {at};
        rule = std::make_shared<Cindral::Dungeon::Grids::TargetResearcherCircle>(true);
        rule->areaRange = std::make_shared<Cindral::Dungeon::Grids::AreaRangeCircle>();
        rule->areaRange->SetRange(Brasswick::Utils::ValueRangeFloat(0.0f, reach));
        rule->searchOnlyOnDefaultSearchPoint = true;
        rule->targetRelations = relations;
    }
    std::shared_ptr<Cindral::Dungeon::Grids::ITargetResearcher> GetTargetResearcher() const override { return rule; }
    GridNode* GetGridNode() const override { return cell; }
    glm::vec3 GetPosition() const override { return cell ? cell->Position() : glm::vec3(0.0f); }
    glm::vec3 GetCenterPosition() const override { return GetPosition(); }
};

// A cognition source of a side on a cell, with one hit point half a cell above it.
class Archive : public Source {
public:
    std::shared_ptr<Player> side;
    GridNode* cell = nullptr;
    Engine::GameObject* point = nullptr;

    void Awake() override
    {
        point = GetGameObject()->GetScene()->CreateGameObject("POINT_HIT_Core");
        point->SetParent(GetGameObject());
        point->GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    }
    std::shared_ptr<Player> GetPlayer() const override { return side; }
    GridNode* GetGridNode() const override { return cell; }
    glm::vec3 GetPosition() const override { return cell ? cell->Position() : glm::vec3(0.0f); }
    std::vector<Engine::GameObject*> GetHitPoints() const override { return {point}; }
};

using GridNodeSet = SearchINodeHackerConstraints::GridNodeSet;

// A drone of a class derived from the drone class.
class DecoyDrone : public NodeOrbdrone {};

// The resource queries on a 10 x 10 scanned battle grid.
class DataNetRangeTest : public ResourceQueriesTest {
protected:
    Ranger* RangerAt(const std::string& name, int x, int z, float reach,
                     const std::vector<Faction::RELATION_TYPE>& relations = {})
    {
        auto* ranger = Make<Ranger>(name);
        ranger->side = cindral;
        ranger->Stand(battle.grid->GetNode(x, z), reach, relations);
        return ranger;
    }
    // A drone of that kind on (x, z) with a data net of one cell, launched from `owner`'s cradle.
    template <class Kind = NodeOrbdrone> INodeHacker* DroneAt(Probe* owner, const std::string& name, int x, int z)
    {
        const Engine::Guid id = Engine::Guid::New();
        Kind* drone = Drone<Kind>(name, id);
        GridNode* cell = battle.grid->GetNode(x, z);
        drone->SetGridNode(cell);
        drone->SetPosition(cell->Position());
        drone->GetGameObject()->GetTransform().SetPosition(cell->Position());
        // Its data net starts from its search point, as the drone template's.
        scene->CreateGameObject("POINT_SEARCH_0")->SetParent(drone->GetGameObject(), false);
        Cindral::Dungeon::Data::AttributeLumivellRadius reach(1.0f);
        drone->GetAttributes().Add(reach);
        Launcher(owner, id.ToString());
        return drone;
    }
    Archive* ArchiveAt(const std::string& name, int x, int z, bool collectable = true)
    {
        auto* archive = Make<Archive>(name);
        archive->side = cindral;
        archive->cell = battle.grid->GetNode(x, z);
        archive->collectable = collectable;
        Search::INodeTacticalPointCollectables.Add(archive);
        return archive;
    }
    GridNode* At(int x, int z) const { return battle.grid->GetNode(x, z); }
    static bool Holds(const GridNodeSet& cells, std::initializer_list<GridNode*> wanted)
    {
        return std::all_of(wanted.begin(), wanted.end(), [&cells](GridNode* cell) { return cells.contains(cell); });
    }

    // The layers the grid's wall test reads, set up before the grid links its cells.
    struct Layers {
        Layers() { Brasswick::Rendering::EngineConfig::Initialize(); }
        ~Layers() { Brasswick::Rendering::EngineConfig::Reset(); }
    } layers;
    ScannedGrid battle{10, 10};
};

// What is tested: the cells a collector's data net covers, and a unit's main and weak ranges.
// Actions: a collector with a reach of one cell; a unit that collects nothing with two drones,
// then a drone of a derived class, then the unit collecting itself.
// Expected: the circle's cells around the collector; the main range the union of every
// collector's, the weak one without the drones of exactly the drone class.
TEST_F(DataNetRangeTest, MainRangesJoinEveryCollectorAndWeakRangesLeaveOutPlainDrones)
{
    Ranger* lone = RangerAt("Lone", 5, 5, 1.0f);
    const GridNodeSet near = SearchINodeHackerConstraints::GetLumivellRange(lone);
    EXPECT_TRUE(Holds(near, {At(5, 5), At(4, 5), At(6, 5), At(5, 4), At(5, 6)}));
    for (GridNode* beyond : {At(3, 5), At(7, 5), At(5, 7), At(7, 7), At(0, 0)}) EXPECT_FALSE(near.contains(beyond));
    EXPECT_TRUE(SearchINodeHackerConstraints::GetLumivellRange(nullptr).empty());
    lone->Stand(nullptr, 1.0f);
    EXPECT_TRUE(SearchINodeHackerConstraints::GetLumivellRange(lone).empty()) << "off the grid";

    auto* aldren = Make<Probe>("Aldren");
    INodeHacker* first = DroneAt(aldren, "First", 1, 1);
    INodeHacker* second = DroneAt(aldren, "Second", 8, 8);
    const GridNodeSet firstRange = SearchINodeHackerConstraints::GetLumivellRange(first);
    const GridNodeSet secondRange = SearchINodeHackerConstraints::GetLumivellRange(second);
    ASSERT_TRUE(firstRange.contains(At(1, 1)) && secondRange.contains(At(8, 8)));
    GridNodeSet both = firstRange;
    both.insert(secondRange.begin(), secondRange.end());
    EXPECT_EQ(Cindral::Config::SearchINodeControllableConstraints::GetMainLumivellRange(aldren), both);
    EXPECT_TRUE(Cindral::Config::SearchINodeControllableConstraints::GetWeakLumivellRange(aldren).empty());

    INodeHacker* decoy = DroneAt<DecoyDrone>(aldren, "Decoy", 1, 8);
    const GridNodeSet decoyRange = SearchINodeHackerConstraints::GetLumivellRange(decoy);
    ASSERT_TRUE(decoyRange.contains(At(1, 8)));
    GridNodeSet all = both;
    all.insert(decoyRange.begin(), decoyRange.end());
    EXPECT_EQ(Cindral::Config::SearchINodeControllableConstraints::GetMainLumivellRange(aldren), all);
    EXPECT_EQ(Cindral::Config::SearchINodeControllableConstraints::GetWeakLumivellRange(aldren), decoyRange)
        << "a derived drone class is not skipped";

    Ranger* thrandel = RangerAt("Thrandel", 5, 5, 1.0f);
    INodeHacker* scout = DroneAt(thrandel, "Scout", 8, 1);
    GridNodeSet own = SearchINodeHackerConstraints::GetLumivellRange(thrandel);
    EXPECT_EQ(Cindral::Config::SearchINodeControllableConstraints::GetWeakLumivellRange(thrandel), own);
    own.merge(SearchINodeHackerConstraints::GetLumivellRange(scout));
    EXPECT_EQ(Cindral::Config::SearchINodeControllableConstraints::GetMainLumivellRange(thrandel), own);
}

// What is tested: what a collector may collect from its cell or from a planned one.
// Actions: a collector reaching two cells among archives near it, far from it, and one spent;
// then from a cell beside the far one; then with its cap used up, unable to collect, or null.
// Expected: the collectable archives in reach of the origin used; nothing once it cannot collect.
TEST_F(DataNetRangeTest, ACollectorCollectsWhatItsRuleReachesFromTheOriginItIsGiven)
{
    Ranger* aldren = RangerAt("Aldren", 1, 1, 2.0f, {Faction::RELATION_TYPE::SAME});
    Archive* near = ArchiveAt("Near", 2, 1);
    ArchiveAt("Spent", 1, 2, false);
    Archive* far = ArchiveAt("Far", 8, 8);
    using Collectables = std::vector<INodeTacticalPointCollectable*>;
    EXPECT_EQ(SearchINodeTacticalPointCollectableFactory::GetAllCollectable(aldren, nullptr), (Collectables{near}));
    EXPECT_EQ(SearchINodeTacticalPointCollectableFactory::GetAllCollectable(aldren, At(8, 7)), (Collectables{far}));

    aldren->nbCollect = aldren->maxPerTurn;
    EXPECT_TRUE(SearchINodeTacticalPointCollectableFactory::GetAllCollectable(aldren, nullptr).empty()) << "cap used";
    aldren->nbCollect = 0;
    aldren->canCollect = false;
    EXPECT_TRUE(SearchINodeTacticalPointCollectableFactory::GetAllCollectable(aldren, nullptr).empty());
    EXPECT_TRUE(SearchINodeTacticalPointCollectableFactory::GetAllCollectable(nullptr, At(1, 1)).empty());
}

} // namespace
} // namespace QueryTests
