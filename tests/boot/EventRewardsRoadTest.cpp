// An event's choices as the player takes them on the first mission launched from the ship: the
// whispering niche reached room by room, its "Take" clicked, the currency line beside the event
// panel and the side's data risen by as much; then a restless guard's room reached, its
// "engage" clicked, the panel gone, the control bar back and the battle at its deployment. The
// shipped boot, menu, hub, mission and battle scenes on a copy of the shipped content.

#include "MissionRoadFixture.h"

#include "ui/mission/UIExploEventPreview.h"
#include "ui/mission/UIExploEventsPreview.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Cindral::Boot::MenuTests {
namespace {

using Dungeon::Blackbox::BlackboxManager;
using Dungeon::Exploration::RoomTile;

class EventRewardsRoadTest : public MissionRoadFixture {
protected:
    // The room whose events include one of that name, or null.
    static RoomTile* RoomHolding(const std::string& name)
    {
        for (RoomTile* room : DungeonManager::map->GetRoomTiles()) {
            const auto data = room->GetRoomTileData();
            if (!data) continue;
            for (auto* node : data->nodeEvents) {
                const auto event = node ? node->GetDungeonEvent() : nullptr;
                if (event && event->name == name && !node->GetIsEnded()) return room;
            }
        }
        return nullptr;
    }
    // A fight event of the room is still to be fought.
    static bool HoldsALiveFight(const RoomTile& room)
    {
        const auto data = room.GetRoomTileData();
        if (!data) return false;
        return std::any_of(data->nodeEvents.begin(), data->nodeEvents.end(), [](const Dungeon::Entities::INodeDungeonEvent* node) {
            const auto event = node ? node->GetDungeonEvent() : nullptr;
            return event && event->type == Dungeon::Exploration::DungeonEvent::TYPE::FIGHT && !node->GetIsEnded();
        });
    }
    // Room by room to `goal` over the shortest way that crosses no other fight room, as a player
    // walks; true once the squad stands in it at rest or with a dialog open.
    bool WalkTo(RoomTile* goal)
    {
        const glm::vec2 there = goal->GetPosition();
        return Cross([&] { return DungeonManager::GetCindral()->GetNodePlayerData()->room == there; },
                     [&] { return NextRoomOnTheWay([&](const RoomTile& room) { return &room == goal; },
                                                   [](const RoomTile& room) { return !HoldsALiveFight(room); }); },
                     false);
    }
    // The room's event opened as a player does: its dialog when it opened on arrival, else a
    // click on its preview at the screen's edge.
    bool OpenTheRoomsEvent()
    {
        if (TickUntil([] { return Dungeon::UI::UIExploEvent::isDisplayed || Resting(); }, 600) < 0) return false;
        if (Dungeon::UI::UIExploEvent::isDisplayed) return true;
        Dungeon::UI::UIExploEventPreview* shown = nullptr;
        TickUntil([&] {
            auto* previews = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIExploEventsPreview>();
            for (std::size_t i = 0; previews && i < previews->GetGameObject()->ChildCount() && !shown; ++i) {
                auto* tile = previews->GetGameObject()->GetChild(i)->GetComponent<Dungeon::UI::UIExploEventPreview>();
                if (tile && tile->IsShown() && tile->IsInteractable()) shown = tile;
            }
            return shown != nullptr;
        }, 300);
        if (!shown) {
            Photograph("event-rewards-failure-headless.png");
            return false;
        }
        TickSeconds(0.5f);
        ClickOn(shown->GetGameObject());
        return TickUntil([] { return Dungeon::UI::UIExploEvent::isDisplayed; }, 300) >= 0;
    }
};

// What is tested: the niche's "Take", by clicks from the ship. Expected: a currency line of N
// beside the panel and the side's data up by N; the leave closes the event.
TEST_F(EventRewardsRoadTest, TheNichesTakePaysItsCurrencyLine)
{
    ReadTheContentWithItsTrees();
    ArriveOnTheShip();
    ASSERT_TRUE(LaunchAndRest()) << log.Text();

    RoomTile* niche = RoomHolding("DungeonEvent_NicheOffering");
    ASSERT_NE(niche, nullptr) << "the first mission places the niche" << RoomsSeen();
    ASSERT_TRUE(WalkTo(niche));
    ASSERT_TRUE(OpenTheRoomsEvent()) << "the niche's dialog never opened";
    TickSeconds(1.0f);
    ASSERT_EQ(DungeonManager::dungeonEvent->GetDungeonEvent()->name, "DungeonEvent_NicheOffering");
    const int before = DungeonManager::GetCindral()->GetNodePlayerData()->resourceData;
    GameObject* take = Choice("Events/NicheOffering_Take");
    ASSERT_NE(take, nullptr);
    ClickOn(take);
    ASSERT_GE(TickUntil([] { return !RewardLines().empty(); }, 600), 0) << "no reward line came";
    TickSeconds(2.0f);
    ExpectTheCurrencyLineAlone(before);
    if (HasFatalFailure()) return;
    Photograph("exploration-event-rewards-headless.png");
    GameObject* leave = Choice("Events/NicheOffering_Leave");
    ASSERT_NE(leave, nullptr) << "the bare page offers the way out";
    ClickOn(leave);
    ASSERT_GE(TickUntil([] { return Resting() && !Dungeon::UI::UIExploEvent::isDisplayed; }, 900), 0) << "the niche never let go";
    EXPECT_EQ(RoomHolding("DungeonEvent_NicheOffering"), nullptr) << "the event is over";
}

// What is tested: a fight event's choice, by clicks from the ship. Expected: the guard's
// "engage" hides the panel and loads its battle to the deployment, its victory actions kept.
TEST_F(EventRewardsRoadTest, TheGuardsEngageStartsItsBattle)
{
    ReadTheContentWithItsTrees();
    ArriveOnTheShip();
    ASSERT_TRUE(LaunchAndRest()) << log.Text();

    RoomTile* guard = RoomHolding("DungeonEvent_Fight");
    ASSERT_NE(guard, nullptr) << "the first mission places a restless guard" << RoomsSeen();
    // The walk ends at the guard's door: its dialog opens on arrival.
    ASSERT_TRUE(WalkTo(guard));
    ASSERT_GE(TickUntil([] { return Dungeon::UI::UIExploEvent::isDisplayed; }, 600), 0) << "the guard's dialog never opened";
    TickSeconds(1.0f);
    GameObject* engage = Choice("Events/Fight_Engage");
    ASSERT_NE(engage, nullptr);
    ClickOn(engage);
    ASSERT_GE(TickUntil([] { return !Dungeon::UI::UIExploEvent::isDisplayed; }, 600), 0) << "the panel stayed";
    ASSERT_GE(TickUntil([&] {
        ReadWhatIsShown();
        return Deployment() != nullptr && !LoadingShown();
    }, 1800), 0) << "the battle never reached its deployment; " << BlackboxManager::LogTasks();
    EXPECT_TRUE(Loaded("Exploration"));
    EXPECT_TRUE(Dungeon::Battle::BattleManager::InBattle());
    EXPECT_NE(DungeonManager::dungeonEventActionVictory, nullptr) << "the guard's victory actions wait for the way back";
}

} // namespace
} // namespace Cindral::Boot::MenuTests
