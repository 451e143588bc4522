#include "tasks/RestoreFixture.h"

#include "blackbox/BlackboxManager.h"
#include "hub/Mission.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/exploration/TaskExploIdle.h"
#include "tasks/exploration/TaskExploLaunchBattle.h"
#include "support/TimelineRecorder.h"
#include "blackbox/BlackboxText.h"
#include "blackbox/IStep.h"

#include "timelines/StepUIPostFXMatrix.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The exploration at rest: its idle is the running main task.
bool Resting()
{
    return std::dynamic_pointer_cast<Cindral::Dungeon::Exploration::Tasks::TaskExploIdle>(
               Cindral::Dungeon::Blackbox::BlackboxManager::GetCurrentTask()) != nullptr;
}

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
        BattleManager::battleData = nullptr;
        std::ofstream(content.Path() / "scenes" / "Sethnar_Fight_01.json") << R"({ "objects": [
  { "name": "Room", "components": [ { "type": "Room", "fields": {
      "roomData": "6d85d734-d18c-4b1b-a639-ab4d38c20cf1", "cells": [[2, 3], [3, 3], [3, 4]],
      "cameraFloorPositionBounds": "CameraBounds" } } ],
    "children": [
      { "name": "CameraBounds", "components": [ { "type": "RoomCameraBounds", "fields": { "pt1": "pt1", "pt2": "pt2" } } ],
        "children": [ { "name": "pt1", "transform": { "position": [0, 0, 0] } },
                      { "name": "pt2", "transform": { "position": [30, 0, 30] } } ] },
      { "name": "Layout_1", "components": [ { "type": "RoomTemplate", "fields": { "template": 0,
          "objectives": [ { "$type": "ObjectiveKillAllEnemies", "guid": "5a0f3c1e-2b7d-4e8a-9c61-0d4f2e7b8a13" } ] } } ],
        "children": [ { "name": "Crates" } ] },
      { "name": "Layout_2", "components": [ { "type": "RoomTemplate", "fields": { "template": 1,
          "objectives": [ { "$type": "ObjectiveKillAllEnemies", "guid": "b3e9d2a4-6c1f-4f0b-8e25-7a9c4d1e6f02" } ] } } ],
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

    ~LaunchBattleTest() override { BattleManager::battleData = nullptr; }

    // A battle was launched: its record is open and the battle under way.
    static bool BattleLaunched()
    {
        return BattleManager::battleData && BattleManager::battleData->state == BattleManager::STATE::IN_PROGRESS;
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

    ASSERT_TRUE(Run(Launch(roomData, RoomTemplateData::TEMPLATE::TEMPLATE_2, &seen), 300));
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
    EXPECT_FALSE(BattleLaunched()) << "the custom end replaces the battle";
    EXPECT_FALSE(Resting()) << "nor does the exploration go back to rest";
}

// Without a custom end the launch goes on into a new battle.
TEST_F(LaunchBattleTest, WithoutACustomEndANewBattleStarts)
{
    // The new battle is a clean task: it stops the launch, whose end is never reached.
    Run(Launch(roomData, RoomTemplateData::TEMPLATE::TEMPLATE_1, nullptr), 300);

    ASSERT_NE(RoomObject(), nullptr) << log.Text();
    EXPECT_EQ(BattleManager::room, RoomObject()->GetComponent<Room>());
    Tick();
    EXPECT_TRUE(BattleLaunched());
    EXPECT_EQ(BattleManager::battleData->roomData, roomData) << "the record is the room's";
    EXPECT_EQ(app->Scenes().GetActiveScene(), app->Scenes().GetSceneByName("Sethnar_Fight_01"));
}

// A room whose scene is missing is an error naming the scene: no battle room, no custom end.
// A template the room has no layout for is an error naming the room and the template: the room
// plays its first layout, so the battle still has its objectives.
TEST_F(LaunchBattleTest, AMissingSceneOrLayoutIsAnError)
{
    EndSeen missingScene;
    auto absent = std::make_shared<RoomData>(*roomData);
    absent->name = "Sethnar_Fight_Absent";
    ASSERT_TRUE(Run(Launch(absent, RoomTemplateData::TEMPLATE::TEMPLATE_1, &missingScene), 300));
    EXPECT_EQ(log.Count(LogType::Error, {"TaskExploLaunchBattle", "Sethnar_Fight_Absent"}), 1);
    EXPECT_EQ(BattleManager::room, nullptr);
    EXPECT_FALSE(missingScene.ran);

    EndSeen missingLayout;
    ASSERT_TRUE(Run(Launch(roomData, RoomTemplateData::TEMPLATE::TEMPLATE_3, &missingLayout), 300));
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

// What is tested: what the player sees of the launch, in order, for a mission and for one of
// the second content pack.
// Actions: launch an ordinary battle from each kind of mission, recording the timeline.
// Expected: the interface hidden, the battle-start transition with the enemy overlay (not for
// the pack), the loading screen, then the exploration hidden; the pack's room keeps only the
// spawn areas of its start position.
TEST_F(LaunchBattleTest, TheLaunchHidesTheExplorationBehindTheTransitionAndTheLoadingScreen)
{
    for (const bool pack : {false, true}) {
        SCOPED_TRACE(pack ? "second pack" : "mission");
        mission->isDlcSchismar = pack;
        StandInCalls::Clear();
        BattleManager::battleData = nullptr;
        std::vector<std::string> steps;
        std::vector<std::shared_ptr<Cindral::Dungeon::Timelines::StepUIPostFXMatrix>> transitions;
        TimelineRecorder recorder([&](const TimelineRecorder::Step& step, TimelineRecorder::LAYER) {
            steps.push_back(Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(*step)));
            if (auto matrix = std::dynamic_pointer_cast<Cindral::Dungeon::Timelines::StepUIPostFXMatrix>(step)) {
                transitions.push_back(matrix);
            }
        });
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(
            StandInNotes::RunToEnd(Launch(roomData, RoomTemplateData::TEMPLATE::TEMPLATE_1, nullptr), done));
        for (int frame = 0; frame < 300 && !BattleLaunched(); ++frame) recorder.Tick(*app);
        const auto at = [&](const char* name) { return std::find(steps.begin(), steps.end(), name) - steps.begin(); };
        const auto none = static_cast<std::ptrdiff_t>(steps.size());
        EXPECT_LT(at("StepUIContainerExploHide"), at("StepUILoadingShow"));
        if (pack) {
            EXPECT_EQ(at("StepUIPostFXMatrix"), none);
        } else {
            EXPECT_LT(at("StepUIPostFXMatrix"), at("StepUILoadingShow"));
            ASSERT_EQ(transitions.size(), 1u);
            const auto& transition = *transitions[0];
            // Forward, not instant, the overlay shown.
            EXPECT_FLOAT_EQ(transition.GetDuration(), 2.0f);
            EXPECT_FALSE(transition.GetReverse());
            EXPECT_FALSE(transition.GetInstant());
            EXPECT_TRUE(transition.GetShowVexil());
        }
        EXPECT_LT(at("StepUILoadingShow"), at("StepExplorationHide"));
        ASSERT_NE(RoomObject(), nullptr);
        EXPECT_EQ(BattleManager::room, RoomObject()->GetComponent<Room>());
        app->Scenes().UnloadSceneAsync("Sethnar_Fight_01");
        for (int frame = 0; frame < 5; ++frame) Tick();
    }
}

// What is tested: a battle room that cannot be played in is refused and the exploration resumes.
// Actions: launch into a missing scene, a name leaving the content folder, a scene whose room is
// not on a root object, and a room lacking its objectives.
// Expected: one error naming the scene and what is wrong; no battle room, no custom end, no
// battle; the room scene not left loaded; the exploration shown again and the rest resumed.
TEST_F(LaunchBattleTest, ARoomThatCannotBePlayedInIsRefusedAndTheExplorationResumes)
{
    const std::string roomFields = R"("roomData": "6d85d734-d18c-4b1b-a639-ab4d38c20cf1", "cells": [[2, 3]])";
    const struct {
        const char* name;
        const char* sceneName;
        std::string scene;  // written as the scene's file; empty: none written
        std::vector<std::string> named;
    } rows[] = {
        {"missing scene", "Sethnar_Fight_Absent", "", {"Sethnar_Fight_Absent", "could not be loaded"}},
        {"leaves the folder", "../Sethnar_Fight_01", "", {"../Sethnar_Fight_01", "could not be loaded"}},
        {"room below the root", "Sethnar_Fight_01",
         R"({ "objects": [ { "name": "Holder", "children": [ { "name": "Room", "components": [ { "type": "Room", "fields": { )" +
             roomFields + R"( } } ] } ] } ] })",
         {"Sethnar_Fight_01", "Room"}},
        {"no objectives", "Sethnar_Fight_01",
         R"({ "objects": [ { "name": "Room", "components": [ { "type": "Room", "fields": { )" + roomFields +
             R"(, "cameraFloorPositionBounds": "Bounds" } } ], "children": [
               { "name": "Bounds", "components": [ { "type": "RoomCameraBounds", "fields": { "pt1": "a", "pt2": "b" } } ],
                 "children": [ { "name": "a" }, { "name": "b", "transform": { "position": [10, 0, 10] } } ] },
               { "name": "Layout_1", "components": [ { "type": "RoomTemplate", "fields": { "template": 0 } } ] } ] } ] })",
         {"Sethnar_Fight_01", "objectives"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StandInCalls::Clear();
        if (!row.scene.empty()) std::ofstream(content.Path() / "scenes" / "Sethnar_Fight_01.json") << row.scene;
        auto data = std::make_shared<RoomData>(*roomData);
        data->name = row.sceneName;
        EndSeen seen;
        const int before = log.Count(LogType::Error, {"TaskExploLaunchBattle"});
        std::vector<std::string> named = row.named;
        named.insert(named.begin(), "TaskExploLaunchBattle");
        const int namedBefore = log.Count(LogType::Error, named);
        ASSERT_TRUE(Run(Launch(data, RoomTemplateData::TEMPLATE::TEMPLATE_1, &seen), 300));
        for (int frame = 0; frame < 5; ++frame) Tick();
        EXPECT_EQ(log.Count(LogType::Error, {"TaskExploLaunchBattle"}) - before, 1);
        EXPECT_EQ(log.Count(LogType::Error, named) - namedBefore, 1);
        EXPECT_EQ(BattleManager::room, nullptr);
        EXPECT_FALSE(seen.ran);
        EXPECT_FALSE(app->Scenes().IsLoaded("Sethnar_Fight_01")) << "what loaded is unloaded";
        EXPECT_FALSE(BattleLaunched());
        EXPECT_TRUE(Resting()) << "the exploration goes back to rest";
    }
}

} // namespace
} // namespace RestoreTests
