#include "tasks/RestoreFixture.h"

#include "hub/Mission.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/exploration/TaskExploLaunchBattle.h"

#include <gtest/gtest.h>

#include <fstream>

namespace RestoreTests {
namespace {

using Brasswick::Engine::LogType;
using Cindral::Dungeon::Battle::BattleManager;
using Cindral::Dungeon::Exploration::Room;
using Cindral::Dungeon::Exploration::RoomData;
using Cindral::Dungeon::Exploration::RoomTemplateData;
using Cindral::Dungeon::Exploration::Tasks::TaskExploLaunchBattle;
using START_POSITION = Cindral::Dungeon::Interactive::AreaSpawnDataMb::START_POSITION;

// What the custom end saw when it ran.
struct EndSeen {
    bool ran = false;
    Room* room = nullptr;
    int roomTemplate = -1;
};

Engine::Routine RecordEnd(EndSeen* seen)
{
    seen->ran = true;
    seen->room = BattleManager::room;
    seen->roomTemplate = seen->room && seen->room->roomTemplate ? static_cast<int>(seen->room->roomTemplate->data.roomTemplate) : -1;
    co_return;
}

// The battle room of the shipped room data "Sethnar_Fight_01", whose two templates are the
// room's two layouts, each with what it places.
class LaunchBattleTest : public RestoreFixture {
protected:
    LaunchBattleTest()
    {
        std::ofstream(content.Path() / "scenes" / "Sethnar_Fight_01.json") << R"({ "objects": [
  { "name": "Room", "components": [ { "type": "Room", "fields": {
      "roomData": "6d85d734-d18c-4b1b-a639-ab4d38c20cf1", "cells": [[2, 3], [3, 3], [3, 4]] } } ],
    "children": [
      { "name": "Layout_1", "components": [ { "type": "RoomTemplate", "fields": { "template": 0 } } ],
        "children": [ { "name": "Crates" } ] },
      { "name": "Layout_2", "components": [ { "type": "RoomTemplate", "fields": { "template": 1 } } ],
        "children": [ { "name": "Pillars" } ] }
    ] } ] })";
        roomData = gameContent.Named<RoomData>("Sethnar_Fight_01");
        mission = gameContent.Named<Cindral::Hub::Mission>("Mission_Sethnar_01");
    }

    std::shared_ptr<TaskExploLaunchBattle> Launch(std::shared_ptr<RoomData> room, RoomTemplateData::TEMPLATE layout,
                                                  EndSeen* seen)
    {
        TaskExploLaunchBattle::CustomEnd end;
        if (seen) end = [seen] { return RecordEnd(seen); };
        return std::make_shared<TaskExploLaunchBattle>(mission, std::move(room), layout, START_POSITION::START_POSITION_1,
                                                       std::move(end));
    }

    Engine::GameObject* RoomObject() const
    {
        Engine::Scene* battle = app->Scenes().GetSceneByName("Sethnar_Fight_01");
        return battle && battle->RootCount() ? battle->GetRootGameObjects().front() : nullptr;
    }

    std::shared_ptr<RoomData> roomData;
    std::shared_ptr<Cindral::Hub::Mission> mission;
};

// What is tested: a battle is launched in the saved room with the saved layout.
// Actions: launch the battle in the room data's room with its second template and a custom end.
// Expected: the room's scene is loaded beside the mission's, its second layout is the room's
// template and the first is gone, the room is the battle's, and the custom end ran after all that.
TEST_F(LaunchBattleTest, TheRoomSceneIsLoadedWithItsTemplateAndTheCustomEndRuns)
{
    ASSERT_NE(roomData, nullptr);
    EndSeen seen;

    ASSERT_TRUE(Run(Launch(roomData, RoomTemplateData::TEMPLATE::TEMPLATE_2, &seen)));
    Tick();

    ASSERT_NE(RoomObject(), nullptr);
    EXPECT_TRUE(app->Scenes().IsLoaded("Mission")) << "loaded beside the others";
    Room* room = RoomObject()->GetComponent<Room>();
    EXPECT_EQ(BattleManager::room, room);
    ASSERT_NE(room->roomTemplate, nullptr);
    EXPECT_EQ(room->roomTemplate->GetGameObject()->Name(), "Layout_2");
    EXPECT_EQ(RoomObject()->FindChild("Layout_1"), nullptr);
    EXPECT_NE(RoomObject()->FindChild("Layout_2/Pillars"), nullptr);
    EXPECT_TRUE(seen.ran);
    EXPECT_EQ(seen.room, room);
    EXPECT_EQ(seen.roomTemplate, 1);
    EXPECT_EQ(StandInCalls::Notes(), std::vector<std::string>{"TaskExploLaunchBattle Sethnar_Fight_01 1"});
}

// Without a custom end the launch goes on into a new battle.
TEST_F(LaunchBattleTest, WithoutACustomEndANewBattleStarts)
{
    ASSERT_TRUE(Run(Launch(roomData, RoomTemplateData::TEMPLATE::TEMPLATE_1, nullptr)));

    ASSERT_NE(RoomObject(), nullptr);
    EXPECT_EQ(BattleManager::room, RoomObject()->GetComponent<Room>());
    EXPECT_EQ(StandInCalls::Notes(), (std::vector<std::string>{"TaskExploLaunchBattle Sethnar_Fight_01 0",
                                                               "TaskExploLaunchBattle new battle"}));
}

// A room whose scene is missing is an error naming the scene: no battle room, no custom end.
// A template the room has no layout for is an error naming the room and the template: the room
// plays its first layout, so the battle still has its objectives.
TEST_F(LaunchBattleTest, AMissingSceneOrLayoutIsAnError)
{
    EndSeen missingScene;
    ASSERT_TRUE(Run(Launch(gameContent.Named<RoomData>("Sethnar_Fight_02"), RoomTemplateData::TEMPLATE::TEMPLATE_1,
                           &missingScene)));
    EXPECT_EQ(log.Count(LogType::Error, {"TaskExploLaunchBattle", "Sethnar_Fight_02"}), 1);
    EXPECT_EQ(BattleManager::room, nullptr);
    EXPECT_FALSE(missingScene.ran);

    EndSeen missingLayout;
    ASSERT_TRUE(Run(Launch(roomData, RoomTemplateData::TEMPLATE::TEMPLATE_3, &missingLayout)));
    Tick();
    ASSERT_NE(RoomObject(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, {"Room", "Sethnar_Fight_01", "template 2"}), 1);
    Room* room = RoomObject()->GetComponent<Room>();
    ASSERT_NE(room->roomTemplate, nullptr);
    EXPECT_EQ(room->roomTemplate->GetGameObject()->Name(), "Layout_1");
    EXPECT_NE(RoomObject()->FindChild("Layout_1/Crates"), nullptr);
    EXPECT_EQ(RoomObject()->FindChild("Layout_2"), nullptr);
    EXPECT_TRUE(missingLayout.ran);
    EXPECT_EQ(missingLayout.roomTemplate, 0);
}

} // namespace
} // namespace RestoreTests
