#include "EntityTestSupport.h"
#include "UnitStandIn.h"

#include "entities/Faction.h"
#include "entities/Node.h"
#include "entities/NodeData.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "helpers/Search.h"
#include "hub/StatsContainer.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/GameObject.h"
#include "saves/SaveTypes.h"
#include "saves/UniqueId.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace EntityTests {
namespace {

namespace Engine = Brasswick::Engine;
using namespace Cindral::Dungeon::Entities;
using Cindral::Config::Search;
using Relation = Faction::RELATION_TYPE;
using Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize;
using Cindral::Hub::StatsContainer;
using Brasswick::Engine::LogType;

class SideTest : public ContentFixture {
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        Search::Clear();
    }
    void TearDown() override
    {
        ContentFixture::TearDown();
        Search::Clear();
    }

    // A side as the mission builds one: its Node, then the side naming its definition.
    NodePlayer* MakeSide(const std::string& player, glm::vec3 position = glm::vec3(0.0f))
    {
        Engine::GameObject* object = scene->CreateGameObject(player);
        object->GetTransform().SetPosition(position);
        object->AddComponent<Node>();
        auto* side = object->AddComponent<NodePlayer>();
        side->GetNodePlayerData()->player = Definition<Player>(player);
        return side;
    }

    NodePlayer* SpawnSide(const std::string& player, glm::vec3 position = glm::vec3(0.0f))
    {
        NodePlayer* side = MakeSide(player, position);
        TaskObjectInitialize::Initialize(*side->GetGameObject());
        return side;
    }

    // The record written with the save types and read back, as a restore gets it.
    template <class T>
    std::shared_ptr<T> RoundTrip(std::shared_ptr<T> record)
    {
        Engine::SerializedData out;
        const auto& serializer = Cindral::Saves::SaveTypes::GetSerializer();
        std::shared_ptr<Cindral::Saves::ISavedInjectable> written = record;
        EXPECT_TRUE(serializer.Serialize(written, out).ok);
        std::shared_ptr<Cindral::Saves::ISavedInjectable> read;
        const auto result = serializer.Deserialize(out.json, out.references, read);
        EXPECT_TRUE(result.ok) << result.error;
        return std::dynamic_pointer_cast<T>(read);
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) app->Tick();
    }
};

TEST_F(SideTest, FactionRelationsComeFromTheFirstEntryNamingTheOther)
{
    const auto cindral = Definition<Faction>("Faction_Cindral");
    const auto vexil = Definition<Faction>("Faction_Vexil");
    const auto kyrathi = Definition<Faction>("Faction_Kyrathi");
    const auto neutral = Definition<Faction>("Faction_Neutral");
    ASSERT_TRUE(cindral && vexil && kyrathi && neutral);
    struct Case {
        const Faction* from;
        const Faction* to;
        Relation expected;
    };
    const std::vector<Case> cases{
        {cindral.get(), cindral.get(), Relation::SAME},     {cindral.get(), vexil.get(), Relation::HOSTILE},
        {vexil.get(), kyrathi.get(), Relation::HOSTILE},    {kyrathi.get(), kyrathi.get(), Relation::SAME},
        {neutral.get(), neutral.get(), Relation::NEUTRAL},     {neutral.get(), cindral.get(), Relation::NEUTRAL},
        {cindral.get(), nullptr, Relation::NONE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from->Compare(c.to), c.expected) << c.from->name << " to " << (c.to ? c.to->name : "none");
    }
    EXPECT_EQ(Definition<Player>("Player_Kyrathi")->Faction(), kyrathi);
    EXPECT_EQ(Definition<Faction>("Faction_Kyrathi")->type, Faction::TYPE::KYRATHI);

    Faction twice;
    twice.relations = {{vexil, Relation::FRIEND}, {vexil, Relation::HOSTILE}};
    EXPECT_EQ(twice.Compare(vexil.get()), Relation::FRIEND);
    EXPECT_EQ(twice.Compare(kyrathi.get()), Relation::NONE);
}

// What is tested: sides and factions whose references are missing or forgotten.
// Actions: load a content folder holding a side and a faction naming missing factions, two sides
//          without a faction, a faction whose table forgets itself, besides a sound faction.
// Expected: the broken ones fail to load, each named in the errors; the forgetful faction loads
//           with one warning naming it; the sound faction loads silently.
TEST(SideContentTest, MissingFactionsFailTheLoadAndAForgottenSelfRelationWarns)
{
    TemporaryFolder folder;
    const auto dir = folder.Path() / "definitions";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Faction_Lone.json") << R"({ "type": "Faction", "guid": "6a1d7c3e-2b4f-4e51-9a07-3c8e5f1d2b61", "name": "Faction_Lone",
  "factionType": 0, "relations": [ { "otherFaction": "6a1d7c3e-2b4f-4e51-9a07-3c8e5f1d2b61", "relation": 1 } ] })";
    std::ofstream(dir / "Faction_Broken.json") << R"({ "type": "Faction", "guid": "6a1d7c3e-2b4f-4e51-9a07-3c8e5f1d2b62", "name": "Faction_Broken",
  "factionType": 2, "relations": [ { "otherFaction": "6a1d7c3e-2b4f-4e51-9a07-3c8e5f1d2b69", "relation": 2 } ] })";
    std::ofstream(dir / "Faction_Forgetful.json") << R"({ "type": "Faction", "guid": "6a1d7c3e-2b4f-4e51-9a07-3c8e5f1d2b64", "name": "Faction_Forgetful",
  "factionType": 3, "relations": [ { "otherFaction": "6a1d7c3e-2b4f-4e51-9a07-3c8e5f1d2b61", "relation": 2 } ] })";
    std::ofstream(dir / "Player_Orphan.json") << R"({ "type": "Player", "guid": "6a1d7c3e-2b4f-4e51-9a07-3c8e5f1d2b63", "name": "Player_Orphan",
  "faction": "6a1d7c3e-2b4f-4e51-9a07-3c8e5f1d2b68" })";
    std::ofstream(dir / "Player_Factionless.json") << R"({ "type": "Player", "guid": "6a1d7c3e-2b4f-4e51-9a07-3c8e5f1d2b65", "name": "Player_Factionless",
  "isControllable": true })";
    std::ofstream(dir / "Player_NullFaction.json") << R"({ "type": "Player", "guid": "6a1d7c3e-2b4f-4e51-9a07-3c8e5f1d2b66", "name": "Player_NullFaction",
  "faction": null })";
    LogCapture log;
    Engine::TypeRegistry types;
    Engine::ContentRegistry registry(types);
    ASSERT_TRUE(EntityContent::Register(registry));
    const auto result = registry.Load(folder.Path());
    EntityContent::Unregister(registry);

    EXPECT_NE(registry.FindByName<Faction>("Faction_Lone"), nullptr);
    EXPECT_NE(registry.FindByName<Faction>("Faction_Forgetful"), nullptr);
    const std::pair<const char*, const char*> dropped[] = {
        {"Faction", "Faction_Broken"}, {"Player", "Player_Orphan"}, {"Player", "Player_Factionless"}, {"Player", "Player_NullFaction"}};
    for (const auto& [type, gone] : dropped) {
        EXPECT_EQ(registry.FindByName(type, gone), nullptr) << gone;
        const bool named = std::any_of(result.errors.begin(), result.errors.end(),
                                       [&](const std::string& error) { return error.find(gone) != std::string::npos; });
        EXPECT_TRUE(named) << "the errors name " << gone;
    }
    EXPECT_EQ(log.Count(LogType::Error, {"Player_Factionless", "faction"}), 1);
    EXPECT_EQ(log.Count(LogType::Warning, {"Faction_Forgetful", "SAME"}), 1);
    EXPECT_EQ(log.Count(LogType::Warning), 1) << "a faction that names itself, SAME or not, is meant";
}

// What is tested: a side as a grid entity beside its Node, through its lifecycle.
// Actions: spawn a side at a position, read its grid operations and records, destroy it.
// Expected: grid answers come from the Node, it is a buffable while it lives, it is saved as its
//           record then the Node's, and it leaves the registry and the side list when destroyed.
TEST_F(SideTest, TheSideIsAGridEntityBesideItsNode)
{
    NodePlayer* side = SpawnSide("Player_Cindral", {3.0f, 0.0f, 5.0f});
    Engine::GameObject* object = side->GetGameObject();
    Node* node = object->GetComponent<Node>();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(side->Get(), node);
    EXPECT_EQ(side->GetNodePlayer(), side);
    EXPECT_EQ(side->GetPlayer(), Definition<Player>("Player_Cindral"));
    EXPECT_EQ(side->GetFactionType(), Faction::TYPE::CINDRAL);
    EXPECT_EQ(side->GetPosition(), glm::vec3(3.0f, 0.0f, 5.0f));
    EXPECT_EQ(side->GetCenterPosition(), node->GetCenterPosition());
    EXPECT_EQ(side->GetSize(), 1);
    EXPECT_EQ(side->GetPivot(), object);
    for (const char* name : {"", "POINT_HIT_200", "anything"}) EXPECT_EQ(side->GetPoint(name), object) << name;
    EXPECT_EQ(&side->GetAttributes(), &side->GetNodePlayerData()->attributes);
    EXPECT_EQ(&side->GetBuffs(), &side->GetNodePlayerData()->buffs);

    EXPECT_TRUE(Search::INodeBuffables.Contains(side));
    EXPECT_TRUE(Search::Nodes.Contains(node));
    EXPECT_TRUE(side->IsSaveable());
    const auto records = side->GetData();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], side->GetNodePlayerData());
    EXPECT_EQ(records[1], node->Data());

    Cindral::Dungeon::Exploration::DungeonManager::players = {side};
    INodeBuffable* buffable = side;  // the registry's key, taken while the side lives
    Engine::GameObject::Destroy(object);
    Frames(1);
    EXPECT_FALSE(Search::INodeBuffables.Holds(buffable)) << "removed, not only skipped";
    EXPECT_FALSE(Search::Nodes.Holds(node));
    EXPECT_TRUE(Cindral::Dungeon::Exploration::DungeonManager::players.empty());
}

// A side built in code before its Node exists still answers for its record; it is not saved.
TEST_F(SideTest, ASideWithoutANodeKeepsItsRecordAndIsNotSaved)
{
    auto* side = scene->CreateGameObject("Alone")->AddComponent<NodePlayer>();
    side->GetNodePlayerData()->player = Definition<Player>("Player_Vexil");
    TaskObjectInitialize::Initialize(*side->GetGameObject());
    EXPECT_EQ(side->Get(), nullptr);
    EXPECT_FALSE(side->IsSaveable());
    EXPECT_EQ(side->GetData().size(), 1u);
    EXPECT_TRUE(Search::INodeBuffables.Contains(side));
    EXPECT_EQ(side->GetPoint("any"), side->GetGameObject());
    EXPECT_THROW(side->GetPosition(), std::logic_error);
}

TEST_F(SideTest, SettingDataStopsTheStatisticsAndKeepsOnlyASidesRecord)
{
    NodePlayer* side = SpawnSide("Player_Cindral");
    const auto record = side->GetNodePlayerData();
    const std::shared_ptr<StatsContainer> statistics = record->statistics;
    ASSERT_TRUE(statistics && statistics->IsListening());

    struct OtherRecord : NodeData {};
    side->Data(std::make_shared<OtherRecord>());
    EXPECT_EQ(side->Data(), nullptr) << "only a side's record is kept";
    EXPECT_FALSE(statistics->IsListening());
    EXPECT_THROW(side->GetBuffs(), std::logic_error) << "no record, no side-wide buffs";
    side->Data(nullptr);  // nothing to stop
    side->Data(record);
    EXPECT_EQ(side->GetNodePlayerData(), record);
}

TEST_F(SideTest, TheRecordKeepsTargetsRoomsAndTheRaggantTarget)
{
    NodePlayerData data;
    EXPECT_FALSE(data.HasTargetsToKill());
    EXPECT_TRUE(data.GetTargetsToKill().empty());
    const Engine::Guid marked = Engine::Guid::New();
    data.AddTargetToKill(marked);
    data.AddTargetToKill(marked);
    EXPECT_EQ(data.GetTargetsToKill(), std::vector<Engine::Guid>{marked});
    data.ClearTargetsToKill();
    EXPECT_FALSE(data.HasTargetsToKill());

    auto room = std::make_shared<Cindral::Dungeon::Exploration::RoomData>();
    EXPECT_FALSE(data.HasEncounterRoom(room.get()));
    data.AddRoomEncounter(room);
    EXPECT_TRUE(data.HasEncounterRoom(room.get()));

    data.RaggantsTarget(nullptr);
    EXPECT_TRUE(data.raggantsTargetGuid.IsEmpty());
    EXPECT_EQ(data.RaggantsTarget(), nullptr);

    // The target is read back through the registry by its node's identity.
    Engine::GameObject* object = scene->CreateGameObject("Raggant");
    const Engine::Guid guid = Engine::Guid::New();
    object->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(guid);
    Node* node = object->AddComponent<Node>();
    struct Target : Engine::Component, UnitStandIn {
        Node* self = nullptr;
        Node* Get() override { return self; }
    };
    auto* target = object->AddComponent<Target>();
    target->self = node;
    data.RaggantsTarget(target);
    EXPECT_EQ(data.raggantsTargetGuid, guid);
    EXPECT_EQ(data.RaggantsTarget(), nullptr) << "not registered yet";
    node->RefreshSearch();
    EXPECT_EQ(data.RaggantsTarget(), static_cast<INodeBuffable*>(target));
}

TEST_F(SideTest, InitialisationStartsTheMissionWithFreshStateWhateverTheTemplateHeld)
{
    NodePlayer* side = MakeSide("Player_Vexil");
    auto record = side->GetNodePlayerData();
    record->visitedRooms = {{1.0f, 2.0f}};
    Cindral::Dungeon::Grids::GridNode* cell = nullptr;
    record->mainLumivellRange->insert(cell);
    record->weakLumivellRange->insert(cell);
    const auto templateStatistics = std::make_shared<StatsContainer>();
    templateStatistics->kills = 3;
    record->statistics = templateStatistics;
    TaskObjectInitialize::Initialize(*side->GetGameObject());
    EXPECT_TRUE(record->visitedRooms.empty());
    EXPECT_TRUE(record->mainLumivellRange->empty());
    EXPECT_TRUE(record->weakLumivellRange->empty());
    ASSERT_NE(record->statistics, nullptr);
    EXPECT_NE(record->statistics, templateStatistics);
    EXPECT_EQ(record->statistics->kills, 0);
}

// What is tested: the statistics of the player's side and of the enemy's over frames.
// Actions: spawn a Cindral and a Vexil side, both in battle; click the first, second and middle
//          mouse buttons on three frames; destroy the Cindral side and click again.
// Expected: only the Cindral statistics listen, bound to their side, and count two clicks and
//           every battle frame's time; they stop listening when their side goes; the Vexil
//           statistics count nothing.
TEST_F(SideTest, OnlyThePlayersFactionCountsStatisticsFromInitialisationToDestruction)
{
    NodePlayer* cindral = SpawnSide("Player_Cindral");
    NodePlayer* vexil = SpawnSide("Player_Vexil");
    const std::shared_ptr<StatsContainer> counted = cindral->GetNodePlayerData()->statistics;
    const std::shared_ptr<StatsContainer> ignored = vexil->GetNodePlayerData()->statistics;
    ASSERT_TRUE(counted && ignored);
    EXPECT_TRUE(counted->IsListening()) << "from initialisation on";
    EXPECT_EQ(counted->GetPlayer(), Definition<Player>("Player_Cindral"));
    EXPECT_FALSE(ignored->IsListening());
    EXPECT_EQ(ignored->GetPlayer(), nullptr);
    counted->inBattle = true;
    ignored->inBattle = true;

    auto& script = app->Input().Script();
    const std::int64_t first = Engine::Time::FrameCount() + 1;
    script.Click(first, 0, {10.0f, 10.0f});
    script.Click(first + 2, 1, {10.0f, 10.0f});
    script.Click(first + 4, 2, {10.0f, 10.0f});
    float inBattle = 0.0f;
    for (int i = 0; i < 6; ++i) {
        app->Tick();
        inBattle += Engine::Time::DeltaTime();
    }
    EXPECT_EQ(counted->clicks, 2) << "the first and second buttons only";
    EXPECT_NEAR(counted->battleTime, inBattle, 1e-4f);
    counted->inBattle = false;
    Frames(2);
    EXPECT_NEAR(counted->battleTime, inBattle, 1e-4f) << "out of battle";
    EXPECT_EQ(ignored->clicks, 0);
    EXPECT_EQ(ignored->battleTime, 0.0f);
    EXPECT_FALSE(ignored->IsListening());

    Engine::GameObject::Destroy(cindral->GetGameObject());
    Frames(1);
    EXPECT_FALSE(counted->IsListening());
    script.Click(Engine::Time::FrameCount() + 1, 0, {10.0f, 10.0f});
    Frames(2);
    EXPECT_EQ(counted->clicks, 2);
}

// What is tested: a side's records put back from a save.
// Actions: spawn a Cindral side with data-net ranges, write its two records and read them
//          back, inject them, then run a frame; inject records of the wrong classes.
// Expected: the loaded records are in place with the ranges carried over; the old statistics
//           stopped, the new ones bound to the side's asset and listening from the next frame;
//           wrong classes are refused with an error naming the side and the class.
TEST_F(SideTest, InjectingASavedSideStopsTheOldStatisticsAndBindsTheNew)
{
    NodePlayer* side = SpawnSide("Player_Cindral", {1.0f, 0.0f, 2.0f});
    Node* node = side->Get();
    const auto current = side->GetNodePlayerData();
    const auto oldStatistics = current->statistics;
    Cindral::Dungeon::Grids::GridNode* cell = nullptr;
    current->mainLumivellRange->insert(cell);
    current->resourceData = 5;
    current->statistics->kills = 4;
    const auto saved = side->GetData();

    const auto loaded = RoundTrip(std::dynamic_pointer_cast<NodePlayerData>(saved[0]));
    const auto loadedPlace = RoundTrip(std::dynamic_pointer_cast<NodeData>(saved[1]));
    ASSERT_TRUE(loaded && loaded->statistics && loadedPlace);
    EXPECT_EQ(loaded->player, current->player) << "the side asset resolves on reading";
    EXPECT_TRUE(loaded->mainLumivellRange->empty()) << "ranges are not saved";
    EXPECT_EQ(loaded->statistics->kills, 4);
    EXPECT_FALSE(loaded->statistics->IsListening());

    side->Inject(0, loaded);
    side->Inject(1, loadedPlace);
    EXPECT_EQ(side->GetNodePlayerData(), loaded);
    EXPECT_EQ(node->Data(), loadedPlace);
    EXPECT_EQ(loaded->resourceData, 5);
    EXPECT_EQ(loaded->mainLumivellRange->count(cell), 1u);
    EXPECT_FALSE(oldStatistics->IsListening());
    EXPECT_EQ(loaded->statistics->GetPlayer(), Definition<Player>("Player_Cindral"));
    Frames(1);
    EXPECT_TRUE(loaded->statistics->IsListening()) << "resumed by the per-frame update";

    side->Inject(0, std::make_shared<NodeData>());
    side->Inject(1, std::make_shared<NodePlayerData>());
    side->Inject(2, std::make_shared<NodePlayerData>());
    EXPECT_EQ(side->GetNodePlayerData(), loaded);
    EXPECT_EQ(node->Data(), loadedPlace);
    EXPECT_EQ(log.Count(LogType::Error, {"Player_Cindral", "NodeData", "NodePlayerData"}), 2);
}

} // namespace
} // namespace EntityTests
