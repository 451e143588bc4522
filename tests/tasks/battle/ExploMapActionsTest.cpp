// The actions on the exploration map: the squad's markers, the revealed rooms and the room the
// player's side stands in.

#include "tasks/exploration/RoomTileMapFixture.h"

#include "support/LaneReader.h"
#include "support/OneActionTask.h"

#include "blackbox/BlackboxManager.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "tasks/battle/ActionMapPointerAdd.h"
#include "tasks/battle/ActionMapPointerRemove.h"
#include "tasks/battle/ActionNodeDungeonPointerSetPosition.h"
#include "tasks/battle/ActionNodePlayerCartography.h"
#include "tasks/battle/ActionNodePlayerGoToRoom.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/NodeDungeonPointer.h"
#include "tasks/exploration/NodeDungeonPointerData.h"
#include "tasks/exploration/RoomTileData.h"
#include "timelines/StepNodeDungeonPointerSetPosition.h"
#include "timelines/StepRoomTileShow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Cindral::Dungeon;
using Exploration::DungeonManager;
using Exploration::NodeDungeonPointer;
using Exploration::RoomTile;
using Texts = std::vector<std::string>;
namespace A = Battle::Actions;

class ExploMapActionsTest : public Exploration::Testing::RoomTileMapFixture {
protected:
    void SetUp() override
    {
        RoomTileMapFixture::SetUp();
        if (HasFatalFailure()) return;
        // Awake makes the timeline; disabled, the manager never starts a mission.
        scene->CreateGameObject("Blackbox")->AddComponent<Blackbox::BlackboxManager>()->SetEnabled(false);
        ASSERT_NE(Blackbox::BlackboxManager::GetTimeline(), nullptr);
        side = scene->CreateGameObject("Cindral")->AddComponent<Entities::NodePlayer>();
        side->GetNodePlayerData()->player = content.Named<Entities::Player>("Player_Cindral");
        DungeonManager::players.push_back(side);
        lanes.Describe<Timelines::StepRoomTileShow>([this](const Timelines::StepRoomTileShow& step) {
            return std::string(step.GetTile() == start ? "start" : step.GetTile() ? "other" : "none");
        });
    }
    void TearDown() override
    {
        DungeonManager::players.clear();
        if (DungeonManager::map) map = std::move(DungeonManager::map);
        RoomTileMapFixture::TearDown();
    }

    NodeDungeonPointer* Pointer(const char* name)
    {
        return scene->CreateGameObject(name)->AddComponent<NodeDungeonPointer>();
    }
    // Adds the action as a task does and reads the steps it queued.
    void Add(std::shared_ptr<Blackbox::Actions::Action> action)
    {
        lanes.Clear();
        OneActionTask host(nullptr);
        host.AddAction(std::move(action));
        lanes.Record();
    }

    Entities::NodePlayer* side = nullptr;
    RoomTile* start = nullptr;
    LaneReader lanes;
};

// What is tested: adding and removing the squad's markers and moving what they stand for.
// Actions: add one marker twice and a second once, remove the first, then move the second.
// Expected: an add appends without a duplicate check and queues the marker's placement; a
// remove takes the first occurrence only; a move changes the grid position alone, no step.
TEST_F(ExploMapActionsTest, MarkersJoinWithoutADuplicateCheckAndLeaveByFirstOccurrence)
{
    NodeDungeonPointer* first = Pointer("First");
    NodeDungeonPointer* second = Pointer("Second");
    Add(std::make_shared<A::ActionMapPointerAdd>(map.get(), first, glm::vec2(1.0f, 2.0f), glm::vec3(3.0f, 0.0f, 4.0f)));
    EXPECT_EQ(lanes.Texts(), Texts{"StepNodeDungeonPointerSetPosition"});
    EXPECT_EQ(first->data->position, glm::vec2(1.0f, 2.0f)) << "at once, before the step plays";
    Add(std::make_shared<A::ActionMapPointerAdd>(map.get(), second, glm::vec2(2.0f, 2.0f), glm::vec3(0.0f)));
    Add(std::make_shared<A::ActionMapPointerAdd>(map.get(), first, glm::vec2(5.0f, 5.0f), glm::vec3(0.0f)));
    EXPECT_EQ(map->GetCindralPointers(), (std::vector<NodeDungeonPointer*>{first, second, first}));
    EXPECT_EQ(first->data->position, glm::vec2(5.0f, 5.0f));

    Add(std::make_shared<A::ActionMapPointerRemove>(map.get(), first));
    EXPECT_EQ(map->GetCindralPointers(), (std::vector<NodeDungeonPointer*>{second, first}));
    EXPECT_EQ(lanes.Texts(), Texts{});

    Add(std::make_shared<A::ActionNodeDungeonPointerSetPosition>(second, glm::vec2(7.0f, 1.0f)));
    EXPECT_EQ(second->data->position, glm::vec2(7.0f, 1.0f));
    EXPECT_EQ(lanes.Texts(), Texts{});
}

// What is tested: the rooms revealed by a map reward and the room the side enters.
// Actions: reveal two of three rooms; then enter a room at the mission's start, and another
// room later.
// Expected: each listed room's event is revealed at once and the third stays hidden; the start
// room is the side's room and visited at once, and its tile is revealed only when its step
// plays; a later move queues no reveal.
TEST_F(ExploMapActionsTest, CartographyRevealsEachRoomAndTheStartRoomShowsWhenItsStepPlays)
{
    RoomTile* a = Room(0.0f, 0.0f);
    RoomTile* b = Room(4.0f, 0.0f);
    RoomTile* c = Room(8.0f, 0.0f);
    ASSERT_TRUE(a && b && c);
    Add(std::make_shared<A::ActionNodePlayerCartography>(side, std::vector<RoomTile*>{a, c}));
    EXPECT_TRUE(a->GetRoomTileData()->revealEvent);
    EXPECT_FALSE(b->GetRoomTileData()->revealEvent);
    EXPECT_TRUE(c->GetRoomTileData()->revealEvent);
    EXPECT_EQ(lanes.Texts(), Texts{});

    start = b;
    DungeonManager::map = std::move(map);
    const glm::vec2 at = b->GetPosition();
    Add(std::make_shared<A::ActionNodePlayerGoToRoom>(side, at, true));
    EXPECT_EQ(side->GetNodePlayerData()->room, at);
    EXPECT_EQ(side->GetNodePlayerData()->visitedRooms, std::vector<glm::vec2>{at});
    ASSERT_EQ(lanes.Texts(), Texts{"StepRoomTileShow start"});
    EXPECT_FALSE(b->GetRoomTileData()->revealEvent) << "shown when the step plays";
    lanes.All().front().step->Execute(0.0f);
    EXPECT_TRUE(b->GetRoomTileData()->revealEvent);

    Add(std::make_shared<A::ActionNodePlayerGoToRoom>(side, a->GetPosition(), false));
    EXPECT_EQ(side->GetNodePlayerData()->room, a->GetPosition());
    EXPECT_EQ(side->GetNodePlayerData()->visitedRooms, (std::vector<glm::vec2>{at, a->GetPosition()}));
    EXPECT_EQ(lanes.Texts(), Texts{});
}

} // namespace
