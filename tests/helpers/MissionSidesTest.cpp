#include "entities/EntityTestSupport.h"
#include "support/FixedRandom.h"

#include "ai/AiTypes.h"
#include "entities/Drudge.h"
#include "entities/EntityLife.h"
#include "entities/Faction.h"
#include "entities/Forgewright.h"
#include "entities/Node.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeForgewright.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "entities/VexilRaggant.h"
#include "entities/VexilWarrior.h"
#include "helpers/Search.h"
#include "helpers/SearchINodeControllable.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "platform/behaviour/BehaviourAsset.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/SharedVariableKinds.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "saves/SavesContent.h"
#include "saves/UniqueId.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace MissionSidesTests {
namespace {

namespace Engine = Brasswick::Engine;
using namespace Cindral::Dungeon::Entities;
using Cindral::Config::Search;
using Cindral::Config::SearchINodeControllable;
using Cindral::Config::SearchINodeControllableFactory;
using Cindral::Dungeon::Exploration::DungeonManager;
using Relation = Faction::RELATION_TYPE;
using Names = std::vector<std::string>;

template <class T>
Names NamesOf(const std::vector<T*>& units)
{
    Names names;
    for (T* unit : units) names.push_back(dynamic_cast<Engine::Component*>(unit)->GetGameObject()->Name());
    return names;
}

// The mission scene "TestMissionSides" loaded as the mission loads a room scene: its four sides
// (Cindral, Vexil, Kyrathi, and a neutral side whose faction is not SAME to itself) initialised
// and listed as the mission's sides in scene order. The roster is spawned from the content
// definitions as the mission does, each unit named for the test and placed on a side:
//   Cindral: Aldren, Maelis, Tovan (commanders); Vexil: Warrior, Broad (2 x 2), Raggant;
//   Kyrathi: Drudge; Neutral: Deserter (a warrior).
class MissionSidesTest : public EntityTests::ContentFixture {
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        // The commanders' template gives them an identity.
        ASSERT_TRUE(Cindral::Saves::SavesContent::RegisterComponents(app->Components()));
        // The scene's sides name their definitions by GUID.
        Engine::ContentRegistry::SetCurrent(registry.get());
        Search::Clear();
        DungeonManager::Clean();
        Engine::Random::SetSource(std::make_shared<FixedRandom>(8));
        ASSERT_TRUE(Cindral::Dungeon::AI::AiTypes::Register(nodes, kinds));
        NodeControllableData::SetBehaviourTrees([this](const std::string& name) {
            auto& asset = trees[name];
            if (!asset) asset = Engine::BehaviourAsset::Load(contentRoot, name, nodes, kinds);
            return asset->Failed() ? nullptr : asset;
        });

        std::string error;
        mission = app->Scenes().LoadScene("TestMissionSides", Engine::LoadSceneMode::Additive, &error);
        ASSERT_NE(mission, nullptr) << error;
        app->Tick();
        Engine::GameObject* root = mission->GetRootGameObjects().front();
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*root);
        entities = root->FindChild("Entities");
        for (const char* name : {"Side_Cindral", "Side_Vexil", "Side_Kyrathi", "Side_Neutral"}) {
            Engine::GameObject* object = root->FindChild("Sides")->FindChild(name);
            ASSERT_NE(object, nullptr) << name;
            sides[name] = object->GetComponent<NodePlayer>();
            ASSERT_NE(sides[name], nullptr) << name;
            DungeonManager::players.push_back(sides[name]);
        }

        app->Scenes().SetActiveScene(mission);
        aldren = Spawn<Forgewright>("Forgewright_Aldren", "Aldren", "Side_Cindral");
        maelis = Spawn<Forgewright>("Forgewright_Maelis", "Maelis", "Side_Cindral");
        tovan = Spawn<Forgewright>("Forgewright_Tovan", "Tovan", "Side_Cindral");
        warrior = Spawn<VexilWarrior>("Vexil Warrior", "Warrior", "Side_Vexil");
        broad = Spawn<VexilWarrior>("Vexil Warrior Broad", "Broad", "Side_Vexil");
        raggant = Spawn<VexilRaggant>("Vexil Raggant", "Raggant", "Side_Vexil");
        drudge = Spawn<Drudge>("Troop_DrudgeSentry", "Drudge", "Side_Kyrathi");
        deserter = Spawn<VexilWarrior>("Vexil Warrior", "Deserter", "Side_Neutral");
    }
    void TearDown() override
    {
        units.clear();
        Search::Clear();
        DungeonManager::Clean();
        NodeControllableData::SetBehaviourTrees({});
        Engine::Random::ResetSource();
        Engine::ContentRegistry::SetCurrent(nullptr);
        ContentFixture::TearDown();
    }

    // Spawned from the named definition, on the named side, then prepared and initialised as
    // the mission does.
    template <class E>
    NodeControllable* Spawn(const std::string& definition, const std::string& name, const std::string& side)
    {
        auto entity = SpawnEntity<E>(definition);
        units.push_back(entity);
        NodeControllable* unit = entity->GetNodeComponent();
        EXPECT_NE(unit, nullptr) << definition;
        if (!unit) return nullptr;
        Engine::GameObject* object = unit->GetGameObject();
        object->SetName(name);
        object->SetParent(entities);
        object->AddComponent<Engine::BehaviourTree>();
        unit->SetPlayer(sides.at(side)->GetPlayer());
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        return unit;
    }
    static void Knock(NodeControllable* unit) { unit->GetLife()->Set(EntityLife::TYPE::HEALTH, 0); }
    std::shared_ptr<Player> Side(const std::string& name) const { return sides.at(name)->GetPlayer(); }

    Engine::BehaviourNodeRegistry nodes;
    Engine::SharedVariableKinds kinds;
    std::map<std::string, std::shared_ptr<const Engine::BehaviourAsset>> trees;
    std::vector<std::shared_ptr<IEntity>> units;
    Engine::Scene* mission = nullptr;
    Engine::GameObject* entities = nullptr;
    std::map<std::string, NodePlayer*> sides;
    NodeControllable *aldren = nullptr, *maelis = nullptr, *tovan = nullptr, *warrior = nullptr, *broad = nullptr,
                     *raggant = nullptr, *drudge = nullptr, *deserter = nullptr;
};

// What is tested: the sides of a loaded mission as its units and side-aware queries see them.
// Actions: load the mission's sides, spawn the roster, ask each unit for its side, then run a
//          query per side and relation, counting the entries its predicates examine.
// Expected: each unit's side is its faction's side object; SAME reads only that side's units,
//           HOSTILE reads every unit and keeps the other factions'; the neutral side, not SAME
//           to itself, gets nothing from a SAME query of its own side.
TEST_F(MissionSidesTest, UnitsFindTheirFactionsSideAndQueriesReadThatSidesUnits)
{
    const std::map<NodeControllable*, std::string> sideOf{
        {aldren, "Side_Cindral"}, {maelis, "Side_Cindral"}, {tovan, "Side_Cindral"}, {warrior, "Side_Vexil"},
        {broad, "Side_Vexil"},    {raggant, "Side_Vexil"},  {drudge, "Side_Kyrathi"}, {deserter, "Side_Neutral"},
    };
    for (const auto& [unit, side] : sideOf) {
        ASSERT_NE(unit, nullptr) << side;
        EXPECT_EQ(unit->GetNodePlayer(), sides.at(side)) << unit->GetGameObject()->Name();
    }
    for (const auto& [name, side] : sides) {
        EXPECT_EQ(side->GetNodePlayer(), side) << name;
        EXPECT_TRUE(Search::INodeBuffables.Contains(side)) << name;
    }

    const struct {
        const char* side;
        Relation relation;
        Names expected;
        int examined;
    } cases[] = {
        {"Side_Cindral", Relation::SAME, {"Aldren", "Maelis", "Tovan"}, 3},
        {"Side_Vexil", Relation::SAME, {"Warrior", "Broad", "Raggant"}, 3},
        {"Side_Kyrathi", Relation::SAME, {"Drudge"}, 1},
        {"Side_Neutral", Relation::SAME, {}, 1},
        {"Side_Cindral", Relation::HOSTILE, {"Warrior", "Broad", "Raggant", "Drudge"}, 8},
        {"Side_Vexil", Relation::HOSTILE, {"Aldren", "Maelis", "Tovan", "Drudge"}, 8},
        {"Side_Kyrathi", Relation::HOSTILE, {"Aldren", "Maelis", "Tovan", "Warrior", "Broad", "Raggant"}, 8},
        {"Side_Neutral", Relation::HOSTILE, {}, 8},
    };
    for (const auto& c : cases) {
        SearchINodeControllable query(Side(c.side));
        int examined = 0;
        query.AddConstraint([&](INodeControllable*) { return ++examined > 0; });
        query.AddConstraint(std::vector<Relation>{c.relation});
        query.Start();
        EXPECT_EQ(NamesOf(query.GetResult()), c.expected) << c.side << " " << static_cast<int>(c.relation);
        EXPECT_EQ(examined, c.examined) << c.side << " " << static_cast<int>(c.relation);
    }
}

// What is tested: the unit list queries over the real unit kinds, and units that die or go.
// Actions: knock out Tovan, take Maelis out of battle, let the AI play the Warrior and the
//          Raggant with the Raggant's turn ended; run the queries; then kill the Broad warrior
//          and destroy the Raggant and Aldren, and run them again.
// Expected: each list holds exactly the units its rules allow, in spawn order, and the ally form
//           equals the side's; a dead unit leaves the alive lists and a destroyed one every list
//           and the lookup by its GUID.
TEST_F(MissionSidesTest, ListQueriesOverTheRosterDropUnitsThatDieOrAreDestroyed)
{
    Knock(tovan);
    maelis->SetActive(false);
    warrior->SetAiActivated(true);
    raggant->SetAiActivated(true);
    static_cast<NodeControllable*>(raggant)->SetEndedTurn(true);
    broad->SetAiActivated(false);

    using Factory = SearchINodeControllableFactory;
    const auto lists = [&] {
        return std::map<std::string, Names>{
            {"active alive", NamesOf(Factory::GetAllActiveAlive())},
            {"active", NamesOf(Factory::GetAllActive())},
            {"cindral alive", NamesOf(Factory::GetAllActiveAlive(Side("Side_Cindral")))},
            {"cindral ally alive", NamesOf(Factory::GetAllAllyActiveAlive(Side("Side_Cindral")))},
            {"enemies of cindral", NamesOf(Factory::GetAllEnemyActiveAlive(Side("Side_Cindral")))},
            {"commanders", NamesOf(Factory::GetAllForgewrights())},
            {"commanders alive", NamesOf(Factory::GetAllForgewrightsActiveAlive())},
            {"vexil ai", NamesOf(Factory::GetAllAiCanPlay(Side("Side_Vexil")))},
        };
    };
    const std::map<std::string, Names> before{
        {"active alive", {"Aldren", "Warrior", "Broad", "Raggant", "Drudge", "Deserter"}},
        {"active", {"Aldren", "Tovan", "Warrior", "Broad", "Raggant", "Drudge", "Deserter"}},
        {"cindral alive", {"Aldren"}},
        {"cindral ally alive", {"Aldren"}},
        {"enemies of cindral", {"Warrior", "Broad", "Raggant", "Drudge"}},
        {"commanders", {"Aldren", "Maelis", "Tovan"}},
        {"commanders alive", {"Aldren"}},
        {"vexil ai", {"Warrior"}},
    };
    EXPECT_EQ(lists(), before);

    const Engine::Guid aldrenId = aldren->GetGameObject()->GetComponent<Cindral::Saves::UniqueId>()->GetGuid();
    EXPECT_EQ(Search::Nodes.GetObject(aldrenId), aldren->GetGameObject()->GetComponent<Node>());
    Knock(broad);
    Engine::GameObject::DestroyImmediate(raggant->GetGameObject());
    Engine::GameObject::DestroyImmediate(aldren->GetGameObject());
    const std::map<std::string, Names> after{
        {"active alive", {"Warrior", "Drudge", "Deserter"}},
        {"active", {"Tovan", "Warrior", "Broad", "Drudge", "Deserter"}},
        {"cindral alive", {}},
        {"cindral ally alive", {}},
        {"enemies of cindral", {"Warrior", "Drudge"}},
        {"commanders", {"Maelis", "Tovan"}},
        {"commanders alive", {}},
        {"vexil ai", {"Warrior"}},
    };
    EXPECT_EQ(lists(), after);
    EXPECT_EQ(Search::Nodes.GetObject(aldrenId), nullptr);
}

// What is tested: a mission that has no side of the player's faction.
// Actions: destroy the Cindral side object, ask the commanders for their side and run the
//          player-side queries twice.
// Expected: no side, empty lists, and a single warning; the other factions' units still find
//           their sides.
TEST_F(MissionSidesTest, WithoutTheCindralSideCommandersHaveNoSideAndItsQueriesAreEmpty)
{
    Engine::GameObject::DestroyImmediate(sides.at("Side_Cindral")->GetGameObject());
    log.entries.clear();

    for (NodeControllable* commander : {aldren, maelis, tovan}) EXPECT_EQ(commander->GetNodePlayer(), nullptr);
    EXPECT_EQ(warrior->GetNodePlayer(), sides.at("Side_Vexil"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(SearchINodeControllableFactory::GetAllForgewrights().empty());
        EXPECT_TRUE(SearchINodeControllableFactory::GetAllForgewrightsActiveAlive().empty());
    }
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"no side of the player's faction"}), 1);
}

} // namespace
} // namespace MissionSidesTests
