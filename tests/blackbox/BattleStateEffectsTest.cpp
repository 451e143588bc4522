#include "EffectCases.h"
#include "GameEffectFixture.h"

#include "gameeffects/GameEffectBattleAddNodeDespawn.h"
#include "gameeffects/GameEffectBattleCanticleAdd.h"
#include "gameeffects/GameEffectBattleCanticleChooseSet.h"
#include "gameeffects/GameEffectBattleCanticleRemove.h"
#include "gameeffects/GameEffectBattleRoomDataSet.h"
#include "gameeffects/GameEffectBattleStateSet.h"
#include "gameeffects/GameEffectBattleTemplateSet.h"
#include "gameeffects/GameEffectObjectiveComplete.h"
#include "gameeffects/GameEffectObjectiveStart.h"
#include "gameeffects/GameEffectSetBattle.h"
#include "gameeffects/GameEffectSetRoom.h"
#include "hub/Canticle.h"
#include "hub/ObjectiveBattle.h"
#include "hub/ObjectiveBattleData.h"
#include "platform/serialization/SerializedData.h"
#include "platform/serialization/Serializer.h"
#include "platform/util/Guid.h"
#include "saves/SaveTypes.h"
#include "saves/UniqueId.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/RoomData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace BlackboxTests {
namespace {

using namespace Cindral::Dungeon::Blackbox::GameEffects;
using Brasswick::Engine::Guid;
using Cindral::Dungeon::Battle::BattleManager;
using Cindral::Dungeon::Entities::Node;
using Cindral::Dungeon::Exploration::BattleData;
using Cindral::Dungeon::Exploration::RoomData;
using Cindral::Dungeon::Exploration::RoomTemplateData;
using Cindral::Hub::Canticle;
using Cindral::Hub::ObjectiveBattle;
using STATE = BattleManager::STATE;
using Canticles = std::vector<std::shared_ptr<Canticle>>;

class BattleStateEffectsTest : public GameEffectFixture {
protected:
    void SetUp() override
    {
        GameEffectFixture::SetUp();
        if (HasFatalFailure()) return;
        yssalune = content.Named<Canticle>("Canticle_Yssalune");
        hushmere = content.Named<Canticle>("Canticle_Hushmere");
        roomData = content.Named<RoomData>("Morkhal_Fight_01");
        ASSERT_TRUE(yssalune && hushmere && roomData);
    }

    // A placed object with a node; with an identity when `guid` is given (empty: the identity
    // component without a GUID yet).
    Node* Placed(const std::string& name, const Guid* guid)
    {
        Brasswick::Engine::GameObject* object = scene->CreateGameObject(name);
        if (guid) object->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(*guid);
        return object->AddComponent<Node>();
    }

    std::shared_ptr<BattleData> record = std::make_shared<BattleData>();
    std::shared_ptr<Canticle> yssalune;
    std::shared_ptr<Canticle> hushmere;
    std::shared_ptr<RoomData> roomData;
};

// What is tested: the battle manager's battle and room.
// Actions: set a battle record and the room, then clear both.
// Expected: each static holds what was set, and null clears it.
TEST_F(BattleStateEffectsTest, SetBattleAndRoomReplaceTheManagersFieldsAndNullClears)
{
    BattleManager::room = nullptr;
    GameEffectSetBattle(record).Apply();
    GameEffectSetRoom(room).Apply();
    EXPECT_EQ(BattleManager::battleData, record);
    EXPECT_EQ(BattleManager::room, room);

    GameEffectSetBattle(nullptr).Apply();
    GameEffectSetRoom(nullptr).Apply();
    EXPECT_EQ(BattleManager::battleData, nullptr);
    EXPECT_EQ(BattleManager::room, nullptr);
    EXPECT_TRUE(NothingQueued());
}

// What is tested: the battle record's setters and its canticle list, one table row per case.
// Actions: each row starts from a fresh record (with the row's list), applies its effect, then again.
// Expected: only the row's field changes; a canticle added twice is listed twice, one remove takes one.
TEST_F(BattleStateEffectsTest, RecordSettersAndTheCanticleListChangeOncePerApply)
{
    struct Record {
        STATE state;
        RoomTemplateData::TEMPLATE roomTemplate;
        std::shared_ptr<RoomData> roomData;
        bool canticleChoose;
        Canticles canticles;
        bool operator==(const Record&) const = default;
    };
    const auto read = [](const BattleData& data) {
        return Record{data.state, data.roomTemplate, data.roomData, data.canticleChoose, data.canticles};
    };
    const Record fresh{STATE::IN_PROGRESS, RoomTemplateData::TEMPLATE::TEMPLATE_1, nullptr, false, {}};
    const auto with = [&](std::function<void(Record&)> change) {
        Record changed = fresh;
        change(changed);
        return changed;
    };
    struct Case {
        const char* what;
        Canticles start;
        std::function<std::shared_ptr<GameEffect>(std::shared_ptr<BattleData>)> make;
        Record once;
        Record twice;
    };
    const std::vector<Case> cases = {
        {"state",
         {},
         [](auto data) { return std::make_shared<GameEffectBattleStateSet>(data, STATE::DEFEAT); },
         with([](Record& r) { r.state = STATE::DEFEAT; }),
         with([](Record& r) { r.state = STATE::DEFEAT; })},
        {"template",
         {},
         [](auto data) {
             return std::make_shared<GameEffectBattleTemplateSet>(data, RoomTemplateData::TEMPLATE::TEMPLATE_4);
         },
         with([](Record& r) { r.roomTemplate = RoomTemplateData::TEMPLATE::TEMPLATE_4; }),
         with([](Record& r) { r.roomTemplate = RoomTemplateData::TEMPLATE::TEMPLATE_4; })},
        {"room data",
         {},
         [&](auto data) { return std::make_shared<GameEffectBattleRoomDataSet>(data, roomData); },
         with([&](Record& r) { r.roomData = roomData; }),
         with([&](Record& r) { r.roomData = roomData; })},
        {"canticle choice",
         {},
         [](auto data) { return std::make_shared<GameEffectBattleCanticleChooseSet>(data, true); },
         with([](Record& r) { r.canticleChoose = true; }),
         with([](Record& r) { r.canticleChoose = true; })},
        {"canticle added twice is listed twice",
         {hushmere},
         [&](auto data) { return std::make_shared<GameEffectBattleCanticleAdd>(data, yssalune); },
         with([&](Record& r) {
             r.canticles = {hushmere, yssalune};
         }),
         with([&](Record& r) {
             r.canticles = {hushmere, yssalune, yssalune};
         })},
        {"one remove takes the first listing",
         {yssalune, hushmere, yssalune},
         [&](auto data) { return std::make_shared<GameEffectBattleCanticleRemove>(data, yssalune); },
         with([&](Record& r) {
             r.canticles = {hushmere, yssalune};
         }),
         with([&](Record& r) { r.canticles = {hushmere}; })},
        {"removing a canticle not listed",
         {hushmere},
         [&](auto data) { return std::make_shared<GameEffectBattleCanticleRemove>(data, yssalune); },
         with([&](Record& r) { r.canticles = {hushmere}; }),
         with([&](Record& r) { r.canticles = {hushmere}; })},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        auto data = std::make_shared<BattleData>();
        data->canticles = row.start;
        std::shared_ptr<GameEffect> effect = row.make(data);
        effect->Apply();
        EXPECT_TRUE(read(*data) == row.once);
        effect->Apply();
        EXPECT_TRUE(read(*data) == row.twice);
        EXPECT_TRUE(NothingQueued());
    }
}

// What is tested: recording despawned objects by identity.
// Actions: despawn a warrior's object twice and a second object once; then objects without an
// identity component and with one that has no GUID yet.
// Expected: the two GUIDs once each in order; the objects without identity add nothing.
TEST_F(BattleStateEffectsTest, DespawnRecordsEachIdentityOnceAndSkipsObjectsWithoutOne)
{
    const Guid warriorGuid = Guid::New();
    const Guid crateGuid = Guid::New();
    Node* warrior = Warrior("Warrior", 3, 3)->Get();
    ASSERT_NE(warrior, nullptr);
    auto* identity = warrior->GetGameObject()->GetComponent<Cindral::Saves::UniqueId>();
    if (!identity) identity = warrior->GetGameObject()->AddComponent<Cindral::Saves::UniqueId>();
    identity->OverrideGuid(warriorGuid);
    Node* crate = Placed("Crate", &crateGuid);
    const Guid none;
    Node* anonymous = Placed("Rubble", nullptr);
    Node* unnamed = Placed("Dust", &none);

    GameEffectBattleAddNodeDespawn despawnWarrior(warrior);
    despawnWarrior.Apply();
    despawnWarrior.Apply();
    GameEffectBattleAddNodeDespawn(crate).Apply();
    GameEffectBattleAddNodeDespawn(anonymous).Apply();
    GameEffectBattleAddNodeDespawn(unnamed).Apply();

    EXPECT_EQ(BattleManager::despawnedNodesGuid, (std::vector<Guid>{warriorGuid, crateGuid}));
    EXPECT_TRUE(NothingQueued());
}

// What is tested: starting and completing a battle objective.
// Actions: start one objective that has no record yet, complete another that has none.
// Expected: each gets its record on first use, carrying the objective's GUID, with its flag set.
TEST_F(BattleStateEffectsTest, ObjectiveEffectsMakeTheRecordOnFirstUse)
{
    ObjectiveBattle started;
    started.guid = Guid::New();
    ObjectiveBattle completed;
    completed.guid = Guid::New();
    auto startedRef = std::shared_ptr<ObjectiveBattle>(&started, [](ObjectiveBattle*) {});
    auto completedRef = std::shared_ptr<ObjectiveBattle>(&completed, [](ObjectiveBattle*) {});

    GameEffectObjectiveStart(startedRef).Apply();
    GameEffectObjectiveComplete(completedRef).Apply();

    EXPECT_EQ(started.Data()->battleObjectiveGuid, started.guid);
    EXPECT_TRUE(started.Data()->isStarted);
    EXPECT_FALSE(started.Data()->isCompleted);
    EXPECT_EQ(completed.Data()->battleObjectiveGuid, completed.guid);
    EXPECT_TRUE(completed.Data()->isCompleted);
    EXPECT_FALSE(completed.Data()->isStarted);
    EXPECT_TRUE(NothingQueued());
}

// What is tested: effects missing their battle record, node or objective.
// Actions: each row makes its effect (which must not throw) and applies it.
// Expected: an error naming the effect and what is missing; the record and despawn list unchanged.
TEST_F(BattleStateEffectsTest, MissingRecordNodeOrObjectiveIsAnErrorThatChangesNothing)
{
    const std::shared_ptr<BattleData> none;
    struct Case {
        const char* effect;
        std::function<std::shared_ptr<GameEffect>()> make;
        const char* missing;
    };
    const std::vector<Case> cases = {
        {"GameEffectBattleStateSet", [&] { return std::make_shared<GameEffectBattleStateSet>(none, STATE::VICTORY); },
         "battle record"},
        {"GameEffectBattleTemplateSet",
         [&] { return std::make_shared<GameEffectBattleTemplateSet>(none, RoomTemplateData::TEMPLATE::TEMPLATE_2); },
         "battle record"},
        {"GameEffectBattleRoomDataSet", [&] { return std::make_shared<GameEffectBattleRoomDataSet>(none, roomData); },
         "battle record"},
        {"GameEffectBattleCanticleChooseSet",
         [&] { return std::make_shared<GameEffectBattleCanticleChooseSet>(none, true); }, "battle record"},
        {"GameEffectBattleCanticleAdd", [&] { return std::make_shared<GameEffectBattleCanticleAdd>(none, yssalune); },
         "battle record"},
        {"GameEffectBattleCanticleRemove",
         [&] { return std::make_shared<GameEffectBattleCanticleRemove>(none, yssalune); }, "battle record"},
        {"GameEffectBattleAddNodeDespawn", [&] { return std::make_shared<GameEffectBattleAddNodeDespawn>(nullptr); },
         "node"},
        {"GameEffectObjectiveStart", [&] { return std::make_shared<GameEffectObjectiveStart>(nullptr); }, "objective"},
        {"GameEffectObjectiveComplete", [&] { return std::make_shared<GameEffectObjectiveComplete>(nullptr); },
         "objective"},
    };
    BattleManager::battleData = record;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.effect);
        ExpectRefused(row.make, std::string(row.effect) + ": " + row.missing + " is missing");
    }
    EXPECT_EQ(record->state, STATE::IN_PROGRESS);
    EXPECT_TRUE(record->canticles.empty());
    EXPECT_TRUE(BattleManager::despawnedNodesGuid.empty());
    EXPECT_TRUE(NothingQueued());
}

// What is tested: the battle record in a save, with the fields these effects write.
// Actions: save a record in defeat with its choice open and two canticles, read it back; read a
// record saved before state and canticles were kept; read one with an unknown state.
// Expected: the fields come back; the old one is a battle in progress with none; the unknown
// state fails naming the field.
TEST_F(BattleStateEffectsTest, BattleRecordSavesStateAndCanticlesAndReadsOlderSaves)
{
    const auto& serializer = Cindral::Saves::SaveTypes::GetSerializer();
    record->roomTemplate = RoomTemplateData::TEMPLATE::TEMPLATE_3;
    record->state = STATE::DEFEAT;
    record->roomData = roomData;
    record->canticleChoose = true;
    record->canticles = {yssalune, hushmere, yssalune};
    Brasswick::Engine::SerializedData saved;
    ASSERT_TRUE(serializer.Serialize(*record, saved));
    BattleData back;
    ASSERT_TRUE(serializer.Deserialize(saved.json, saved.references, back)) << saved.json;
    EXPECT_EQ(back.roomTemplate, RoomTemplateData::TEMPLATE::TEMPLATE_3);
    EXPECT_EQ(back.state, STATE::DEFEAT);
    EXPECT_EQ(back.roomData, roomData);
    EXPECT_TRUE(back.canticleChoose);
    EXPECT_EQ(back.canticles, (Canticles{yssalune, hushmere, yssalune}));

    BattleData older;
    ASSERT_TRUE(serializer.Deserialize(R"({"template": 2, "roomData": null})", {}, older));
    EXPECT_EQ(older.roomTemplate, RoomTemplateData::TEMPLATE::TEMPLATE_3);
    EXPECT_EQ(older.state, STATE::IN_PROGRESS);
    EXPECT_FALSE(older.canticleChoose);
    EXPECT_TRUE(older.canticles.empty());

    BattleData unknown;
    const auto result = serializer.Deserialize(R"({"template": 0, "state": 7})", {}, unknown);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("state"), std::string::npos) << result.error;
}

} // namespace
} // namespace BlackboxTests
