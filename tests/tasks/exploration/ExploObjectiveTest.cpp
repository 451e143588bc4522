#include "support/FixedRandom.h"
#include "support/GameContent.h"

#include "hub/Mission.h"
#include "hub/MissionObjective.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "platform/serialization/Serializer.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/render/Bounds.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/Glyph.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"
#include "tasks/exploration/TaskExploEventObjective.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration {
namespace {

namespace Engine = Brasswick::Engine;
using Hub::ObjectiveCompleteSpecificsEvents;
using Tasks::TaskExploEventObjective;

// Every Range(i, count) over up to 16 items answers i: shuffles keep their order.
constexpr std::uint32_t KeepOrder = 720720;

class ObjectiveEvents : public TaskExploEventObjective<ObjectiveCompleteSpecificsEvents> {
public:
    using TaskExploEventObjective::TaskExploEventObjective;
};

class ExploObjectiveTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Random::SetSource(std::make_shared<FixedRandom>(KeepOrder)); }
    void TearDown() override { Engine::Random::ResetSource(); }

    static Engine::Bounds Bounds()
    {
        Engine::Bounds bounds;
        bounds.SetMinMax({0.0f, 0.0f, 0.0f}, {20.0f, 20.0f, 0.0f});
        return bounds;
    }
    // A room of the map at that distance from the start, at a grid cell of its own.
    RoomTile* Room(int distance) { return Room(map, distance); }
    RoomTile* Room(Map& on, int distance)
    {
        RoomTile* room = on.SetupRoom(static_cast<float>(rooms.size()), 0.0f, nullptr);
        room->bfsData.range = distance;
        rooms.push_back(room);
        return room;
    }
    static std::shared_ptr<DungeonEvent> Event(const char* name, std::optional<glm::vec2> range = {})
    {
        auto event = std::make_shared<DungeonEvent>();
        event->name = name;
        event->constrainPosition = range.has_value();
        if (range) event->rangePosition = *range;
        return event;
    }
    static std::string EventOf(const RoomTile* room)
    {
        const auto& event = room->GetRoomTileData()->dungeonEvent;
        return event ? event->name : "-";
    }
    std::vector<std::string> Placed() const
    {
        std::vector<std::string> names;
        for (const RoomTile* room : rooms) names.push_back(EventOf(room));
        return names;
    }

    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("Exploration");
    Map map{nullptr, Bounds(), scene};
    std::vector<RoomTile*> rooms;
};

TEST_F(ExploObjectiveTest, ARoomTakesOneEventMappedToItsObjectiveAndGlyphsOnlyForAGlyphEvent)
{
    RoomTile* room = Room(1);
    RoomTile* glyphRoom = Room(1);
    auto objective = std::make_shared<ObjectiveCompleteSpecificsEvents>();
    auto glyph = Event("Glyph");
    glyph->type = DungeonEvent::TYPE::GLYPH;
    const auto glyphs = std::make_shared<std::vector<std::shared_ptr<Glyph>>>(1, std::make_shared<Glyph>());

    EXPECT_TRUE(room->CanAddEvent(Event("Any")));
    const auto fight = Event("Fight");
    EXPECT_TRUE(room->AddEvent(fight, objective, glyphs));
    const auto& data = *room->GetRoomTileData();
    EXPECT_EQ(data.dungeonEvent, fight);
    EXPECT_TRUE(data.glyphs->empty()) << "not a glyph event";
    ASSERT_EQ(data.eventByObjectives.size(), 1u);
    EXPECT_EQ(data.eventByObjectives[0].first, fight);
    EXPECT_EQ(data.eventByObjectives[0].second, objective);

    // Taken: refused, nothing changed.
    EXPECT_FALSE(room->CanAddEvent(glyph));
    EXPECT_FALSE(room->AddEvent(glyph, nullptr, glyphs));
    EXPECT_EQ(data.dungeonEvent, fight);
    EXPECT_EQ(data.eventByObjectives.size(), 1u);

    // A glyph event keeps the given list itself, not a copy; no objective maps nothing.
    EXPECT_TRUE(glyphRoom->AddEvent(glyph, nullptr, glyphs));
    EXPECT_EQ(glyphRoom->GetRoomTileData()->glyphs, glyphs);
    EXPECT_TRUE(glyphRoom->GetRoomTileData()->eventByObjectives.empty());
}

TEST_F(ExploObjectiveTest, RoomsAreFoundByTheirDistanceFromTheStartInMapOrder)
{
    RoomTile* a = Room(2);
    Room(1);
    RoomTile* c = Room(2);
    Room(-1);  // not reached by the search
    map.farthestRoomPositionFromStart = 3;
    EXPECT_EQ(map.GetFarthestRoomPositionFromStart(), 3);
    EXPECT_EQ(map.GetRoomsAtPositionFromStart(2), (std::vector<RoomTile*>{a, c}));
    EXPECT_TRUE(map.GetRoomsAtPositionFromStart(3).empty());
}

// Placing an objective's events over rooms all one road from the start.
// Offer events given as widths 3, 0.5 and unconstrained; then unconstrained and width 1 both ways.
// The narrowest band is placed first; equal keys keep the given order.
TEST_F(ExploObjectiveTest, NarrowBandsArePlacedFirstAndEqualKeysKeepTheirOrder)
{
    const struct {
        const char* what;
        std::vector<std::shared_ptr<DungeonEvent>> events;
        std::vector<std::string> placed;
    } cases[] = {
        {"widths 3, 0.5, unconstrained",
         {Event("W3", glm::vec2{0.0f, 3.0f}), Event("W0.5", glm::vec2{0.0f, 0.5f}), Event("Free")},
         {"W0.5", "Free", "W3"}},
        {"unconstrained then width 1", {Event("Free"), Event("W1", glm::vec2{0.0f, 1.0f})}, {"Free", "W1", "-"}},
        {"width 1 then unconstrained", {Event("W1", glm::vec2{0.0f, 1.0f}), Event("Free")}, {"W1", "Free", "-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rooms.clear();
        Map fresh{nullptr, Bounds(), scene};
        fresh.farthestRoomPositionFromStart = 2;
        for (int i = 0; i < 3; ++i) Room(fresh, 1);
        auto objective = std::make_shared<ObjectiveCompleteSpecificsEvents>();
        ObjectiveEvents task(objective);
        task.SetMap(&fresh);
        auto routine = task.AddEvents(c.events);
        while (routine.MoveNext()) {
        }
        EXPECT_FALSE(task.Fail());
        EXPECT_EQ(Placed(), c.placed);
        for (RoomTile* room : rooms) {
            if (room->GetRoomTileData()->dungeonEvent) {
                ASSERT_EQ(room->GetRoomTileData()->eventByObjectives.size(), 1u);
                EXPECT_EQ(room->GetRoomTileData()->eventByObjectives[0].second, objective);
            }
        }
    }
}

// An objective event that no room takes.
// The only room one road away is taken; a free room lies two roads away.
// The setup fails and the event after it is never placed, though a room would take it.
TEST_F(ExploObjectiveTest, AnEventNoRoomTakesFailsTheSetupAndTheNextIsNeverOffered)
{
    map.farthestRoomPositionFromStart = 3;
    RoomTile* near = Room(1);
    RoomTile* far = Room(2);
    ASSERT_TRUE(near->AddEvent(Event("Earlier"), nullptr));
    ObjectiveEvents task(std::make_shared<ObjectiveCompleteSpecificsEvents>());
    task.SetMap(&map);
    // The narrow one (distance 1 only) sorts first; the free one would go two roads away.
    auto routine = task.AddEvents({Event("Free"), Event("Narrow", glm::vec2{0.0f, 0.3f})});
    while (routine.MoveNext()) {
    }
    EXPECT_TRUE(task.Fail());
    EXPECT_EQ(EventOf(near), "Earlier");
    EXPECT_EQ(EventOf(far), "-");

    // A later success leaves the failure standing.
    auto again = task.AddEvents({});
    while (again.MoveNext()) {
    }
    EXPECT_TRUE(task.Fail());
}

// A room's objective links through a save: kept by GUID, found again over every mission.
// Map two events of a room to a shipped mission's objective and to one no mission has; copy the
// record through the serializer.
// The copy holds both GUIDs; read back, the first maps to the very objective, the other to none.
TEST_F(ExploObjectiveTest, ARoomsObjectiveLinksAreSavedByGuidAndFoundAgainOverEveryMission)
{
    GameContent content;
    const auto mission = content.Named<Hub::Mission>("Mission_Sethnar_01");
    const auto ambush = content.Named<DungeonEvent>("Event_Sethnar_Ambush");
    const auto forge = content.Named<DungeonEvent>("DungeonEvent_AbandonedForge");
    ASSERT_TRUE(mission && mission->primaryObjective && mission->primaryObjective->GetObjective() && ambush && forge);
    auto stray = std::make_shared<ObjectiveCompleteSpecificsEvents>();
    stray->guid = Brasswick::Engine::Guid::New();

    RoomTileData record;
    record.eventByObjectives = {{ambush, mission->primaryObjective->GetObjective()}, {forge, stray}};
    RoomTileData copy;
    const auto outcome = content.registry.GetSerializer().Copy(record, copy);
    ASSERT_TRUE(outcome.ok) << outcome.error;

    ASSERT_EQ(copy.eventByObjectivesGuid.size(), 2u);
    EXPECT_EQ(copy.eventByObjectivesGuid[0].first, ambush);
    EXPECT_EQ(copy.eventByObjectivesGuid[0].second, mission->primaryObjective->GetObjective()->guid);
    EXPECT_EQ(copy.eventByObjectivesGuid[1].second, stray->guid);
    ASSERT_EQ(copy.eventByObjectives.size(), 1u);
    EXPECT_EQ(copy.eventByObjectives[0].first, ambush);
    EXPECT_EQ(copy.eventByObjectives[0].second, mission->primaryObjective->GetObjective());
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
