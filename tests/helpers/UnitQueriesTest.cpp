#include "QueryStandIns.h"
#include "support/LogCapture.h"

#include "entities/NodeForgewright.h"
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
    NodeForgewright* Commander(const std::string& name, bool active)
    {
        Engine::GameObject* object = scene->CreateGameObject(name);
        object->AddComponent<Node>();
        auto* commander = object->AddComponent<NodeForgewright>();
        commander->SetPlayer(cindral);
        commander->SetActive(active);
        Search::INodeControllables.Add(commander);
        Search::INodeSkillables.Add(commander);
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
         {"Ranger", "Fallen ranger", "Warrior", "Sleeper", "Brute", "Rival", "Ended"}},
        {"destroyables GetAllActiveAlive",
         [] { return NamesOf(Destroyables::GetAllActiveAlive()); },
         {"Ranger", "Warrior", "Brute", "Rival", "Ended"}},
        {"destroyables GetAllActiveAlive(Vexil)",
         [&] { return NamesOf(Destroyables::GetAllActiveAlive(vexil)); },
         {"Warrior", "Brute", "Ended"}},
        {"destroyables GetAllEnemyActiveAlive(Cindral)",
         [&] { return NamesOf(Destroyables::GetAllEnemyActiveAlive(cindral)); },
         {"Warrior", "Brute", "Rival", "Ended"}},
        {"destroyables GetAllEnemyActiveAlive(the rival)",
         [&] { return NamesOf(Destroyables::GetAllEnemyActiveAlive(rival)); },
         {"Ranger", "Warrior", "Brute", "Ended"}},
        {"destroyables GetAllEnemyActive(Vexil)",
         [&] { return NamesOf(Destroyables::GetAllEnemyActive(vexil)); },
         {"Ranger", "Fallen ranger", "Rival"}},
        {"destroyables GetAllTargetable",
         [] { return NamesOf(Destroyables::GetAllTargetable()); },
         {"Ranger", "Fallen ranger", "Warrior", "Brute", "Rival", "Ended"}},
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

} // namespace
} // namespace QueryTests
