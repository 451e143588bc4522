#include "QueryStandIns.h"
#include "support/LogCapture.h"

#include "data/BuffReanimationProtocolBeginTurn.h"
#include "data/EquipmentBehaviourOrbdroneData.h"
#include "data/Equipment.h"
#include "entities/VexilWarriorDataBase.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeKyrathiForgewright.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeVexilLord.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordMorkhal.h"
#include "entities/NodeVexilLordQuthran.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "entities/NodeVexilLordVelkhor.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxFireballMoveable.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "entities/NodeVexilOrrivaxFireballStaticData.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "helpers/SearchINodeControllableConstraints.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "saves/UniqueId.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "grid/GridNode.h"
#include "helpers/SearchBattleConstraints.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "helpers/SearchINodeSkillableFactory.h"
#include "tasks/exploration/DungeonManager.h"

#include <functional>

namespace QueryTests {
namespace {

using Cindral::Config::SearchBattleConstraints;
using Cindral::Config::SearchINodeControllableFactory;
using Cindral::Config::SearchINodeDestroyableFactory;
using Cindral::Config::SearchINodeSkillableFactory;
using Cindral::Dungeon::Exploration::DungeonManager;
using Names = std::vector<std::string>;

// The names of the entries' objects, in the list's order.
template <class T> Names NamesOf(const std::vector<T*>& entries)
{
    Names names;
    for (T* entry : entries) {
        const auto* component = dynamic_cast<const Engine::Component*>(entry);
        names.push_back(component ? component->GetGameObject()->Name() : "?");
    }
    return names;
}

// A mission of three hostile sides with the player's side node in place.
class UnitQueriesTest : public QueryFixture {
protected:
    UnitQueriesTest()
    {
        cindral = Asset<Player>("Player_Cindral");
        vexil = Asset<Player>("Player_Vexil");
        kyrathi = Asset<Player>("Player_Kyrathi");
        neutral = Asset<Player>("Player_Neutral");
    }
    ~UnitQueriesTest() override { DungeonManager::players.clear(); }

    void PlacePlayerSide()
    {
        auto* side = Make<NodePlayer>("Cindral side");
        side->GetNodePlayerData()->player = cindral;
        DungeonManager::players.push_back(side);
    }
    // Alive (health 10 unless told), active, on its side, registered as the unit kinds are.
    Probe* Unit(const std::string& name, const std::shared_ptr<Player>& side, int hp = 10)
    {
        Probe* unit = Make(name);
        unit->Health(hp);
        unit->side = side;
        unit->Register();
        return unit;
    }
    NodeVexilOrrivaxFireballStatic* StaticFireball(const std::string& name, int hp)
    {
        Engine::GameObject* object = scene->CreateGameObject(name);
        object->AddComponent<Node>();
        auto* fireball = object->AddComponent<NodeVexilOrrivaxFireballStatic>();
        fireball->GetNodeVexilOrrivaxFireballStaticData()->life = EntityLife(5, 0, 0);
        fireball->GetNodeVexilOrrivaxFireballStaticData()->life.hp = hp;
        // As summoned and woken: set up, and awake to count as active.
        fireball->GetNodeVexilOrrivaxFireballStaticData()->isSetuped = true;
        fireball->GetNodeVexilOrrivaxFireballStaticData()->isAwake = true;
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        return fireball;
    }
    NodeOrbdrone* Drone(const std::string& name, const Engine::Guid& guid)
    {
        Engine::GameObject* object = scene->CreateGameObject(name);
        object->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(guid);
        object->AddComponent<Node>();
        auto* drone = object->AddComponent<NodeOrbdrone>();
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        return drone;
    }
    // A drone launcher given to the unit, its record naming the drone id (none: never deployed).
    std::shared_ptr<Data::EquipmentBehaviourOrbdroneData> Launcher(NodeControllable* unit, const std::string& droneId)
    {
        auto item = std::make_shared<Data::EquipmentInstance>(Asset<Data::Equipment>("Orbdrone Cradle"), false);
        item->Initialize(unit);
        unit->Record().equipments.Add(item);
        auto record = item->GetData<Data::EquipmentBehaviourOrbdroneData>();
        record->orbdroneGuid = droneId;
        return record;
    }
    NodeForgewright* Commander(const std::string& name, bool active)
    {
        auto* commander = Placed<NodeForgewright>(name, cindral);
        commander->SetActive(active);
        return commander;
    }
    GridNode* Cell(int x, int z)
    {
        cells.push_back(std::make_unique<GridNode>(nullptr, x, 0, z, glm::vec3(x, 0, z)));
        return cells.back().get();
    }

    std::shared_ptr<Player> cindral, vexil, kyrathi, neutral;
    std::vector<std::unique_ptr<GridNode>> cells;
};

// What is tested: the unit and destroyable list queries over one mixed roster.
// Actions: register commanders (one inactive), the player's units (one dead), enemies of two
// factions (one inactive, one that ended its turn, one 2 x 2), then run every query.
// Expected: each list holds exactly the units its predicates and relation allow, in registry
// order; the lookups on a cell find the first enemy covering it.
TEST_F(UnitQueriesTest, ListQueriesOverAMixedRoster)
{
    PlacePlayerSide();
    NodeForgewright* aldren = Commander("Aldren", true);
    Commander("Maelis", false);
    Probe* ranger = Unit("Ranger", cindral);
    ranger->cells = {Cell(1, 1)};
    Unit("Fallen ranger", cindral, 0)->revivable = true;
    Probe* warrior = Unit("Warrior", vexil);
    GridNode* shared = Cell(5, 5);
    warrior->cells = {Cell(4, 4), Cell(4, 5), Cell(5, 4), shared};
    warrior->aiActivated = true;
    Probe* sleeper = Unit("Sleeper", vexil);
    sleeper->active = false;
    sleeper->aiActivated = true;
    Probe* brute = Unit("Brute", vexil);
    brute->cells = {shared};
    Probe* rival = Unit("Rival", kyrathi);
    Probe* ended = Unit("Ended", vexil);
    ended->endedTurn = true;
    ended->aiActivated = true;

    struct Row {
        const char* query;
        std::function<Names()> run;
        Names expected;
    };
    using Units = SearchINodeControllableFactory;
    using Destroyables = SearchINodeDestroyableFactory;
    const std::vector<Row> rows{
        {"GetAllActiveAlive",
         [] { return NamesOf(Units::GetAllActiveAlive()); },
         {"Aldren", "Ranger", "Warrior", "Brute", "Rival", "Ended"}},
        {"GetAllActiveAlive(Cindral)",
         [&] { return NamesOf(Units::GetAllActiveAlive(cindral)); },
         {"Aldren", "Ranger"}},
        {"GetAllAllyActiveAlive(Cindral)",
         [&] { return NamesOf(Units::GetAllAllyActiveAlive(cindral)); },
         {"Aldren", "Ranger"}},
        {"GetAllActiveAlive(Neutral)", [&] { return NamesOf(Units::GetAllActiveAlive(neutral)); }, {}},
        {"GetAllEnemyActiveAlive(Cindral)",
         [&] { return NamesOf(Units::GetAllEnemyActiveAlive(cindral)); },
         {"Warrior", "Brute", "Rival", "Ended"}},
        {"GetAllEnemyActiveAlive(Vexil)",
         [&] { return NamesOf(Units::GetAllEnemyActiveAlive(vexil)); },
         {"Aldren", "Ranger", "Rival"}},
        {"GetAllActive",
         [] { return NamesOf(Units::GetAllActive()); },
         {"Aldren", "Ranger", "Fallen ranger", "Warrior", "Brute", "Rival", "Ended"}},
        {"GetAllForgewrights", [] { return NamesOf(Units::GetAllForgewrights()); }, {"Aldren", "Maelis"}},
        {"GetAllForgewrightsActiveAlive", [] { return NamesOf(Units::GetAllForgewrightsActiveAlive()); }, {"Aldren"}},
        {"GetAllAiCanPlay(Vexil)", [&] { return NamesOf(Units::GetAllAiCanPlay(vexil)); }, {"Warrior"}},
        {"GetRemainingEnemies",
         [] { return NamesOf(SearchBattleConstraints::GetRemainingEnemies()); },
         {"Warrior", "Brute", "Rival", "Ended"}},
        {"destroyables GetAll",
         [] { return NamesOf(Destroyables::GetAll()); },
         {"Aldren", "Maelis", "Ranger", "Fallen ranger", "Warrior", "Sleeper", "Brute", "Rival", "Ended"}},
        {"destroyables GetAllActiveAlive",
         [] { return NamesOf(Destroyables::GetAllActiveAlive()); },
         {"Aldren", "Ranger", "Warrior", "Brute", "Rival", "Ended"}},
        {"destroyables GetAllActiveAlive(Vexil)",
         [&] { return NamesOf(Destroyables::GetAllActiveAlive(vexil)); },
         {"Warrior", "Brute", "Ended"}},
        {"destroyables GetAllEnemyActiveAlive(Cindral)",
         [&] { return NamesOf(Destroyables::GetAllEnemyActiveAlive(cindral)); },
         {"Warrior", "Brute", "Rival", "Ended"}},
        {"destroyables GetAllEnemyActiveAlive(the rival)",
         [&] { return NamesOf(Destroyables::GetAllEnemyActiveAlive(rival)); },
         {"Aldren", "Ranger", "Warrior", "Brute", "Ended"}},
        {"destroyables GetAllEnemyActive(Vexil)",
         [&] { return NamesOf(Destroyables::GetAllEnemyActive(vexil)); },
         {"Aldren", "Ranger", "Fallen ranger", "Rival"}},
        {"destroyables GetAllTargetable",
         [] { return NamesOf(Destroyables::GetAllTargetable()); },
         {"Aldren", "Ranger", "Fallen ranger", "Warrior", "Brute", "Rival", "Ended"}},
        {"destroyables GetAllReviveable", [] { return NamesOf(Destroyables::GetAllReviveable()); }, {"Fallen ranger"}},
        {"skill owners GetAll",
         [] { return NamesOf(SearchINodeSkillableFactory::GetAll()); },
         {"Aldren", "Maelis", "Ranger", "Fallen ranger", "Warrior", "Sleeper", "Brute", "Rival", "Ended"}},
        {"skill owners GetAllActive",
         [] { return NamesOf(SearchINodeSkillableFactory::GetAllActive()); },
         {"Aldren", "Ranger", "Fallen ranger", "Warrior", "Brute", "Rival", "Ended"}},
    };
    for (const Row& row : rows) EXPECT_EQ(row.run(), row.expected) << row.query;

    // On a cell: the first live, active enemy covering it, in registry order.
    EXPECT_EQ(Units::GetEnemyOnGridNode(shared, cindral), warrior) << "shared cell";
    EXPECT_EQ(Units::GetEnemyOnGridNode(warrior->cells.front(), cindral), warrior) << "any cell of the 2 x 2";
    EXPECT_EQ(Units::GetEnemyOnGridNode(ranger->cells.front(), vexil), ranger);
    EXPECT_EQ(Units::GetEnemyOnGridNode(ranger->cells.front(), cindral), nullptr) << "an ally is no enemy";
    EXPECT_TRUE(SearchBattleConstraints::HasForgewrights());
    aldren->SetActive(false);
    EXPECT_FALSE(SearchBattleConstraints::HasForgewrights()) << "the only commander left the battle";
    EXPECT_FALSE(Destroyables::HasVexilLord());
}

TEST_F(UnitQueriesTest, NothingIsReviveableWhileEveryoneLives)
{
    Unit("Ranger", cindral)->revivable = true;
    Unit("Warrior", vexil)->revivable = true;
    EXPECT_TRUE(SearchINodeDestroyableFactory::GetAllReviveable().empty());
}

// What is tested: the queries of the player's side in a mission without one.
// Actions: register a commander and an enemy but no side node of the player's faction, ask the
// player-side queries twice, then place the side and ask again.
// Expected: empty lists and false with one warning in all; with the side, the answers.
TEST_F(UnitQueriesTest, PlayerSideQueriesWithoutThatSideAreEmptyAndWarnOnce)
{
    LogCapture log;
    Commander("Aldren", true);
    Unit("Warrior", vexil);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(SearchINodeControllableFactory::GetAllForgewrights().empty());
        EXPECT_TRUE(SearchINodeControllableFactory::GetAllForgewrightsActiveAlive().empty());
        EXPECT_TRUE(SearchBattleConstraints::GetRemainingEnemies().empty());
        EXPECT_FALSE(SearchBattleConstraints::HasForgewrights());
    }
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"player's faction"}), 1);

    PlacePlayerSide();
    EXPECT_EQ(NamesOf(SearchINodeControllableFactory::GetAllForgewrights()), Names{"Aldren"});
    EXPECT_EQ(NamesOf(SearchBattleConstraints::GetRemainingEnemies()), Names{"Warrior"});
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"player's faction"}), 1);
}

// What is tested: the lookups of one kind take the exact class and their own life rule.
// Actions: place each named lord (one dead, one out of battle, two of one name), the lord class
// itself, the boss dead and inactive, fireballs alive and dead, commanders of both sects.
// Expected: the lords only alive and active, the first in registry order; the boss whatever its
// state; fireballs counted alive; only the player's own commander class is a commander.
TEST_F(UnitQueriesTest, KindLookupsTakeTheExactClass)
{
    PlacePlayerSide();
    using Destroyables = SearchINodeDestroyableFactory;
    Placed<NodeVexilLordSethnar>("Fallen Sethnar", vexil, 0);
    auto* sethnar = Placed<NodeVexilLordSethnar>("Sethnar", vexil);
    Placed<NodeVexilLordSethnar>("Sethnar's double", vexil);
    Placed<NodeVexilLordMorkhal>("Morkhal", vexil, 0);
    Placed<NodeVexilLordTirzhel>("Tirzhel", vexil)->SetActive(false);
    auto* quthran = Placed<NodeVexilLordQuthran>("Quthran", vexil);
    auto* ashbarad = Placed<NodeVexilLordAshbarad>("Ashbarad", vexil);
    auto* velkhor = Placed<NodeVexilLordVelkhor>("Velkhor", vexil);
    EXPECT_EQ(Destroyables::GetNodeLordSethnar(), sethnar);
    EXPECT_EQ(Destroyables::GetNodeLordMorkhal(), nullptr) << "dead";
    EXPECT_EQ(Destroyables::GetNodeLordTirzhel(), nullptr) << "inactive";
    EXPECT_EQ(Destroyables::GetNodeLordQuthran(), quthran);
    EXPECT_EQ(Destroyables::GetNodeLordAshbarad(), ashbarad);
    EXPECT_EQ(Destroyables::GetNodeLordVelkhor(), velkhor);
    EXPECT_FALSE(Destroyables::HasVexilLord()) << "named lords are classes of their own";
    Placed<NodeVexilLord>("Lord", vexil, 0);
    EXPECT_FALSE(Destroyables::HasVexilLord()) << "a dead lord";
    Placed<NodeVexilLord>("Living lord", vexil);
    EXPECT_TRUE(Destroyables::HasVexilLord());

    EXPECT_EQ(Destroyables::GetNodeOrrivax(), nullptr);
    auto* orrivax = Placed<NodeVexilOrrivax>("Orrivax", vexil, 0);
    orrivax->SetActive(false);
    EXPECT_EQ(Destroyables::GetNodeOrrivax(), orrivax) << "dead and inactive";

    StaticFireball("Ember 1", 5);
    StaticFireball("Ember 2", 0);
    StaticFireball("Ember 3", 2);
    Placed<NodeVexilOrrivaxFireballMoveable>("Comet 1", vexil);
    Placed<NodeVexilOrrivaxFireballMoveable>("Comet 2", vexil)->SetActive(false);
    EXPECT_EQ(Destroyables::GetNbOrrivaxFireballStatic(), 2);
    EXPECT_EQ(Destroyables::GetNbOrrivaxFireballMoveable(), 1);

    // Commanders: a knocked-out one is still listed, never targeted; the rival sect's is none.
    auto* aldren = Placed<NodeForgewright>("Aldren", cindral);
    auto* maelis = Placed<NodeForgewright>("Maelis", cindral, 0, true);
    auto* rival = Placed<NodeKyrathiForgewright>("Sect commander", cindral, 0, true);
    // The rival sect's commander comes back through its reanimation protocol.
    rival->GetBuffs().Add(std::make_shared<Cindral::Dungeon::Data::BuffReanimationProtocolBeginTurn>());
    EXPECT_EQ(NamesOf(SearchINodeControllableFactory::GetAllForgewrights()), (Names{"Aldren", "Maelis"}));
    EXPECT_EQ(NamesOf(SearchINodeControllableFactory::GetAllForgewrightsActiveAlive()), Names{"Aldren"});
    EXPECT_TRUE(Cindral::Config::SearchINodeControllableConstraints::IsForgewright(aldren));
    EXPECT_FALSE(Cindral::Config::SearchINodeControllableConstraints::IsForgewright(rival));
    EXPECT_FALSE(Cindral::Config::SearchINodeDestroyableConstraints::Targetable(maelis)) << "a fallen commander";
    EXPECT_TRUE(Cindral::Config::SearchINodeDestroyableConstraints::Targetable(rival)) << "any other revivable body";
    EXPECT_TRUE(SearchBattleConstraints::HasForgewrights());
}

// What is tested: a unit's drones are those its launchers deployed, in item order.
// Actions: give a commander four launchers (two deployed drones, one never deployed, one naming
// a drone that is not registered), then take one drone away.
// Expected: the two drones in item order, a warning for the missing one naming its id, nothing
// for a null owner; once a drone is destroyed it is no longer yielded.
TEST_F(UnitQueriesTest, DronesComeFromTheOwnersLaunchersInItemOrder)
{
    LogCapture log;
    auto* aldren = Placed<NodeForgewright>("Aldren", cindral);
    const Engine::Guid firstId = Engine::Guid::New();
    const Engine::Guid secondId = Engine::Guid::New();
    NodeOrbdrone* first = Drone("Drone A", firstId);
    NodeOrbdrone* second = Drone("Drone B", secondId);
    const std::string missing = Engine::Guid::New().ToString();
    Launcher(aldren, "")->Orbdrone(second);
    Launcher(aldren, missing);
    Launcher(aldren, "");
    Launcher(aldren, "")->Orbdrone(first);
    EXPECT_TRUE(Cindral::Config::SearchINodeControllableConstraints::HasOrbdrone(aldren));

    EXPECT_EQ(SearchINodeSkillableFactory::GetOrbdrones(aldren), (std::vector<NodeOrbdrone*>{second, first}));
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {missing, "Aldren"}), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1) << "a launcher never deployed is passed over quietly";
    EXPECT_TRUE(SearchINodeSkillableFactory::GetOrbdrones(nullptr).empty());

    // The id is kept as text in the hyphenated form; a destroyed drone is not found by it.
    auto records = aldren->Record().equipments.Gets();
    const auto record = records.front()->GetData<Data::EquipmentBehaviourOrbdroneData>();
    EXPECT_EQ(record->orbdroneGuid, secondId.ToString());
    EXPECT_EQ(record->orbdroneGuid.size(), 36u);
    Engine::GameObject::DestroyImmediate(second->GetGameObject());
    EXPECT_EQ(record->Orbdrone(), nullptr);
    EXPECT_EQ(SearchINodeSkillableFactory::GetOrbdrones(aldren), (std::vector<NodeOrbdrone*>{first}));
}

} // namespace
} // namespace QueryTests
