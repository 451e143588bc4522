// The battle an event's fight picks (the squad's room when it has its own, else one drawn from
// the library, encounters not met first), a fight that finds none, and the end of an event of
// the second pack's chain.

#include "tasks/exploration/MapMoveFixture.h"

#include "hub/Mission.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "platform/core/Time.h"
#include "saves/SaveDataStarholdBattle.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/DungeonEventDialog.h"
#include "tasks/events/DungeonEventDialogActionFinishEventDlcSchismar.h"
#include "tasks/events/DungeonEventDialogActionRewardData.h"
#include "tasks/events/DungeonEventDialogChoice.h"
#include "tasks/events/ITaskDialogActionTrigger.h"
#include "tasks/events/TaskEventActionLaunchFight.h"
#include "tasks/exploration/DungeonLibrary.h"
#include "tasks/exploration/TaskINodeDungeonEventActionTrigger.h"
#include "timelines/StepUIDungeonEventDialogAddRewardNoctrine.h"
#include "timelines/StepUIDungeonEventHide.h"
#include "timelines/StepUIExploControlShow.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomTileData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Cindral::Dungeon::Exploration::DungeonEventDialogAction;
using Cindral::Dungeon::Exploration::DungeonEventDialogActionFinishEventDlcSchismar;
using Cindral::Dungeon::Exploration::Room;
using Cindral::Dungeon::Exploration::RoomData;
using Cindral::Dungeon::Exploration::RoomTemplateData;
using Cindral::Dungeon::Exploration::Tasks::TaskEventActionLaunchFight;

class EventFightActionTest : public MapMoveFixture {
protected:
    EventFightActionTest()
    {
        std::string error;
        EXPECT_NE(app->Scenes().LoadScene("TestDungeonLibrary", Brasswick::Engine::LoadSceneMode::Additive, &error), nullptr) << error;
        app->Tick();
        library = Brasswick::Libraries::DungeonLibrary::Instance();
        EXPECT_NE(library, nullptr);
    }
    // A room at that grid position with no room data of its own.
    RoomTile* BareRoom(float x, float y, Room::TYPE type = Room::TYPE::FIGHT)
    {
        RoomTile* room = map->SetupRoom(x, y, content.Named<Cindral::Dungeon::Exploration::RoomShape>("RoomShape_Single"));
        EXPECT_NE(room, nullptr);
        map->GenerateRoom(room, nullptr, RoomTemplateData::TEMPLATE::TEMPLATE_1, type);
        return room;
    }

    const Brasswick::Libraries::DungeonLibrary* library = nullptr;
};

// What is tested: a fight in a room with room data of its own. Expected: that room and its
// layout (or the one imposed), not drawn, the encounter marked met.
TEST_F(EventFightActionTest, ARoomWithItsOwnDataFightsThereAndIsNotDrawn)
{
    RoomTile* room = Room(0.0f, 0.0f);
    Record().room = room->GetPosition();
    TaskEventActionLaunchFight launch;
    EXPECT_TRUE(launch.hasFight);
    EXPECT_TRUE(launch.fightOverrided) << "imposed, so the campaign does not record it";
    ASSERT_NE(launch.roomData, nullptr);
    EXPECT_EQ(launch.roomData->name, "Morkhal_Fight_01");
    EXPECT_EQ(launch.roomTemplate, RoomTemplateData::TEMPLATE::TEMPLATE_1);
    EXPECT_TRUE(Record().HasEncounterRoom(launch.roomData.get()));
    launch.OverrideTemplate(RoomTemplateData::TEMPLATE::TEMPLATE_2);
    EXPECT_EQ(launch.roomTemplate, RoomTemplateData::TEMPLATE::TEMPLATE_2);
}

// What is tested: a drawn room. Expected: never a room already met while one is not; once all
// are met, any of them; each pick is marked met and is to be recorded.
TEST_F(EventFightActionTest, ADrawnRoomIsAnEncounterNotYetMetWhileOneIsLeft)
{
    ASSERT_NE(library, nullptr);
    RoomTile* room = BareRoom(0.0f, 0.0f);
    Record().room = room->GetPosition();
    // Late in the campaign every room of the tileset is on offer.
    Cindral::Saves::SaveManager::Get()->dataStarhold->story->OverallVexilCountdown(100);
    const auto available = library->GetAvailable(mission->tileset, Room::TYPE::FIGHT, 100);
    ASSERT_TRUE(available && available->size() >= 2u)
        << "the library offers rooms for the mission's tileset: " << (available ? available->size() : 99) << " of "
        << (library->roomsData ? library->roomsData->size() : 99) << " tileset " << static_cast<int>(mission->tileset);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        Record().roomEncounters.clear();
        for (std::size_t i = 0; i + 1 < available->size(); ++i) Record().AddRoomEncounter((*available)[i]);
        TaskEventActionLaunchFight launch;
        ASSERT_TRUE(launch.hasFight);
        EXPECT_FALSE(launch.fightOverrided);
        EXPECT_EQ(launch.roomData, available->back()) << "the only one not met";
        EXPECT_TRUE(Record().HasEncounterRoom(available->back().get()));
        TaskEventActionLaunchFight again;
        ASSERT_TRUE(again.hasFight) << "all met: any of them";
        EXPECT_NE(std::find(available->begin(), available->end(), again.roomData), available->end());
    }
}

// What is tested: the fight choice of the shipped fight event, with a reward after it, in a room
// for which the library has no battle. Actions: run the choice's fight and a currency reward
// through the action runner. Expected: no battle (nothing recorded, no encounter met); the panel
// hidden and the controls shown; the event ended; the reward, sorted after the fight, still runs
// and adds its line.
TEST_F(EventFightActionTest, AFightWithNoRoomToDrawEndsTheEventAndItsRewardStillRuns)
{
    ASSERT_NE(library, nullptr);
    const auto none = library->GetAvailable(mission->tileset, Room::TYPE::TUTO, 0);
    ASSERT_TRUE(!none || none->empty()) << "the library offers no tutorial battle for the tileset";
    // A mission still short of its objective: the event's end goes back to rest.
    auto pending = std::make_shared<Cindral::Hub::Mission>(*mission);
    pending->primaryObjective = nullptr;
    DungeonManager::mission = pending;
    RoomTile* room = BareRoom(0.0f, 0.0f, Room::TYPE::TUTO);
    Record().room = room->GetPosition();
    Record().roomEncounters.clear();
    auto event = Event("DungeonEvent_Fight");
    auto* node = EventNode("Fight", event, room->GetPosition());
    node->SetIsStarted(true);
    DungeonManager::dungeonEvent = node;
    auto fight = event->startDialog->choices.at(0)->actions.at(0);
    ASSERT_EQ(fight->GetActionType(), DungeonEventDialogAction::TYPE::FIGHT);
    auto reward = std::make_shared<Cindral::Dungeon::Exploration::DungeonEventDialogActionRewardData>();
    reward->overrideData = true;
    reward->overridedData = 10;
    auto& battle = *Cindral::Saves::SaveManager::Get()->dataStarhold->battle;
    // The end-of-fight tutorial has been read in this campaign.
    auto& story = *Cindral::Saves::SaveManager::Get()->dataStarhold->story;
    if (story.tutoExploEndEventFight) story.tutoExploEndEventFight->isEnded = true;
    const std::size_t recorded = battle.battlesDone.size();

    auto runner = std::make_shared<Cindral::Dungeon::Exploration::Tasks::TaskINodeDungeonEventActionTrigger>(
        node, Cindral::Dungeon::Exploration::Tasks::TaskINodeDungeonEventActionTrigger::Actions{reward, fight}, false, false);
    ASSERT_TRUE(RunKept(runner));

    EXPECT_EQ(battle.battlesDone.size(), recorded) << "no battle";
    EXPECT_TRUE(Record().roomEncounters.empty());
    EXPECT_TRUE(node->GetIsEnded());
    const int hidden = IndexOf<Cindral::Dungeon::Timelines::StepUIDungeonEventHide>();
    const int controls = IndexOf<Cindral::Dungeon::Timelines::StepUIExploControlShow>();
    const int line = IndexOf<Cindral::Dungeon::Timelines::StepUIDungeonEventDialogAddRewardNoctrine>();
    EXPECT_GE(controls, 0);
    EXPECT_GT(hidden, controls);
    ASSERT_GT(line, hidden) << "the reward runs after the fight";
    EXPECT_EQ(Kept<Cindral::Dungeon::Timelines::StepUIDungeonEventDialogAddRewardNoctrine>().at(0).first->GetValue(), 10);
    DungeonManager::mission = mission;
}

// What is tested: the finish of a chain's event. Expected: FIGHT when it was a fight, else
// NEUTRAL, run last; run, the event is ended, and 0.7 s later the chain's next step runs once.
TEST_F(EventFightActionTest, FinishingAChainEventEndsItThenMovesTheChainOnAfterAPause)
{
    DungeonEventDialogActionFinishEventDlcSchismar finish;
    EXPECT_EQ(finish.GetActionType(), DungeonEventDialogAction::TYPE::NEUTRAL);
    finish.isFight = true;
    EXPECT_EQ(finish.GetActionType(), DungeonEventDialogAction::TYPE::FIGHT);
    EXPECT_EQ(finish.GetPriorityLevel(), std::numeric_limits<int>::max());

    RoomTile* room = Room(0.0f, 0.0f);
    auto* node = EventNode("Chain", Event("DungeonEvent_Generic"), room->GetPosition());
    DungeonManager::GetCindral()->GetNodePlayerData()->dlcSchismarEvents = {node};
    auto task = finish.GetTaskTrigger();
    ASSERT_NE(task, nullptr);
    task->SetINodeDungeonEvent(node);
    const double start = Brasswick::Engine::Time::TimeSinceStartup();
    ASSERT_TRUE(RunKept(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask>(std::move(task))));
    EXPECT_TRUE(node->GetIsEnded());
    // The chain's only event has ended: its next step looks for another once, finds none.
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"TaskDlcSchismarTriggerNextEvent", "every event of the chain has ended"}), 1) << log.Text();
    EXPECT_GE(Brasswick::Engine::Time::TimeSinceStartup() - start, 0.7 - 1e-3);
}

} // namespace
