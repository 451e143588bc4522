#include "QueryStandIns.h"
#include "support/BareSkill.h"
#include "support/ScannedGrid.h"

#include "data/BuffAggro.h"
#include "data/BuffAggroTarget.h"
#include "data/BuffDisarm.h"
#include "data/BuffEscape.h"
#include "data/BuffMorvaneInfiltratorStealth.h"
#include "data/SkillBehaviourOpportunityAttack.h"
#include "data/SkillData.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodeForgewright.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "framework/rendering/EngineConfig.h"
#include "grid/GridNode.h"
#include "grid/GridPath.h"
#include "helpers/SearchINodeControllableConstraints.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchINodeSkillableConstraints.h"
#include "saves/UniqueId.h"
#include "tasks/exploration/DungeonManager.h"

#include <initializer_list>
#include <unordered_set>
#include <utility>

namespace QueryTests {
// Named rather than anonymous: the test files of a batch are compiled as one.
namespace ContactQueriesTestFile {

using Cindral::Config::SearchINodeControllableConstraints;
using Cindral::Config::SearchINodeControllableFactory;
using Cindral::Config::SearchINodeSkillableConstraints;
using Cindral::Dungeon::Exploration::DungeonManager;
using Cindral::Dungeon::Grids::GridPath;
using Cell = std::pair<int, int>;

// A unit of `size` x `size` cells anchored on its cell (lowest x and z), as the battle grid lays
// footprints out; its centre is its anchor's position.
class Walker : public Probe {
public:
    const Cindral::Dungeon::Grids::Grid* grid = nullptr;
    GridNode* anchor = nullptr;
    int size = 1;

    GridNode* GetGridNode() const override { return anchor; }
    std::vector<GridNode*> GetGridNodes() const override { return GetGridNodes(anchor); }
    std::vector<GridNode*> GetGridNodes(GridNode* at) const override
    {
        std::vector<GridNode*> footprint;
        if (!at) return footprint;
        for (int dx = 0; dx < size; ++dx) {
            for (int dz = 0; dz < size; ++dz) {
                if (GridNode* cell = grid->GetNode(at->x + dx, at->z + dz)) footprint.push_back(cell);
            }
        }
        return footprint;
    }
    int GetSize() const override { return size; }
    glm::vec3 GetPosition() const override { return anchor ? anchor->Position() : glm::vec3(0.0f); }
    glm::vec3 GetCenterPosition() const override { return GetPosition(); }
};

// A unit that cannot be struck: it has no life at all. Its side and cells are set by the test.
class Bystander : public Engine::Component, public EntityTests::ControllableStandIn {
public:
    std::shared_ptr<Player> side;
    std::vector<GridNode*> cells;

    void Register() { Search::INodeControllables.Add(this); }
    std::shared_ptr<Player> GetPlayer() const override { return side; }
    GridNode* GetGridNode() const override { return cells.empty() ? nullptr : cells.front(); }
    std::vector<GridNode*> GetGridNodes() const override { return cells; }
    std::vector<GridNode*> GetGridNodes(GridNode* at) const override { return {at}; }
    bool IsActive() const override { return true; }
};

// A unit that gives cognition when collected.
class Archive : public Walker, public virtual INodeTacticalPointCollectable {
public:
    bool collectable = true;

    bool GetActive() const override { return true; }
    void SetActive(bool) override {}
    void Reset() override {}
    bool CanBeCollected() const override { return collectable; }
    void Collect(int) override {}
    void Refill(int) override {}
    int GetTacticalPoint() const override { return 1; }
    int GetTacticalPointMax() const override { return 1; }
    std::vector<Engine::GameObject*> GetHitPoints() const override { return {}; }
    bool IsProps() const override { return false; }
    float GetVfxCollectSizeMultiplier() const override { return 1.0f; }
};

// A skill that strikes a foe leaving its reach, with its use counters.
class OpportunitySkill : public BareSkill {
public:
    explicit OpportunitySkill(bool used) { data.hasOpportunityAttack = used; }

    Data::SkillData* GetData() override { return &data; }
    const Data::SkillData* GetData() const override { return &data; }
    std::vector<std::shared_ptr<Data::SkillBehaviour>> GetBehaviours() const override
    {
        return {std::make_shared<Data::SkillBehaviourOpportunityAttack>()};
    }

    Data::SkillData data;
};

// Object names, in order.
template <class T> std::vector<std::string> NamesOf(const std::vector<T*>& entries)
{
    std::vector<std::string> names;
    for (T* entry : entries) {
        const auto* component = dynamic_cast<const Engine::Component*>(entry);
        names.push_back(component ? component->GetGameObject()->Name() : "?");
    }
    return names;
}

// A path-cell map as "x,z: names" entries, in the map's order.
template <class T>
std::vector<std::string> Text(const SearchINodeControllableFactory::ByCell<T>& map)
{
    std::vector<std::string> text;
    for (const auto& [cell, entries] : map) {
        std::string line = std::to_string(cell->x) + "," + std::to_string(cell->z) + ":";
        for (const auto& name : NamesOf(entries)) line += " " + name;
        text.push_back(line);
    }
    return text;
}

// A 10 x 10 scanned battle grid (cell (1, 2) blocked) with the player's side node in place.
class ContactQueriesTest : public QueryFixture {
protected:
    ContactQueriesTest()
    {
        cindral = Asset<Player>("Player_Cindral");
        vexil = Asset<Player>("Player_Vexil");
        auto* side = Make<NodePlayer>("Cindral side");
        side->GetNodePlayerData()->player = cindral;
        DungeonManager::players.push_back(side);
    }
    ~ContactQueriesTest() override { DungeonManager::players.clear(); }

    template <class T = Walker> T* Unit(const std::string& name, const std::shared_ptr<Player>& side, Cell at, int size = 1)
    {
        T* unit = Make<T>(name);
        unit->Health(10);
        unit->side = side;
        unit->grid = battle.grid.get();
        unit->anchor = battle.grid->GetNode(at.first, at.second);
        unit->size = size;
        unit->Register();
        return unit;
    }
    // An enemy holding one opportunity skill per flag (true: already used this turn).
    Walker* Striker(const std::string& name, Cell at, std::initializer_list<bool> used)
    {
        Walker* enemy = Unit(name, vexil, at);
        for (bool flag : used) {
            auto skill = std::make_shared<OpportunitySkill>(flag);
            enemy->skills.Add(skill);
            enemy->skills.Enable(skill);
        }
        return enemy;
    }
    GridPath Path(std::initializer_list<Cell> cells)
    {
        GridPath path;
        for (const auto& [x, z] : cells) path.AddNode(battle.grid->GetNode(x, z));
        return path;
    }
    NodeForgewright* Commander(const std::string& name, Cell at)
    {
        auto* commander = Placed<NodeForgewright>(name, cindral);
        commander->SetGridNode(battle.grid->GetNode(at.first, at.second));
        return commander;
    }

    // The layers the grid's wall test reads, set up before the grid links its cells.
    struct Layers {
        Layers() { Brasswick::Rendering::EngineConfig::Initialize(); }
        ~Layers() { Brasswick::Rendering::EngineConfig::Reset(); }
    } layers;
    ScannedGrid battle{10, 10, {{1, 2}}};
    std::shared_ptr<Player> cindral, vexil;
};

// What is tested: who strikes a unit walking a path, and where.
// Actions: a mover walks (1,1) to (5,1) past enemies with two unused, one used, no, or disarmed
// opportunity skills, a dead, an inactive one and an ally; then stealthed, escaping, on one cell.
// Expected: each able enemy once, at its first contact cell but the destination; none otherwise.
TEST_F(ContactQueriesTest, OpportunityAttackersAreListedOnceAtTheirFirstContactCell)
{
    Walker* mover = Unit("Mover", cindral, {1, 1});
    Striker("Twice", {3, 2}, {false, false});
    Striker("AtEnd", {6, 2}, {false});
    Striker("AtStart", {0, 0}, {true, false});
    Striker("Used", {2, 0}, {true});
    Striker("Disarmed", {4, 2}, {false})->Hold<Data::BuffDisarm>();
    Striker("Dead", {4, 0}, {false})->Health(0);
    Striker("Inactive", {3, 0}, {false})->active = false;
    Walker* ally = Unit("Ally", cindral, {2, 2});
    auto allyStrike = std::make_shared<OpportunitySkill>(false);
    ally->skills.Add(allyStrike);
    ally->skills.Enable(allyStrike);
    Unit("Unskilled", vexil, {5, 0});

    EXPECT_EQ(NamesOf(SearchINodeControllableFactory::GetAllEnemyCanOpportunity(mover)),
              (std::vector<std::string>{"Twice", "Twice", "AtEnd", "AtStart"}));
    const GridPath path = Path({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
    EXPECT_EQ(Text(SearchINodeControllableFactory::GetOpportunityGridNodesWithAttackers(mover, &path)),
              (std::vector<std::string>{"1,1: AtStart", "2,1: Twice"}));

    const GridPath oneCell = Path({{1, 1}});
    EXPECT_TRUE(SearchINodeControllableFactory::GetOpportunityGridNodesWithAttackers(mover, &oneCell).empty());
    EXPECT_TRUE(SearchINodeControllableFactory::GetOpportunityGridNodesWithAttackers(mover, nullptr).empty());
    EXPECT_TRUE(SearchINodeControllableFactory::GetOpportunityGridNodesWithAttackers(nullptr, &path).empty());
    EXPECT_TRUE(SearchINodeControllableFactory::GetAllEnemyCanOpportunity(nullptr).empty());
    mover->Hold<Data::BuffEscape>();
    EXPECT_TRUE(SearchINodeControllableFactory::GetOpportunityGridNodesWithAttackers(mover, &path).empty())
        << "escaping";
    Walker* hidden = Unit("Hidden", cindral, {1, 1});
    hidden->Hold<Data::BuffMorvaneInfiltratorStealth>();
    EXPECT_TRUE(SearchINodeControllableFactory::GetOpportunityGridNodesWithAttackers(hidden, &path).empty())
        << "stealthed";
    auto* bystander = Make<Bystander>("Bystander");
    bystander->side = cindral;
    bystander->cells = {battle.grid->GetNode(1, 1)};
    bystander->Register();
    EXPECT_EQ(NamesOf(SearchINodeControllableFactory::GetAllEnemyCanOpportunity(bystander)),
              (std::vector<std::string>{"Twice", "Twice", "AtEnd", "AtStart"}));
    EXPECT_TRUE(SearchINodeControllableFactory::GetOpportunityGridNodesWithAttackers(bystander, &path).empty())
        << "not destroyable";
}

// A large mover meets an enemy with any cell of the footprint it would have on the path cell.
TEST_F(ContactQueriesTest, ALargeMoverMeetsEnemiesWithItsWholeFootprint)
{
    Walker* mover = Unit("Mover", cindral, {1, 5}, 2);
    Striker("Corner", {4, 7}, {false});
    const GridPath path = Path({{1, 5}, {2, 5}, {3, 5}});
    EXPECT_EQ(Text(SearchINodeControllableFactory::GetOpportunityGridNodesWithAttackers(mover, &path)),
              (std::vector<std::string>{"2,5: Corner"}));
}

// What is tested: the collectables a commander passes and those at its cell.
// Actions: a commander walks (1,1) to (4,1) past archives beside the start, beside the
// destination, beside both, away from the path, and one that cannot be collected.
// Expected: each collectable archive once, at its first cell (the destination included); a unit
// that is not a commander collects nothing.
TEST_F(ContactQueriesTest, CommandersCollectAlongTheWholePathEachArchiveOnce)
{
    NodeForgewright* commander = Commander("Aldren", {1, 1});
    const auto source = [this](const std::string& name, Cell at) {
        auto* archive = Unit<Archive>(name, vexil, at);
        Search::INodeTacticalPointCollectables.Add(archive);
        return archive;
    };
    source("BesideStart", {2, 2});
    source("BesideEnd", {5, 2});
    source("Away", {3, 3});
    source("Spent", {0, 0})->collectable = false;
    source("Along", {3, 0});

    const GridPath path = Path({{1, 1}, {2, 1}, {3, 1}, {4, 1}});
    EXPECT_EQ(Text(SearchINodeControllableFactory::GetGridNodesWithCollectables(commander, &path)),
              (std::vector<std::string>{"1,1: BesideStart", "2,1: Along", "4,1: BesideEnd"}));
    EXPECT_EQ(NamesOf(SearchINodeControllableFactory::GetNodeCollectables(commander)),
              (std::vector<std::string>{"BesideStart"}));

    Walker* soldier = Unit("Soldier", cindral, {1, 1});
    EXPECT_TRUE(SearchINodeControllableFactory::GetGridNodesWithCollectables(soldier, &path).empty());
    EXPECT_TRUE(SearchINodeControllableFactory::GetNodeCollectables(soldier).empty());
    EXPECT_TRUE(SearchINodeControllableFactory::GetGridNodesWithCollectables(commander, nullptr).empty());
    EXPECT_TRUE(SearchINodeControllableFactory::GetNodeCollectables(nullptr).empty());
}

// What is tested: the cells reinforcements may use around the commanders.
// Actions: a commander at (0,0) with a comrade at (2,0), cell (1,2) blocked and a second
// commander on no cell; then the first leaves play. Expected: walkable cells up to 4 away, the
// comrade's cell included, the commander's own cell and the blocked one not; then none.
TEST_F(ContactQueriesTest, ReinforcementCellsFloodFourAroundEachCommander)
{
    NodeForgewright* commander = Commander("Aldren", {0, 0});
    Placed<NodeForgewright>("Offgrid", cindral);
    Unit("Comrade", cindral, {2, 0});
    const auto cells = SearchINodeControllableFactory::GetReinforcementNodesAroundForgewrights();
    const struct {
        Cell cell;
        bool in;
        const char* why;
    } cases[] = {
        {{4, 0}, true, "4 straight"},
        {{0, 4}, true, "4 straight"},
        {{5, 0}, false, "5 straight"},
        {{3, 1}, true, "2 straight and a diagonal"},
        {{4, 1}, false, "3 straight and a diagonal: 4.41"},
        {{2, 0}, true, "a comrade's cell"},
        {{0, 0}, false, "the commander's own cell"},
        {{1, 2}, false, "blocked"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cells.contains(battle.grid->GetNode(c.cell.first, c.cell.second)), c.in) << c.why;
    }

    commander->SetActive(false);
    EXPECT_TRUE(SearchINodeControllableFactory::GetReinforcementNodesAroundForgewrights().empty());
}

// Any live, active unit of any side holds each cell of its footprint.
TEST_F(ContactQueriesTest, AUnitHoldsEveryCellOfItsFootprint)
{
    Unit("Big", vexil, {6, 6}, 2);
    Unit("Fallen", cindral, {2, 2})->Health(0);
    for (const auto& [cell, held] : {std::pair{Cell{7, 7}, true}, std::pair{Cell{6, 6}, true},
                                     std::pair{Cell{8, 6}, false}, std::pair{Cell{2, 2}, false}}) {
        EXPECT_EQ(SearchINodeControllableConstraints::HasINodeControllable(
                      battle.grid->GetNode(cell.first, cell.second)),
                  held)
            << cell.first << ", " << cell.second;
    }
    EXPECT_FALSE(SearchINodeControllableConstraints::HasINodeControllable(nullptr));
}

// What is tested: the enemy a unit is forced to attack.
// Actions: a 2 x 2 unit near a taunter whose circle covers only its far cell, a stealthed
// taunter before it, and a forced target elsewhere; the forced target is then hidden, then the
// taunter leaves play. Expected: the forced target, then the visible taunter, then nobody.
TEST_F(ContactQueriesTest, AForcedTargetWinsOverTauntsThatReachAnyFootprintCell)
{
    Walker* unit = Unit("Unit", cindral, {1, 1}, 2);
    const auto taunt = [](Walker* holder, float range) {
        auto buff = std::make_shared<Data::BuffAggro>();
        buff->aggroRange = range;
        holder->buffs.Add(buff);
    };
    Walker* sneaky = Unit("Sneaky", vexil, {3, 3});
    taunt(sneaky, 1.5f);
    sneaky->Hold<Data::BuffMorvaneInfiltratorStealth>();
    Walker* taunter = Unit("Taunter", vexil, {3, 3});
    taunt(taunter, 1.5f);
    EXPECT_EQ(SearchINodeSkillableConstraints::GetAggroTarget(unit), taunter) << "its far cell is in reach";

    Engine::GameObject* object = scene->CreateGameObject("Forced");
    object->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(Engine::Guid::New());
    object->AddComponent<Node>();
    auto* forced = object->AddComponent<Walker>();
    Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
    forced->Health(10);
    forced->side = vexil;
    forced->grid = battle.grid.get();
    forced->anchor = battle.grid->GetNode(8, 8);
    forced->Register();
    auto link = std::make_shared<Data::BuffAggroTarget>();
    link->SetTarget(forced);
    ASSERT_FALSE(link->targetGuid.empty());
    unit->buffs.Add(link);
    EXPECT_EQ(SearchINodeSkillableConstraints::GetAggroTarget(unit), forced);

    forced->Hold<Data::BuffMorvaneInfiltratorStealth>();
    EXPECT_EQ(SearchINodeSkillableConstraints::GetAggroTarget(unit), taunter) << "a hidden target forces nothing";
    taunter->active = false;
    EXPECT_EQ(SearchINodeSkillableConstraints::GetAggroTarget(unit), nullptr);
    EXPECT_EQ(SearchINodeSkillableConstraints::GetAggroTarget(nullptr), nullptr);
}

} // namespace
} // namespace QueryTests
