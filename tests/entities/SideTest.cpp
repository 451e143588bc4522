#include "EntityTestSupport.h"
#include "UnitStandIn.h"

#include "entities/Faction.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "helpers/Search.h"
#include "platform/scene/GameObject.h"
#include "saves/UniqueId.h"
#include "tasks/exploration/RoomData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace EntityTests {
namespace {

namespace Engine = Brasswick::Engine;
using namespace Cindral::Dungeon::Entities;
using Cindral::Config::Search;
using Relation = Faction::RELATION_TYPE;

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

    NodePlayer* MakeSide(const std::string& player)
    {
        auto* side = scene->CreateGameObject(player)->AddComponent<NodePlayer>();
        side->GetNodePlayerData()->player = Definition<Player>(player);
        return side;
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
        {neutral.get(), neutral.get(), Relation::NONE},     {neutral.get(), cindral.get(), Relation::NEUTRAL},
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

// What is tested: a side whose faction, or a faction whose relation, names a missing asset.
// Actions: load a content folder holding both besides a sound faction.
// Expected: both fail to load, named in the errors; the sound faction loads.
TEST(SideContentTest, ReferencesToMissingFactionsFailTheLoadNamingTheAsset)
{
    TemporaryFolder folder;
    const auto dir = folder.Path() / "definitions";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Faction_Lone.json") << R"({ "type": "Faction", "guid": "6a1d7c3e-2b4f-4e51-9a07-3c8e5f1d2b61", "name": "Faction_Lone",
  "factionType": 0, "relations": [ { "otherFaction": "6a1d7c3e-2b4f-4e51-9a07-3c8e5f1d2b61", "relation": 1 } ] })";
    std::ofstream(dir / "Faction_Broken.json") << R"({ "type": "Faction", "guid": "6a1d7c3e-2b4f-4e51-9a07-3c8e5f1d2b62", "name": "Faction_Broken",
  "factionType": 2, "relations": [ { "otherFaction": "6a1d7c3e-2b4f-4e51-9a07-3c8e5f1d2b69", "relation": 2 } ] })";
    std::ofstream(dir / "Player_Orphan.json") << R"({ "type": "Player", "guid": "6a1d7c3e-2b4f-4e51-9a07-3c8e5f1d2b63", "name": "Player_Orphan",
  "faction": "6a1d7c3e-2b4f-4e51-9a07-3c8e5f1d2b68" })";
    LogCapture log;
    Engine::TypeRegistry types;
    Engine::ContentRegistry registry(types);
    ASSERT_TRUE(EntityContent::Register(registry));
    const auto result = registry.Load(folder.Path());
    EntityContent::Unregister(registry);

    EXPECT_NE(registry.FindByName<Faction>("Faction_Lone"), nullptr);
    EXPECT_EQ(registry.FindByName<Faction>("Faction_Broken"), nullptr);
    EXPECT_EQ(registry.FindByName<Player>("Player_Orphan"), nullptr);
    auto named = [&](const std::string& file) {
        for (const std::string& error : result.errors) {
            if (error.find(file) != std::string::npos) return true;
        }
        return false;
    };
    EXPECT_TRUE(named("Faction_Broken")) << "errors name the faction";
    EXPECT_TRUE(named("Player_Orphan")) << "errors name the side";
}

TEST_F(SideTest, TheSideIsItsOwnNodeAndABuffableWhileRegistered)
{
    NodePlayer* side = MakeSide("Player_Cindral");
    side->Prepare();
    EXPECT_EQ(side->GetNodePlayer(), side);
    EXPECT_EQ(side->GetPlayer(), Definition<Player>("Player_Cindral"));
    EXPECT_EQ(side->GetFactionType(), Faction::TYPE::CINDRAL);
    for (const char* name : {"", "POINT_HIT_200", "anything"}) EXPECT_EQ(side->GetPoint(name), side->GetGameObject()) << name;
    EXPECT_TRUE(Search::INodeBuffables.Contains(side));
    EXPECT_TRUE(Search::Nodes.Contains(side));

    side->Despawn();
    EXPECT_FALSE(Search::INodeBuffables.Contains(side));
    EXPECT_FALSE(Search::Nodes.Contains(side));

    struct OtherRecord : NodeData {};
    auto record = side->GetNodePlayerData();
    side->Data(std::make_shared<OtherRecord>());
    EXPECT_EQ(side->Data(), nullptr) << "only a side's record is kept";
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

TEST_F(SideTest, InitialisationStartsTheMissionWithEmptyRooms)
{
    NodePlayer* side = MakeSide("Player_Vexil");
    auto record = side->GetNodePlayerData();
    record->visitedRooms = {{1.0f, 2.0f}};
    side->Initialize();
    EXPECT_TRUE(record->visitedRooms.empty());
}

} // namespace
} // namespace EntityTests
