#include "MissionRestoreFixture.h"

#include "saves/SaveDataDungeon.h"
#include "saves/SaveDataDungeonMap.h"
#include "saves/SaveDataDungeonState.h"
#include "saves/SavedNodeDungeonEvent.h"
#include "platform/scene/GameObject.h"
#include "support/LogCapture.h"
#include "tasks/exploration/NodeDungeonEventDefault.h"
#include "tasks/exploration/NodeDungeonEventDefaultData.h"
#include "tasks/exploration/NodeDungeonEventDoorData.h"
#include "tasks/exploration/RoomTileData.h"

#include <gtest/gtest.h>

namespace SaveTests {
namespace {

using namespace Cindral::Dungeon::Exploration;

// What: a saved room event whose record is of another node kind is restored with a fresh record.
// Actions: save, forget, load, put a door's record in the room event's place, restore.
// End state: the event's node stands in its room with a fresh record of its own kind (not none),
// and an error names the event.
TEST_F(MissionRestoreTest, ARoomEventSavedWithAnotherKindsRecordKeepsAFreshOne)
{
    LogCapture log;
    SaveMission();
    ForgetMission();
    LoadSlot();
    std::shared_ptr<Cindral::Saves::SavedNodeDungeonEvent> saved;
    for (const auto& room : campaign->dataDungeon->map->rooms) {
        if (room && !room->savedNodeEvent.empty()) saved = room->savedNodeEvent.front();
    }
    ASSERT_NE(saved, nullptr);
    auto foreign = std::make_shared<NodeDungeonEventDoorData>();
    foreign->isStarted = true;
    saved->eventData = foreign;
    ASSERT_TRUE(Restore());

    const auto nodes = Brasswick::Engine::GameObject::FindObjectsOfType<NodeDungeonEventDefault>(true);
    ASSERT_EQ(nodes.size(), 1u);
    auto* node = nodes.front();
    ASSERT_NE(node->GetData(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<NodeDungeonEventDefaultData>(node->GetData()), nullptr);
    EXPECT_FALSE(node->GetIsStarted()) << "nothing of the foreign record is taken";
    EXPECT_GE(log.Count(Brasswick::Engine::LogType::Error, {saved->dungeonEvent->name, "another kind"}), 1);
}

} // namespace
} // namespace SaveTests
