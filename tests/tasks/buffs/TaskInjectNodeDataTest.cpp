#include "tasks/RestoreFixture.h"

#include "entities/NodeData.h"
#include "entities/NodePlayerData.h"
#include "platform/util/Guid.h"
#include "saves/SavedNode.h"
#include "tasks/buffs/TaskInjectNodeData.h"

#include <gtest/gtest.h>

namespace RestoreTests {
namespace {

using Brasswick::Engine::LogType;
using Cindral::Dungeon::Buffs::Tasks::TaskInjectNodeData;

class TaskInjectNodeDataTest : public RestoreFixture {
protected:
    TaskInjectNodeDataTest() { saveable = scene->CreateGameObject("Crate")->AddComponent<SaveableStandIn>(); }

    std::shared_ptr<Saves::SavedNode> Saved(std::vector<std::shared_ptr<Saves::ISavedInjectable>> data)
    {
        auto node = std::make_shared<Saves::SavedNode>();
        node->guid = Engine::Guid::New();
        node->data = std::move(data);
        return node;
    }

    SaveableStandIn* saveable = nullptr;
};

// What is tested: a saved node's data objects go back to the saveable by position, and the ones
// a broken or altered file holds in the wrong place are refused one by one.
// Actions: inject saved nodes whose lists fit, run past the object's list, hold nothing, or hold
// another class (a subclass included) than the object has there.
// Expected: fitting objects become the object's own (taking over its run-time links); every
// refused one leaves the fresh object in place, with an error naming the GUID and the position.
TEST_F(TaskInjectNodeDataTest, SavedDataGoesBackByPositionAndMisplacedDataIsRefused)
{
    auto nodeRecord = [] { return std::make_shared<Cindral::Dungeon::Entities::NodeData>(); };
    const struct {
        const char* what;
        std::vector<std::shared_ptr<Saves::ISavedInjectable>> data;
        std::vector<int> expectedCounts;  // the object's counters after
        std::vector<std::size_t> refused; // positions named in errors
    } cases[] = {
        {"both fit", {std::make_shared<CounterRecord>(10), std::make_shared<CounterRecord>(20)}, {10, 20}, {}},
        {"fewer than held", {std::make_shared<CounterRecord>(10)}, {10, 2}, {}},
        {"one past the end", {std::make_shared<CounterRecord>(10), std::make_shared<CounterRecord>(20), std::make_shared<CounterRecord>(30)}, {10, 20}, {2}},
        {"nothing saved first", {nullptr, std::make_shared<CounterRecord>(20)}, {1, 20}, {0}},
        {"another class", {nodeRecord(), std::make_shared<CounterRecord>(20)}, {1, 20}, {0}},
        {"all refused", {nodeRecord(), nullptr, nodeRecord()}, {1, 2}, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaveableStandIn fresh;
        saveable->records = fresh.records;
        const auto firstHeld = saveable->records[0];
        const auto node = Saved(c.data);
        log.entries.clear();

        ASSERT_TRUE(Run(std::make_shared<TaskInjectNodeData>(saveable, node)));

        EXPECT_EQ(saveable->Count(0), c.expectedCounts[0]);
        EXPECT_EQ(saveable->Count(1), c.expectedCounts[1]);
        for (std::size_t position = 0; position < 2; ++position) {
            if (position < c.data.size() && saveable->records[position] == c.data[position]) continue;
            EXPECT_EQ(saveable->records[position], fresh.records[position]) << "position " << position << " kept fresh";
        }
        if (saveable->records[0] != firstHeld) {
            EXPECT_EQ(dynamic_cast<CounterRecord&>(*saveable->records[0]).owner, &fresh) << "the run-time link is taken over";
        }
        EXPECT_EQ(log.Count(LogType::Error), static_cast<int>(c.refused.size()));
        for (std::size_t position : c.refused) {
            EXPECT_EQ(log.Count(LogType::Error, {node->guid.ToString(), "position " + std::to_string(position)}), 1)
                << "position " << position;
        }
    }
}

// A node record where the object holds a side's record (a subclass of it) is refused too: the
// check is on the exact class, so no record is ever cut down to its base.
TEST_F(TaskInjectNodeDataTest, ARecordOfABaseOrDerivedClassIsRefused)
{
    saveable->records = {std::make_shared<Cindral::Dungeon::Entities::NodeData>(),
                         std::make_shared<Cindral::Dungeon::Entities::NodePlayerData>()};
    const auto held = saveable->records;
    const auto node = Saved({std::make_shared<Cindral::Dungeon::Entities::NodePlayerData>(),
                             std::make_shared<Cindral::Dungeon::Entities::NodeData>()});

    ASSERT_TRUE(Run(std::make_shared<TaskInjectNodeData>(saveable, node)));

    EXPECT_EQ(saveable->records, held);
    EXPECT_EQ(log.Count(LogType::Error, {node->guid.ToString(), "position 0", "NodePlayerData", "NodeData"}), 1);
    EXPECT_EQ(log.Count(LogType::Error, {node->guid.ToString(), "position 1"}), 1);
}

// The entity's own inject task runs after every data object is back, refusals included.
TEST_F(TaskInjectNodeDataTest, TheEntitysOwnInjectTaskRunsLast)
{
    saveable->injectTask = std::make_shared<NoteInjectTask>(
        [this] { return std::to_string(saveable->Count(0)) + " " + std::to_string(saveable->Count(1)); });
    const auto node = Saved({std::make_shared<CounterRecord>(7), std::make_shared<CounterRecord>(8), std::make_shared<CounterRecord>(9)});

    ASSERT_TRUE(Run(std::make_shared<TaskInjectNodeData>(saveable, node)));

    EXPECT_EQ(StandInCalls::Notes(), (std::vector<std::string>{"NoteInjectTask 7 8"}));
    EXPECT_EQ(log.Count(LogType::Error, {"position 2"}), 1);
}

} // namespace
} // namespace RestoreTests
