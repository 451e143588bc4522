/*
 * Checks that the records of map objects and enemy units survive being written and read by the
 * serializer the saves use. Some tests round-trip a filled record through memory, others read
 * hand-written JSON, either with fields left out or in the exact form the spawner records must
 * keep. Nothing here touches a campaign or a slot file; records are built directly and compared
 * field by field or as parsed JSON. Pointers to grid cells are the exception among the fields,
 * since they stay out of the save and are handed over by Inject.
 */
#include "entities/EmergePlatformData.h"
#include "entities/FlyingPlatformData.h"
#include "entities/FlyingPlatformPath.h"
#include "entities/NodeBarrierWallData.h"
#include "entities/NodeMitesTrapData.h"
#include "entities/NodeRaggantSpawnData.h"
#include "entities/NodeSarcophagusData.h"
#include "entities/NodeTacticalPointVexilArchiveData.h"
#include "entities/NodeThroneData.h"
#include "entities/NodeVexilLordQuthranData.h"
#include "entities/NodeVexilLordSethnarData.h"
#include "entities/NodeVexilLordTirzhelData.h"
#include "entities/NodeVexilRavagerData.h"
#include "entities/NodeVexilRavagerHeavyData.h"
#include "entities/NodeVexilSorvethData.h"
#include "entities/NodeVexilPropsData.h"
#include "grid/GridNode.h"
#include "platform/util/Guid.h"
#include "platform/serialization/SerializedData.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveTypes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Cindral::Dungeon::Entities;
using Cindral::Saves::SaveTypes;

// Writes the record and reads it back as the same static type. Both the text and the reference
// list from the write go into the read, since the text alone may not be enough to restore what a
// record points to. Failures are only recorded, as a function with a return value cannot use
// ASSERT, so callers must check for null.
template <class T>
std::shared_ptr<T> RoundTrip(std::shared_ptr<T> record)
{
    Brasswick::Engine::SerializedData out;
    const auto written = SaveTypes::GetSerializer().Serialize(record, out);
    EXPECT_TRUE(written.ok) << written.error;
    std::shared_ptr<T> read;
    const auto result = SaveTypes::GetSerializer().Deserialize(out.json, out.references, read);
    EXPECT_TRUE(result.ok) << result.error;
    return read;
}

// Reads literal text with an empty reference list, so the text has to be complete in itself. A
// failed read is recorded and may leave the result null, which callers assert against.
template <class T>
std::shared_ptr<T> Read(const std::string& json)
{
    std::shared_ptr<T> read;
    const auto result = SaveTypes::GetSerializer().Deserialize(json, {}, read);
    EXPECT_TRUE(result.ok) << result.error;
    return read;
}

TEST(MapObjectRecordsTest, MapObjectRecordsRoundTripAndAFlyingPlatformKeepsItsRoutesButNotItsCells)
{
    // Both platform records hold raw pointers to this cell. Declared first, it is destroyed last
    // and outlives them.
    Cindral::Dungeon::Grids::GridNode cell(nullptr, 2, 0, 3, glm::vec3(2.0f, 0.0f, 3.0f));
    auto flying = std::make_shared<FlyingPlatformData>();
    flying->Position = glm::vec3(21.5f, 0.0f, 27.5f);
    // The routes differ only in x, 20.5 against 24.5, so reading them back in the wrong order
    // would fail the comparison of route 1.
    for (float x : {20.5f, 24.5f}) {
        auto path = std::make_shared<FlyingPlatformPath>();
        path->points = {glm::vec3(x, 0.0f, 27.5f), glm::vec3(x, 0.0f, 31.5f)};
        flying->paths.push_back(path);
    }
    // An index into paths, set to the second route so that it differs from both the default of -1
    // and a plain 0.
    flying->path = 1;
    flying->gridNodes = {&cell};
    flying->activateEveryFullTurn = true;
    flying->relativeBoundsCentroidPosition = glm::vec3(0.5f, 0.5f, 1.0f);
    flying->gridNodeCoordinates = {glm::vec3(21.5f, 0.0f, 27.5f), glm::vec3(21.5f, 0.0f, 28.5f)};
    flying->autoExecuteAtFullTurns = {2, 4};
    // A new identity that no live node bears, which lets the test see it saved while the lookup of
    // nodes finds nothing.
    const Brasswick::Engine::Guid rider = Brasswick::Engine::Guid::New();
    flying->nodesGuid = {rider};

    const auto readFlying = RoundTrip(flying);
    ASSERT_TRUE(readFlying);
    EXPECT_EQ(readFlying->Position, flying->Position);
    // Asserted because the next line indexes the second route.
    ASSERT_EQ(readFlying->paths.size(), 2u);
    EXPECT_EQ(readFlying->paths[1]->points, flying->paths[1]->points);
    EXPECT_EQ(readFlying->path, 1);
    EXPECT_TRUE(readFlying->gridNodes.empty()) << "cells are rebuilt, never saved";
    EXPECT_TRUE(readFlying->activateEveryFullTurn);
    EXPECT_EQ(readFlying->relativeBoundsCentroidPosition, flying->relativeBoundsCentroidPosition);
    EXPECT_EQ(readFlying->gridNodeCoordinates, flying->gridNodeCoordinates);
    EXPECT_EQ(readFlying->autoExecuteAtFullTurns, flying->autoExecuteAtFullTurns);
    // The identities are compared here, and the nodes they would lead to just below, since the two
    // can differ: an identity stays in the record even when nothing answers to it.
    EXPECT_EQ(readFlying->nodesGuid, flying->nodesGuid) << "what it carries, by identity";
    EXPECT_TRUE(readFlying->GetNodes().empty()) << "a carried identity with no live node is skipped";
    // The record already in play comes first and the loaded one second. Cells pass from the first
    // to the second, which had none after the read.
    readFlying->Inject(flying.get(), readFlying.get());
    EXPECT_EQ(readFlying->gridNodes, flying->gridNodes) << "the loaded record takes over the cells";
    // The route is passed as a pointer from the loaded record's own list, and the index moves from
    // 1 to 0. A lookup among the old record's routes would not find this pointer, because the read
    // made new route objects.
    readFlying->SetPath(readFlying->paths[0]);
    EXPECT_EQ(readFlying->path, 0) << "the loaded routes are the ones a route is looked up among";

    auto emerge = std::make_shared<EmergePlatformData>();
    emerge->isEmerged = true;
    emerge->Position = glm::vec3(1.0f, 2.0f, 3.0f);
    const auto readEmerge = RoundTrip(emerge);
    ASSERT_TRUE(readEmerge);
    EXPECT_TRUE(readEmerge->isEmerged);
    EXPECT_EQ(readEmerge->Position, emerge->Position);

    auto wall = std::make_shared<NodeBarrierWallData>();
    wall->isEnable = true;
    wall->autoExecute = true;
    // An optional count; a test below covers the case where it was never written.
    wall->nbTurnWhenLastEnable = 3;
    const auto readWall = RoundTrip(wall);
    ASSERT_TRUE(readWall);
    EXPECT_TRUE(readWall->isEnable && readWall->autoExecute);
    EXPECT_EQ(readWall->nbTurnWhenLastEnable, 3);

    auto prop = std::make_shared<NodeVexilPropsData>();
    prop->isScanned = true;
    const auto readProp = RoundTrip(prop);
    ASSERT_TRUE(readProp);
    EXPECT_TRUE(readProp->isScanned);
    // Only isScanned was set, so this shows that the two flags are not mixed up or written as one.
    EXPECT_FALSE(readProp->isDisable);
}

// Each text carries the $id and $type keys and at most one field, standing for a file written
// before the others existed. Such a file must load without an error.
TEST(MapObjectRecordsTest, FieldsMissingFromAnOlderFileReadAsTheirDefaults)
{
    // The key is spelled with a capital here, while the spawner records below use a lower-case
    // position; the names are part of the saved form.
    const auto flying = Read<FlyingPlatformData>(R"({"$id": 1, "$type": "FlyingPlatformData", "Position": [1, 2, 3]})");
    ASSERT_TRUE(flying);
    EXPECT_EQ(flying->Position, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(flying->paths.empty());
    // With no routes read the index stays at -1, which points at no entry of the empty list.
    EXPECT_EQ(flying->path, -1);

    const auto wall = Read<NodeBarrierWallData>(R"({"$id": 1, "$type": "NodeBarrierWallData", "isEnable": true})");
    ASSERT_TRUE(wall);
    EXPECT_TRUE(wall->isEnable);
    EXPECT_FALSE(wall->autoExecute);
    // Absent is kept apart from 0: the optional has no value, so a missing turn cannot be taken
    // for turn 0.
    EXPECT_FALSE(wall->nbTurnWhenLastEnable.has_value());

    // Nothing but the two bookkeeping keys, the smallest text from which a record can be made.
    const auto prop = Read<NodeVexilPropsData>(R"({"$id": 1, "$type": "NodeVexilPropsData"})");
    ASSERT_TRUE(prop);
    EXPECT_FALSE(prop->isScanned || prop->isDisable);

    const auto emerge = Read<EmergePlatformData>(R"({"$id": 1, "$type": "EmergePlatformData"})");
    ASSERT_TRUE(emerge);
    EXPECT_FALSE(emerge->isEmerged);
}

// The fields the game effects write on the enemy units' records survive a save, each record read
// back as its own kind, as does the cognition pylon's record. Tirzhel's counted Raggants come
// back too, so none is counted again after a load; a set never made stays absent.
TEST(MapObjectRecordsTest, EnemyUnitRecordsKeepTheirEffectFieldsThroughASave)
{
    // Fields are set to values that a default-built record would be unlikely to share, so a field
    // left out of the save shows as a difference after the read.
    auto sorveth = std::make_shared<NodeVexilSorvethData>();
    sorveth->overwatch = true;
    sorveth->lookAtDir = glm::vec3(0.0f, 0.0f, -1.0f);
    auto ravager = std::make_shared<NodeVexilRavagerData>();
    ravager->isWeaponLoaded = true;
    // The two ravager records carry the same flag but are separate types, so each needs its own
    // round trip.
    auto heavy = std::make_shared<NodeVexilRavagerHeavyData>();
    heavy->isWeaponLoaded = true;
    auto sethnar = std::make_shared<NodeVexilLordSethnarData>();
    sethnar->hasBeenHit = true;
    auto quthran = std::make_shared<NodeVexilLordQuthranData>();
    quthran->isActivated = true;
    auto tirzhel = std::make_shared<NodeVexilLordTirzhelData>();
    tirzhel->isActivated = true;
    // The count is 3 while the set below holds a single identity. The mismatch means the count has
    // to come from its own saved field and cannot be worked out from the size of the set.
    tirzhel->nbDeadRaggant = 3;
    tirzhel->tacticalPoint = 1;
    const auto counted = Brasswick::Engine::Guid::New();
    // Wrapped in an optional, so a set that exists can be told from one never made.
    tirzhel->raggantDeadGuids = std::set<Brasswick::Engine::Guid>{counted};

    const auto readSorveth = RoundTrip(sorveth);
    const auto readRavager = RoundTrip(ravager);
    const auto readHeavy = RoundTrip(heavy);
    const auto readSethnar = RoundTrip(sethnar);
    const auto readQuthran = RoundTrip(quthran);
    const auto readTirzhel = RoundTrip(tirzhel);
    // Stops the test here if a record is null, as the checks that follow dereference all six.
    ASSERT_TRUE(readSorveth && readRavager && readHeavy && readSethnar && readQuthran && readTirzhel);
    EXPECT_TRUE(readSorveth->overwatch);
    EXPECT_EQ(readSorveth->lookAtDir, sorveth->lookAtDir);
    EXPECT_TRUE(readRavager->isWeaponLoaded);
    EXPECT_TRUE(readHeavy->isWeaponLoaded);
    EXPECT_TRUE(readSethnar->hasBeenHit);
    EXPECT_TRUE(readQuthran->isActivated);
    EXPECT_TRUE(readTirzhel->isActivated);
    EXPECT_EQ(readTirzhel->nbDeadRaggant, 3);
    EXPECT_EQ(readTirzhel->tacticalPoint, 1) << "the collectable record's fields come along";
    EXPECT_EQ(readTirzhel->raggantDeadGuids, std::optional(std::set<Brasswick::Engine::Guid>{counted}));
    // The other half of the optional: a record whose set was never made must not come back with an
    // empty one.
    const auto readFresh = RoundTrip(std::make_shared<NodeVexilLordTirzhelData>());
    ASSERT_TRUE(readFresh);
    EXPECT_FALSE(readFresh->raggantDeadGuids.has_value());

    auto pylon = std::make_shared<NodeTacticalPointVexilArchiveData>();
    // The flag is saved as false, so this also shows that a false value is kept through the read.
    pylon->isActive = false;
    pylon->tacticalPoint = 4;
    const auto readPylon = RoundTrip(pylon);
    ASSERT_TRUE(readPylon);
    EXPECT_FALSE(readPylon->isActive) << "a drained pylon stays off after a load";
    EXPECT_EQ(readPylon->tacticalPoint, 4);
}

// What is tested: the spawner objects' records keep the save form they were first written in.
// Actions: each record, filled off its defaults, is written; a text in the old form (fields in
// the record's order) is read and written again. Expected: both writes hold those fields, no more.
TEST(MapObjectRecordsTest, SpawnerRecordsKeepTheirSavedFormAndReadItBack)
{
    using Cindral::Dungeon::Exploration::AWAKE_LEVEL;
    using Cindral::Saves::ISavedInjectable;
    // A fixed identity is parsed instead of a new one being made, because the expected text of the
    // throne record has to spell it out. It must be parsed before the table is built, since the
    // throne's lambda copies it at that point.
    Brasswick::Engine::Guid lord;
    ASSERT_TRUE(Brasswick::Engine::Guid::TryParse("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0", lord));
    // Pairs a function that builds a record with the text it must produce. The builders return
    // concrete types, which std::function converts to the common base, so one loop can handle all
    // the kinds.
    struct Case {
        const char* kind;
        std::function<std::shared_ptr<ISavedInjectable>()> make;
        std::string saved;
    };
    const std::vector<Case> cases = {
        {"NodeSarcophagusData",
         [] {
             // Three flags are not set here and yet stand in the text as false:
             // interactiveIsDisable and the two whose names begin with has. Default values are
             // written too and not left out.
             auto record = std::make_shared<NodeSarcophagusData>();
             record->isAwake = true;
             record->autoExecuteWhenEnterRoom = true;
             record->isAutoExecuteWhenAwakeGaugeIncreased = true;
             record->currentNbFullTurnUntilAwake = 1;
             record->autoExecuteEveryXTurn = 3;
             record->autoExecuteAtFullTurns = {2, 5};
             // A negative limit must keep its sign through the text.
             record->maxExecution = -1;
             record->currentExecution = 1;
             // The level is stored as a number and not by name; LEVEL_4 appears in the text as 4.
             record->awakeLevel = AWAKE_LEVEL::LEVEL_4;
             return record;
         },
         R"({"$id": 1, "$type": "NodeSarcophagusData", "isAwake": true, "interactiveIsDisable": false,
              "autoExecuteWhenEnterRoom": true, "hasAutoExecuteWhenEnterRoom": false,
              "isAutoExecuteWhenAwakeGaugeIncreased": true, "hasAutoExecuteWhenAwakeGaugeIncreased": false,
              "currentNbFullTurnUntilAwake": 1, "autoExecuteEveryXTurn": 3, "autoExecuteAtFullTurns": [2, 5],
              "maxExecution": -1, "currentExecution": 1, "awakeLevel": 4})"},
        {"NodeRaggantSpawnData",
         [] {
             // The same fields as the sarcophagus with other numbers, so a text or builder taken
             // from the wrong kind would not match.
             auto record = std::make_shared<NodeRaggantSpawnData>();
             record->isAwake = true;
             record->autoExecuteWhenEnterRoom = true;
             record->isAutoExecuteWhenAwakeGaugeIncreased = true;
             record->currentNbFullTurnUntilAwake = 1;
             record->autoExecuteEveryXTurn = 2;
             record->autoExecuteAtFullTurns = {1};
             record->maxExecution = 4;
             record->currentExecution = 1;
             record->awakeLevel = AWAKE_LEVEL::LEVEL_7;
             return record;
         },
         R"({"$id": 1, "$type": "NodeRaggantSpawnData", "isAwake": true, "interactiveIsDisable": false,
              "autoExecuteWhenEnterRoom": true, "hasAutoExecuteWhenEnterRoom": false,
              "isAutoExecuteWhenAwakeGaugeIncreased": true, "hasAutoExecuteWhenAwakeGaugeIncreased": false,
              "currentNbFullTurnUntilAwake": 1, "autoExecuteEveryXTurn": 2, "autoExecuteAtFullTurns": [1],
              "maxExecution": 4, "currentExecution": 1, "awakeLevel": 7})"},
        {"NodeMitesTrapData",
         [] {
             auto record = std::make_shared<NodeMitesTrapData>();
             // Unlike the two kinds above, this record also stores where it stands and how it is
             // turned, each as an array of three numbers.
             record->position = glm::vec3(1.5f, 0.0f, 2.5f);
             record->localEulerRotation = glm::vec3(0.0f, 90.0f, 0.0f);
             record->isAwake = true;
             record->autoExecuteWhenEnterRoom = true;
             record->hasAutoExecuteWhenEnterRoom = true;
             record->isAutoExecuteWhenAwakeGaugeIncreased = true;
             // currentNbFullTurnUntilAwake is left unset in this record, and the text expects it
             // as 0.
             record->autoExecuteEveryXTurn = 1;
             record->autoExecuteAtFullTurns = {3, 6, 9};
             record->maxExecution = 2;
             record->currentExecution = 1;
             record->awakeLevel = AWAKE_LEVEL::LEVEL_1;
             return record;
         },
         R"({"$id": 1, "$type": "NodeMitesTrapData", "position": [1.5, 0.0, 2.5], "localEulerRotation": [0.0, 90.0, 0.0],
              "isAwake": true, "interactiveIsDisable": false,
              "autoExecuteWhenEnterRoom": true, "hasAutoExecuteWhenEnterRoom": true,
              "isAutoExecuteWhenAwakeGaugeIncreased": true, "hasAutoExecuteWhenAwakeGaugeIncreased": false,
              "currentNbFullTurnUntilAwake": 0, "autoExecuteEveryXTurn": 1, "autoExecuteAtFullTurns": [3, 6, 9],
              "maxExecution": 2, "currentExecution": 1, "awakeLevel": 1})"},
        {"NodeThroneData",
         [lord] {
             // The throne's text has no autoExecuteAtFullTurns key. Since the comparison is exact,
             // a write that added one would fail, even with an empty list.
             auto record = std::make_shared<NodeThroneData>();
             record->position = glm::vec3(4.0f, 0.0f, 5.0f);
             record->localEulerRotation = glm::vec3(0.0f, 180.0f, 0.0f);
             record->isAwake = true;
             record->autoExecuteWhenEnterRoom = true;
             record->isAutoExecuteWhenAwakeGaugeIncreased = true;
             record->autoExecuteEveryXTurn = 5;
             record->maxExecution = 1;
             record->currentExecution = 1;
             record->awakeLevel = AWAKE_LEVEL::LEVEL_2;
             // Saved as a string in the same lower-case, hyphenated form it was parsed from.
             record->lordGuid = lord;
             return record;
         },
         R"({"$id": 1, "$type": "NodeThroneData", "position": [4.0, 0.0, 5.0], "localEulerRotation": [0.0, 180.0, 0.0],
              "isAwake": true, "interactiveIsDisable": false,
              "autoExecuteWhenEnterRoom": true, "hasAutoExecuteWhenEnterRoom": false,
              "isAutoExecuteWhenAwakeGaugeIncreased": true, "hasAutoExecuteWhenAwakeGaugeIncreased": false,
              "currentNbFullTurnUntilAwake": 0, "autoExecuteEveryXTurn": 5,
              "maxExecution": 1, "currentExecution": 1, "awakeLevel": 2,
              "lordGuid": "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"})"},
    };
    for (const Case& c : cases) {
        // Adds the kind to each failure in this pass, as the checks themselves are the same for
        // all the records.
        SCOPED_TRACE(c.kind);
        // Parsed before comparing, so line breaks and the order of keys do not matter, but a
        // missing, extra or changed field does.
        const nlohmann::json expected = nlohmann::json::parse(c.saved);
        Brasswick::Engine::SerializedData out;
        // Held by the base type on purpose: the writer has to find the real kind and put it in
        // $type, or the comparison fails.
        std::shared_ptr<ISavedInjectable> record = c.make();
        const auto written = SaveTypes::GetSerializer().Serialize(record, out);
        ASSERT_TRUE(written.ok) << written.error;
        EXPECT_EQ(nlohmann::json::parse(out.json), expected) << out.json;
        // The text is read as the base type, so $type alone decides which record is made. This
        // step does not use the first write's output, and so tests reading the old form by itself.
        auto read = Read<ISavedInjectable>(c.saved);
        ASSERT_TRUE(read);
        Brasswick::Engine::SerializedData again;
        ASSERT_TRUE(SaveTypes::GetSerializer().Serialize(read, again).ok);
        // A field the reader skipped would keep its default and be written so. If the throne's
        // autoExecuteEveryXTurn were lost, the second text would not hold the 5. This is why the
        // builders move fields off their defaults; a skipped field that was at its default anyway
        // would go unseen.
        EXPECT_EQ(nlohmann::json::parse(again.json), expected) << "a field did not read back: " << again.json;
    }
}

} // namespace
