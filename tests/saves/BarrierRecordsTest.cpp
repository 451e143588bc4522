/*
 * Checks how the records of two kinds of barrier are saved and loaded. Write() and Read() take a
 * record through the serializer of the save types to JSON and back, and Keys() lists the fields
 * that reached the text. One template runs the same round trip for both kinds, as their fields
 * have the same names. The pointer to the live component stays out of the file and is filled in by
 * Inject() after loading. Negative counters are corrected while loading, with a warning.
 */
#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeBarrierWall.h"
#include "entities/NodeBarrierWallData.h"
#include "platform/serialization/SerializedData.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveTypes.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Cindral::Dungeon::Entities;
using Cindral::Saves::SaveTypes;

template <class T>
std::string Write(std::shared_ptr<T> record)
{
    Brasswick::Engine::SerializedData out;
    const auto written = SaveTypes::GetSerializer().Serialize(record, out);
    // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns
    // nothing. The error is reported and the test goes on.
    EXPECT_TRUE(written.ok) << written.error;
    return out.json;
}

template <class T>
std::shared_ptr<T> Read(const std::string& json)
{
    // Starts as null, and the callers check for that before they use the record.
    std::shared_ptr<T> read;
    const auto result = SaveTypes::GetSerializer().Deserialize(json, {}, read);
    EXPECT_TRUE(result.ok) << result.error;
    return read;
}

// The saved fields of a record, by name (the file keeps its keys sorted).
std::vector<std::string> Keys(const std::string& json)
{
    std::vector<std::string> keys;
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json);
    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
        // Names that begin with a dollar sign, such as $id and $type, belong to the serializer and
        // are no fields of the record.
        if (it.key().empty() || it.key()[0] != '$') keys.push_back(it.key());
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The order here does not matter, as both sides are sorted before they are compared. A field added
// to the records needs its name here and a value in CheckRoundTrip().
const std::vector<std::string> kSavedOrder{"isAwake", "isEnable", "interactiveIsDisable", "autoExecute",
                                           "nbTurnWhenLastEnable", "activatedAtFirst", "nbTurnActive", "nbTurnDeactive",
                                           "space", "hasAutoExecuteWhenEnterRoom", "hasAutoExecuteWhenAwakeGaugeIncreased",
                                           "currentNbFullTurnUntilAwake", "currentExecution", "awakeLevel"};

// Every field of both records is saved and comes back; the component is taken from the
// live record when the loaded one is injected, never from the file.
template <class Record, class Component>
void CheckRoundTrip(const char* kind)
{
    SCOPED_TRACE(kind);
    auto record = std::make_shared<Record>();
    record->isAwake = true;
    record->isEnable = true;
    record->interactiveIsDisable = true;
    record->autoExecute = true;
    // The numbers from 2 to 7 are each used once, so two counters that changed places would be
    // noticed as well as a lost one.
    record->nbTurnWhenLastEnable = 4;
    record->activatedAtFirst = true;
    record->nbTurnActive = 2;
    record->nbTurnDeactive = 3;
    record->space = 5;
    record->hasAutoExecuteWhenEnterRoom = true;
    record->hasAutoExecuteWhenAwakeGaugeIncreased = true;
    record->currentNbFullTurnUntilAwake = 6;
    record->currentExecution = 7;
    record->awakeLevel = Cindral::Dungeon::Exploration::AWAKE_LEVEL::LEVEL_3;
    // Only its address matters. The record holds a plain pointer to it, which must be missing from
    // the JSON and null after reading.
    Component live;
    record->node = &live;

    const std::string json = Write(record);
    std::vector<std::string> saved = kSavedOrder;
    std::sort(saved.begin(), saved.end());
    // The full lists are compared, so a field too many fails just as a missing one does.
    EXPECT_EQ(Keys(json), saved) << "every field saved, the component never";
    const auto read = Read<Record>(json);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->isAwake && read->isEnable && read->interactiveIsDisable && read->autoExecute);
    EXPECT_EQ(read->nbTurnWhenLastEnable, 4);
    EXPECT_TRUE(read->activatedAtFirst);
    EXPECT_EQ(read->nbTurnActive, 2);
    EXPECT_EQ(read->nbTurnDeactive, 3);
    EXPECT_EQ(read->space, 5);
    EXPECT_TRUE(read->hasAutoExecuteWhenEnterRoom && read->hasAutoExecuteWhenAwakeGaugeIncreased);
    EXPECT_EQ(read->currentNbFullTurnUntilAwake, 6);
    EXPECT_EQ(read->currentExecution, 7);
    EXPECT_EQ(read->awakeLevel, Cindral::Dungeon::Exploration::AWAKE_LEVEL::LEVEL_3);
    EXPECT_EQ(read->node, nullptr) << "not saved";
    // The first argument is the record that still knows the component, the second the loaded
    // record itself. Only this call gives the loaded one its pointer.
    read->Inject(record.get(), read.get());
    EXPECT_EQ(read->node, &live);
}

TEST(BarrierRecordsTest, BothRecordsRoundTripEveryFieldAndTakeTheLiveComponent)
{
    CheckRoundTrip<NodeBarrierData, NodeBarrier>("barrier");
    CheckRoundTrip<NodeBarrierWallData, NodeBarrierWall>("wall");
}

// A damaged file: negative counters and a first-execution turn before the battle began read as
// 0, each with a warning naming the record and the field, rather than a cycle counted from far
// in the past.
TEST(BarrierRecordsTest, NegativeCountersAndTurnsFromADamagedFileReadAsZero)
{
    LogCapture log;
    // Most fields are left out, and the record must load all the same. The three negative values
    // are corrected one by one, so one of them does not spoil the whole record.
    const auto read = Read<NodeBarrierData>(
        R"({"$id": 1, "$type": "NodeBarrierData", "nbTurnWhenLastEnable": -2000000000, "nbTurnActive": -1,
            "currentExecution": -3})");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->nbTurnWhenLastEnable, 0);
    EXPECT_EQ(read->nbTurnActive, 0);
    EXPECT_EQ(read->currentExecution, 0);
    // Exactly one warning for each field, with the record's name and the field's name in the same
    // message.
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"NodeBarrierData", "nbTurnWhenLastEnable"}), 1);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"NodeBarrierData", "nbTurnActive"}), 1);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"NodeBarrierData", "currentExecution"}), 1);
}

} // namespace
