// The battle an event's fight picks (the squad's room when it has its own, else one drawn from
// the library, encounters not met first), launched and recorded or, when none is found, the
// event ended, and the end of an event of the second pack's chain.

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
#include "tasks/events/DungeonEventDialogActionFight.h"
#include "entities/INodeDungeonEvent.h"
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
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomTileData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cindral::Dungeon::Battle::BattleManager;
using Cindral::Dungeon::Exploration::DungeonEventDialogAction;
using Cindral::Dungeon::Exploration::DungeonEventDialogActionFight;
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
    // A room of that type at the grid origin, on the first layout of the room data of its own
    // (none by default).
    RoomTile* RoomAt(Room::TYPE type, std::shared_ptr<RoomData> own = nullptr)
    {
        RoomTile* room = map->SetupRoom(0.0f, 0.0f, content.Named<Cindral::Dungeon::Exploration::RoomShape>("RoomShape_Single"));
        EXPECT_NE(room, nullptr);
        if (room) map->GenerateRoom(room, std::move(own), RoomTemplateData::TEMPLATE::TEMPLATE_1, type);
        return room;
    }

    const Brasswick::Libraries::DungeonLibrary* library = nullptr;
};

// What is tested: a drawn room. Expected: never a room already met while one is not; once all
// are met, any of them; each pick is marked met and is to be recorded.
TEST_F(EventFightActionTest, ADrawnRoomIsAnEncounterNotYetMetWhileOneIsLeft)
{
    ASSERT_NE(library, nullptr);
    RoomTile* room = RoomAt(Room::TYPE::FIGHT);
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

// The squad's tile for an event's fight.
enum class Tile {
    OWN_ROOM,  // with the room data of its own "Sethnar_Fight_01", first layout
    DRAWN,     // a fight tile with none: the library's room for the countdown is drawn
    NOTHING,   // a tutorial tile, for which the library has no battle
};
struct FightRow {
    const char* name;
    Tile tile;
    bool imposed;  // the fight imposes the second layout
    bool battle;   // a battle is launched
    bool recorded;  // it goes into the campaign's battle record
    RoomTemplateData::TEMPLATE layout;  // the layout it is played on
};

class EventFightChoiceTest : public EventFightActionTest, public ::testing::WithParamInterface<FightRow> {
protected:
    ~EventFightChoiceTest() override
    {
        BattleManager::battleData = nullptr;
        BattleManager::room = nullptr;
    }
    // A battle has been launched: its record is open.
    static bool BattleLaunched()
    {
        return BattleManager::battleData && BattleManager::battleData->state == BattleManager::STATE::IN_PROGRESS;
    }
};

// What is tested: the shipped fight event's choice with a currency reward after it, on each kind
// of tile. Actions: the fight (its layout imposed or not) and the reward through the action
// runner, until a battle is launched or the runner ends.
// Expected: the panel hidden and the controls shown in every case. With a battle: the tile's own
// room and layout, or the drawn room, on the imposed layout when there is one; the encounter met;
// only a drawn room on its drawn layout recorded in the campaign; the launch's clean restart
// drops the runner, so the reward never pays and the event stays open. With none: nothing
// recorded or met, the event ended, and the reward, sorted after the fight, still pays its line.
TEST_P(EventFightChoiceTest, TheBattleIsPickedRecordedAndLaunchedOrTheEventEnds)
{
    const FightRow& row = GetParam();
    ASSERT_NE(library, nullptr);
    const auto sethnar = content.Named<RoomData>("Sethnar_Fight_01");
    ASSERT_NE(sethnar, nullptr);
    const auto none = library->GetAvailable(mission->tileset, Room::TYPE::TUTO, 0);
    ASSERT_TRUE(!none || none->empty()) << "the library offers no tutorial battle for the tileset";
    const auto early = library->GetAvailable(mission->tileset, Room::TYPE::FIGHT, 0);
    ASSERT_TRUE(early && early->size() == 1u && early->front() == sethnar) << "the campaign's first fight room is the only one drawn";
    // A mission still short of its objective: the event's end goes back to rest.
    auto pending = std::make_shared<Cindral::Hub::Mission>(*mission);
    pending->primaryObjective = nullptr;
    DungeonManager::mission = pending;
    RoomTile* room = RoomAt(row.tile == Tile::NOTHING ? Room::TYPE::TUTO : Room::TYPE::FIGHT, row.tile == Tile::OWN_ROOM ? sethnar : nullptr);
    ASSERT_NE(room, nullptr);
    Record().room = room->GetPosition();
    Record().roomEncounters.clear();
    auto event = Event("DungeonEvent_Fight");
    auto* node = EventNode("Fight", event, room->GetPosition());
    node->SetIsStarted(true);
    DungeonManager::dungeonEvent = node;
    const auto shipped = std::dynamic_pointer_cast<DungeonEventDialogActionFight>(event->startDialog->choices.at(0)->actions.at(0));
    ASSERT_NE(shipped, nullptr);
    auto fight = std::make_shared<DungeonEventDialogActionFight>(*shipped);
    fight->overrideTemplate = row.imposed;
    fight->template_ = RoomTemplateData::TEMPLATE::TEMPLATE_2;
    auto reward = std::make_shared<Cindral::Dungeon::Exploration::DungeonEventDialogActionRewardData>();
    reward->overrideData = true;
    reward->overridedData = 10;
    auto& battle = *Cindral::Saves::SaveManager::Get()->dataStarhold->battle;
    // The end-of-fight tutorial has been read in this campaign.
    auto& story = *Cindral::Saves::SaveManager::Get()->dataStarhold->story;
    if (story.tutoExploEndEventFight) story.tutoExploEndEventFight->isEnded = true;
    const auto recordedBefore = battle.battlesDone;
    const int dataBefore = Record().resourceData;
    BattleManager::battleData = nullptr;

    auto runner = std::make_shared<Cindral::Dungeon::Exploration::Tasks::TaskINodeDungeonEventActionTrigger>(
        node, Cindral::Dungeon::Exploration::Tasks::TaskINodeDungeonEventActionTrigger::Actions{reward, fight}, false, false);
    const bool ended = RunKept(runner, 3000, [] { return BattleLaunched(); });

    const int controls = IndexOf<Cindral::Dungeon::Timelines::StepUIExploControlShow>();
    const int hidden = IndexOf<Cindral::Dungeon::Timelines::StepUIDungeonEventHide>();
    const int line = IndexOf<Cindral::Dungeon::Timelines::StepUIDungeonEventDialogAddRewardNoctrine>();
    EXPECT_GE(controls, 0);
    EXPECT_GT(hidden, controls);
    if (row.recorded) {
        ASSERT_EQ(battle.battlesDone.size(), recordedBefore.size() + 1) << "the drawn battle is recorded";
        EXPECT_EQ(battle.battlesDone.back().first, sethnar);
        EXPECT_EQ(battle.battlesDone.back().second, std::vector<RoomTemplateData::TEMPLATE>{row.layout});
    } else {
        EXPECT_EQ(battle.battlesDone, recordedBefore) << "nothing recorded";
    }
    if (!row.battle) {
        ASSERT_TRUE(ended) << "the runner goes on to the reward";
        EXPECT_FALSE(BattleLaunched());
        EXPECT_TRUE(Record().roomEncounters.empty());
        EXPECT_TRUE(node->GetIsEnded());
        ASSERT_GT(line, hidden) << "the reward runs after the fight";
        EXPECT_EQ(Kept<Cindral::Dungeon::Timelines::StepUIDungeonEventDialogAddRewardNoctrine>().at(0).first->GetValue(), 10);
        EXPECT_EQ(Record().resourceData, dataBefore + 10);
        return;
    }
    ASSERT_TRUE(BattleLaunched()) << log.Text();
    EXPECT_FALSE(ended) << "the battle's clean restart drops the runner";
    EXPECT_EQ(BattleManager::battleData->roomData, sethnar);
    ASSERT_NE(BattleManager::room, nullptr);
    ASSERT_NE(BattleManager::room->roomTemplate, nullptr);
    EXPECT_EQ(BattleManager::room->roomTemplate->data.roomTemplate, row.layout);
    EXPECT_TRUE(Record().HasEncounterRoom(sethnar.get())) << "the encounter is met";
    EXPECT_EQ(line, -1) << "the reward after the fight never runs";
    EXPECT_EQ(Record().resourceData, dataBefore);
    EXPECT_FALSE(node->GetIsEnded()) << "the event waits for the battle's end";
}

const FightRow kFightRows[] = {
    {"OwnRoom", Tile::OWN_ROOM, false, true, false, RoomTemplateData::TEMPLATE::TEMPLATE_1},
    {"OwnRoomLayoutImposed", Tile::OWN_ROOM, true, true, false, RoomTemplateData::TEMPLATE::TEMPLATE_2},
    {"DrawnRoom", Tile::DRAWN, false, true, true, RoomTemplateData::TEMPLATE::TEMPLATE_1},
    {"DrawnRoomLayoutImposed", Tile::DRAWN, true, true, false, RoomTemplateData::TEMPLATE::TEMPLATE_2},
    {"NothingToDraw", Tile::NOTHING, false, false, false, RoomTemplateData::TEMPLATE::TEMPLATE_1},
};
INSTANTIATE_TEST_SUITE_P(Tiles, EventFightChoiceTest, ::testing::ValuesIn(kFightRows),
                         [](const ::testing::TestParamInfo<FightRow>& info) { return std::string(info.param.name); });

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
    // The scene's node stays the scene's: the chain only points at it.
    DungeonManager::GetCindral()->GetNodePlayerData()->dlcSchismarEvents = {
        std::shared_ptr<Cindral::Dungeon::Entities::INodeDungeonEvent>(std::shared_ptr<void>(), node)};
    auto task = finish.GetTaskTrigger();
    ASSERT_NE(task, nullptr);
    task->SetINodeDungeonEvent(node);
    const double start = Brasswick::Engine::Time::TimeSinceStartup();
    ASSERT_TRUE(RunKept(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask>(std::move(task))));
    EXPECT_TRUE(node->GetIsEnded());
    // The chain's only event has ended: its next step finds none and goes for the chain's
    // battle once, which this fixture's room-less mission cannot hold.
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"TaskDlcSchismarStartBattle", "no battle starts"}), 1) << log.Text();
    EXPECT_GE(Brasswick::Engine::Time::TimeSinceStartup() - start, 0.7 - 1e-3);
}

} // namespace
