// The map reveal an event can give: which rooms of the mission's map it reveals for each reach,
// the line it adds, and whether it can still be given.

#include "tasks/exploration/MapMoveFixture.h"

#include "tasks/events/DungeonEventDialogActionRewardCartography.h"
#include "tasks/events/ITaskDialogActionTrigger.h"
#include "tasks/exploration/RoomTileData.h"
#include "timelines/StepUIDungeonEventDialogAddRewardCartography.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Cindral::Dungeon::Exploration::DungeonEventDialogAction;
using Cindral::Dungeon::Exploration::DungeonEventDialogActionRewardCartography;
using REVEAL = DungeonEventDialogAction::ROOMTILE_REVEAL;

// Four rooms in a chain, first - second - third - fourth, none revealed; the squad stands in the
// second.
class EventCartographyRewardTest : public MapMoveFixture {
protected:
    EventCartographyRewardTest()
    {
        rooms = {Room(2.0f, 5.0f), Room(9.0f, 5.0f), Room(9.0f, 12.0f), Room(16.0f, 12.0f)};
        Road(rooms[0], DIRECTION::RIGHT, rooms[1], DIRECTION::LEFT);
        Road(rooms[1], DIRECTION::TOP, rooms[2], DIRECTION::BOTTOM);
        Road(rooms[2], DIRECTION::RIGHT, rooms[3], DIRECTION::LEFT);
        Doors();
        Record().room = rooms[1]->GetPosition();
        Hide();
    }
    void Hide()
    {
        for (RoomTile* room : rooms) room->GetRoomTileData()->revealEvent = false;
    }
    std::vector<bool> Revealed() const
    {
        std::vector<bool> shown;
        for (const RoomTile* room : rooms) shown.push_back(room->GetRoomTileData()->revealEvent);
        return shown;
    }

    std::vector<RoomTile*> rooms;
};

// What is tested: the reveal of each reach, from the second room of four in a chain.
// Actions: give the reward with each reach, the rooms hidden again before each.
// Expected: none: nothing revealed; all: every room; neighbours: the squad's room and the two
// joined to it, not the fourth; each adds its line with its reach.
TEST_F(EventCartographyRewardTest, EachReachRevealsItsRoomsAndAddsItsLine)
{
    const struct {
        const char* name;
        REVEAL reach;
        std::vector<bool> revealed;
    } rows[] = {
        {"none", REVEAL::NONE, {false, false, false, false}},
        {"all", REVEAL::ALL, {true, true, true, true}},
        {"neighbours", REVEAL::NEIGHBORS, {true, true, true, false}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Hide();
        DungeonEventDialogActionRewardCartography reveal;
        reveal.roomTileReveal = row.reach;
        EXPECT_TRUE(reveal.CanReward());
        auto task = reveal.GetTaskTrigger();
        ASSERT_NE(task, nullptr);
        ASSERT_TRUE(RunKept(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask>(std::move(task))));
        EXPECT_EQ(Revealed(), row.revealed);
        const auto lines = Kept<Cindral::Dungeon::Timelines::StepUIDungeonEventDialogAddRewardCartography>();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].first->GetReveal(), row.reach);
    }
    // Every room revealed: nothing left to give.
    for (RoomTile* room : rooms) room->GetRoomTileData()->revealEvent = true;
    DungeonEventDialogActionRewardCartography reveal;
    EXPECT_FALSE(reveal.CanReward());
    rooms[3]->GetRoomTileData()->revealEvent = false;
    EXPECT_TRUE(reveal.CanReward()) << "one room still hidden";
}

// What is tested: a reveal given with no map (a developer start). Expected: one warning naming
// the missing map, nothing revealed, no line, and the run goes on.
TEST_F(EventCartographyRewardTest, WithoutAMapNothingIsRevealedAndOneWarningIsLogged)
{
    auto kept = std::move(DungeonManager::map);
    DungeonEventDialogActionRewardCartography reveal;
    reveal.roomTileReveal = REVEAL::ALL;
    EXPECT_FALSE(reveal.CanReward());
    auto task = reveal.GetTaskTrigger();
    ASSERT_NE(task, nullptr);
    EXPECT_TRUE(RunKept(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask>(std::move(task))));
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"TaskEventActionRewardCartography", "map"}), 1) << log.Text();
    EXPECT_TRUE(Kept<Cindral::Dungeon::Timelines::StepUIDungeonEventDialogAddRewardCartography>().empty());
    EXPECT_EQ(Revealed(), (std::vector<bool>{false, false, false, false}));
    DungeonManager::map = std::move(kept);
}

} // namespace
