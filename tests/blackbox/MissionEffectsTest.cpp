// The game effects on the mission as a whole: the awakening gauge and its modifiers, the event
// being played, the map's unit markers, the player's units, the side's flags and rooms, and
// the cinematic's progress.

#include "EffectCases.h"
#include "GameEffectFixture.h"

#include "blackbox/GameEffect.h"
#include "entities/NodeForgewright.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "gameeffects/GameEffectCindralEntityAdd.h"
#include "gameeffects/GameEffectDungeonAwakeAddModifier.h"
#include "gameeffects/GameEffectDungeonAwakeDecrease.h"
#include "gameeffects/GameEffectDungeonAwakeIncrease.h"
#include "gameeffects/GameEffectDungeonAwakeSet.h"
#include "gameeffects/GameEffectDungeonEventActionVictorySet.h"
#include "gameeffects/GameEffectDungeonEventTriggered.h"
#include "gameeffects/GameEffectINodeDungeonEventCancel.h"
#include "gameeffects/GameEffectINodeDungeonEventEnd.h"
#include "gameeffects/GameEffectINodeDungeonEventStart.h"
#include "gameeffects/GameEffectINodeDungeonEventUpdateDialog.h"
#include "gameeffects/GameEffectMapCindralPointerAdd.h"
#include "gameeffects/GameEffectMapCindralPointerRemove.h"
#include "gameeffects/GameEffectNodeDungeonPointerSetPosition.h"
#include "gameeffects/GameEffectNodePlayerMissionEnded.h"
#include "gameeffects/GameEffectNodePlayerMissionIntroSeen.h"
#include "gameeffects/GameEffectNodePlayerMissionSet.h"
#include "gameeffects/GameEffectNodePlayerRoomTileReveal.h"
#include "gameeffects/GameEffectNodePlayerSetRoom.h"
#include "gameeffects/GameEffectNodePlayerSetVexilInitiativeInNextBattle.h"
#include "gameeffects/GameEffectNodePlayerVisitRoom.h"
#include "gameeffects/GameEffectTutorialIncrementStep.h"
#include "hub/Mission.h"
#include "platform/render/Bounds.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/events/DungeonEventDialog.h"
#include "tasks/events/DungeonEventDialogActionRewardIncreaseAwakening.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/DungeonModifier.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/NodeDungeonEventDefault.h"
#include "tasks/exploration/NodeDungeonPointer.h"
#include "tasks/exploration/NodeDungeonPointerData.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"
#include "tasks/interactive/Cinematic.h"
#include "tasks/interactive/CinematicData.h"
#include "tasks/interactive/CinematicStep.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Cindral::Dungeon;
using Blackbox::GameEffects::GameEffect;
using Exploration::AWAKE_LEVEL;
using Exploration::DungeonManager;
using Brasswick::Engine::GameObject;
namespace GE = Blackbox::GameEffects;

// Gives each test a battle scene plus a map with one room, a side, an event node, a cinematic,
// three markers and two playable units. The state that the effects change lives in two places: in
// these objects, which are rebuilt for each test, and in DungeonManager's static members, which
// outlive a test and therefore have to be cleaned on the way in and on the way out.
class MissionEffectsTest : public GameEffectFixture {
protected:
    void SetUp() override
    {
        GameEffectFixture::SetUp();
        // A failed ASSERT inside the base SetUp only returns from that function, so without this
        // check the code below would go on with a scene that may not exist.
        if (HasFatalFailure()) return;
        DungeonManager::Clean();
        Brasswick::Engine::Bounds bounds;
        bounds.SetMinMax(glm::vec3(0.0f), glm::vec3(40.0f, 40.0f, 0.0f));
        ownedMap = std::make_unique<Exploration::Map>(nullptr, bounds, scene);
        map = ownedMap.get();
        tile = map->SetupRoom(10.0f, 20.0f, nullptr);
        ASSERT_NE(tile, nullptr);
        side = scene->CreateGameObject("SideCindral")->AddComponent<Entities::NodePlayer>();
        nodeEvent = scene->CreateGameObject("Event")->AddComponent<Exploration::NodeDungeonEventDefault>();
        cinematic = scene->CreateGameObject("Cinematic")->AddComponent<Interactive::Cinematic>();
        // Three markers are the fewest that let a removal row hold a repeated marker and two
        // different neighbours, as in {p, a, p, b}.
        for (const char* name : {"PointerA", "PointerB", "PointerC"}) {
            pointers.push_back(scene->CreateGameObject(name)->AddComponent<Exploration::NodeDungeonPointer>());
        }
        for (const char* name : {"Aldren", "Maelis"}) {
            playables.push_back(scene->CreateGameObject(name)->AddComponent<Entities::NodeForgewright>());
        }
        sentries = content.Named<Exploration::DungeonModifier>("Modifier_Alarm_Sentries");
        restless = content.Named<Exploration::DungeonModifier>("DungeonModifier_RestlessDead");
        mission = content.Named<Cindral::Hub::Mission>("Mission_TestMission");
        // One check covers the three content lookups: a null result for any of these names stops
        // the test here, instead of turning up later as a refused effect or a comparison of null
        // with null.
        ASSERT_TRUE(sentries && restless && mission);
    }

    // GoogleTest calls this even when SetUp stopped early, so it uses a static call and the base
    // class and touches none of the members, which may still be null.
    void TearDown() override
    {
        // The static members can hold raw pointers to this scene's nodes, such as dungeonEvent and
        // cindralPlayables, so they are emptied before the base class tears its part down.
        DungeonManager::Clean();
        GameEffectFixture::TearDown();
    }

    // Looks the gauge up anew on each call, so no stale reference is kept across a Clean(). A
    // gauge must be present: after the refusal test's noGauge step this would dereference null,
    // and that test does not call it.
    Exploration::DungeonAwakeGauge& Gauge() { return *DungeonManager::dungeonAwakeGauge; }
    Entities::NodePlayerData& Side() { return *side->GetNodePlayerData(); }

    std::unique_ptr<Exploration::Map> ownedMap;
    Exploration::Map* map = nullptr;
    Exploration::RoomTile* tile = nullptr;
    Entities::NodePlayer* side = nullptr;
    Exploration::NodeDungeonEventDefault* nodeEvent = nullptr;
    Interactive::Cinematic* cinematic = nullptr;
    std::vector<Exploration::NodeDungeonPointer*> pointers;
    std::vector<Entities::INodePlayable*> playables;
    // Shared pointers compare by address, so list checks with these ask for the very same modifier
    // objects, not for equal content.
    std::shared_ptr<Exploration::DungeonModifier> sentries;
    std::shared_ptr<Exploration::DungeonModifier> restless;
    std::shared_ptr<Cindral::Hub::Mission> mission;
};

// Every mission effect against the mission, map and side of a battle scene.
// Actions: build each effect after arranging the state, apply it once, then again.
// Expected: nothing changes at construction, each apply makes its row's change, nothing queued.
TEST_F(MissionEffectsTest, EachEffectMakesItsChangeOncePerApply)
{
    using PointerList = std::vector<Exploration::NodeDungeonPointer*>;
    // a and b are bystanders that no effect row acts on; p is the marker handed to the effects. A
    // change to a or b in a list check therefore means the wrong marker was touched.
    auto* a = pointers[0];
    auto* b = pointers[1];
    auto* p = pointers[2];
    // One action makes the list non-empty, but the row compares the shared pointers, so a copy
    // with the same content would fail it.
    auto victory = std::make_shared<DungeonManager::DungeonEventDialogActionList>(
        DungeonManager::DungeonEventDialogActionList{
            std::make_shared<Exploration::DungeonEventDialogActionRewardIncreaseAwakening>()});
    auto dialog = std::make_shared<Exploration::DungeonEventDialog>();
    auto step = std::make_shared<Interactive::CinematicStep>();
    // Declared outside the table because the reveal row's make lambda writes it and its check
    // lambda reads it; both capture it by reference.
    int refreshesBefore = 0;

    // Each row gives a name, the state to arrange, a factory for the effect and a check that
    // receives the number of applies so far; n = 0 is the state after construction alone. In the
    // first row 30 + 10 would be 40, so the gauge shows 35 after the first apply and still 35
    // after the second. Lowering stops at 0 in the same way, since 4 - 10 would be -6. Set ignores
    // the ceiling and stores 50 as it is.
    const std::vector<EffectCase> cases{
        {"increase 10 at 30 stops at 35", [&] { Gauge().awakeValue = 30; },
         [] { return std::make_shared<GE::GameEffectDungeonAwakeIncrease>(10); },
         [&](int n) { EXPECT_EQ(Gauge().awakeValue, n == 0 ? 30 : 35); }},
        {"increase 5 at 10 rises twice", [&] { Gauge().awakeValue = 10; },
         [] { return std::make_shared<GE::GameEffectDungeonAwakeIncrease>(5); },
         [&](int n) { EXPECT_EQ(Gauge().awakeValue, 10 + 5 * n); }},
        {"decrease 10 at 4 stops at 0", [&] { Gauge().awakeValue = 4; },
         [] { return std::make_shared<GE::GameEffectDungeonAwakeDecrease>(10); },
         [&](int n) { EXPECT_EQ(Gauge().awakeValue, n == 0 ? 4 : 0); }},
        {"decrease 4 at 20 falls twice", [&] { Gauge().awakeValue = 20; },
         [] { return std::make_shared<GE::GameEffectDungeonAwakeDecrease>(4); },
         [&](int n) { EXPECT_EQ(Gauge().awakeValue, 20 - 4 * n); }},
        {"decrease -3 never raises", [&] { Gauge().awakeValue = 12; },
         [] { return std::make_shared<GE::GameEffectDungeonAwakeDecrease>(-3); },
         [&](int) { EXPECT_EQ(Gauge().awakeValue, 12); }},
        {"set 50 is not clamped", [&] { Gauge().awakeValue = 7; },
         [] { return std::make_shared<GE::GameEffectDungeonAwakeSet>(50); },
         [&](int n) { EXPECT_EQ(Gauge().awakeValue, n == 0 ? 7 : 50); }},
        {"modifier of level 2 joins a list of one, once", [&] { DungeonManager::SetDungeonModifiers({sentries}); },
         [&] { return std::make_shared<GE::GameEffectDungeonAwakeAddModifier>(restless, AWAKE_LEVEL::LEVEL_2); },
         [&](int n) {
             using List = std::vector<std::shared_ptr<Exploration::DungeonModifier>>;
             // The modifier rows fit one rule: it joins only while the list is shorter than its
             // level. With LEVEL_2 the first apply finds one entry and adds, the second finds two
             // and does not. The next two rows hold the edges, two entries against level 2 and
             // none against level 0. The conditional stands in parentheses because the macro would
             // otherwise split its arguments at the comma inside the braces.
             EXPECT_EQ(DungeonManager::GetModifiers(), (n == 0 ? List{sentries} : List{sentries, restless}));
         }},
        {"modifier of level 2 stays off a list of two",
         [&] { DungeonManager::SetDungeonModifiers({sentries, sentries}); },
         [&] { return std::make_shared<GE::GameEffectDungeonAwakeAddModifier>(restless, AWAKE_LEVEL::LEVEL_2); },
         [&](int) { EXPECT_EQ(DungeonManager::GetModifiers().size(), 2u); }},
        {"modifier of level 0 is never added", [&] { DungeonManager::SetDungeonModifiers(DungeonManager::ModifierList{}); },
         [&] { return std::make_shared<GE::GameEffectDungeonAwakeAddModifier>(restless, AWAKE_LEVEL::LEVEL_0); },
         [&](int) { EXPECT_TRUE(DungeonManager::GetModifiers().empty()); }},
        {"event triggered", [&] { DungeonManager::dungeonEvent = nullptr; },
         [&] { return std::make_shared<GE::GameEffectDungeonEventTriggered>(nodeEvent); },
         [&](int n) { EXPECT_EQ(DungeonManager::dungeonEvent, n == 0 ? nullptr : nodeEvent); }},
        {"event triggered with null clears it", [&] { DungeonManager::dungeonEvent = nodeEvent; },
         [] { return std::make_shared<GE::GameEffectDungeonEventTriggered>(nullptr); },
         [&](int n) { EXPECT_EQ(DungeonManager::dungeonEvent, n == 0 ? nodeEvent : nullptr); }},
        {"victory actions are the list object itself", [&] { DungeonManager::dungeonEventActionVictory.reset(); },
         [&] { return std::make_shared<GE::GameEffectDungeonEventActionVictorySet>(victory); },
         [&](int n) { EXPECT_EQ(DungeonManager::dungeonEventActionVictory, n == 0 ? nullptr : victory); }},
        {"event start", [&] { nodeEvent->SetIsStarted(false); },
         [&] { return std::make_shared<GE::GameEffectINodeDungeonEventStart>(nodeEvent); },
         [&](int n) {
             // Starting sets one flag and leaves the ended flag alone. The arrange step writes
             // only the started flag, so the row counts on no earlier row having ended this shared
             // event node.
             EXPECT_EQ(nodeEvent->GetIsStarted(), n > 0);
             EXPECT_FALSE(nodeEvent->GetIsEnded());
         }},
        {"event end", [&] { nodeEvent->SetIsStarted(true); },
         [&] { return std::make_shared<GE::GameEffectINodeDungeonEventEnd>(nodeEvent); },
         [&](int n) {
             // At n = 0 the ended flag must still be false although this row arranges only the
             // started one; that holds because no row above ends the event. Ending it does not
             // take the started flag back.
             EXPECT_EQ(nodeEvent->GetIsEnded(), n > 0);
             EXPECT_TRUE(nodeEvent->GetIsStarted());
         }},
        {"cancel of an ended event clears both flags",
         [&] {
             // Both flags are raised first, so that the check can tell a cancel that clears the
             // two from one that clears just the started flag.
             nodeEvent->SetIsStarted(true);
             nodeEvent->SetIsEnded(true);
         },
         [&] { return std::make_shared<GE::GameEffectINodeDungeonEventCancel>(nodeEvent); },
         [&](int n) {
             EXPECT_EQ(nodeEvent->GetIsStarted(), n == 0);
             EXPECT_EQ(nodeEvent->GetIsEnded(), n == 0);
         }},
        {"event dialog", [&] { nodeEvent->SetEventDialog(nullptr); },
         [&] { return std::make_shared<GE::GameEffectINodeDungeonEventUpdateDialog>(nodeEvent, dialog); },
         [&](int n) { EXPECT_EQ(nodeEvent->GetEventDialog(), n == 0 ? nullptr : dialog); }},
        {"marker added without duplicate check", [&] { map->cindralPointers = {a}; },
         [&] { return std::make_shared<GE::GameEffectMapCindralPointerAdd>(map, p); },
         [&](int n) { EXPECT_EQ(map->cindralPointers, (std::vector<PointerList>{{a}, {a, p}, {a, p, p}}[n])); }},
        {"marker removed first occurrence only", [&] { map->cindralPointers = {p, a, p, b}; },
         [&] { return std::make_shared<GE::GameEffectMapCindralPointerRemove>(map, p); },
         [&](int n) {
             // The list {p, a, p, b} loses its leading p and becomes {a, p, b}, then the second
             // apply takes the remaining one and leaves {a, b}. The order of the others is kept.
             // The expected lists are indexed by n, so there is an entry for each of 0, 1 and 2
             // applies.
             EXPECT_EQ(map->cindralPointers, (std::vector<PointerList>{{p, a, p, b}, {a, p, b}, {a, b}}[n]));
         }},
        {"absent marker removed changes nothing", [&] { map->cindralPointers = {a, b}; },
         [&] { return std::make_shared<GE::GameEffectMapCindralPointerRemove>(map, p); },
         [&](int) { EXPECT_EQ(map->cindralPointers, (PointerList{a, b})); }},
        {"marker position in its data only",
         [&] {
             // Record and transform start at unrelated values, so a transform that followed the
             // record would show up in the check.
             p->data->position = glm::vec2(1.0f, 1.0f);
             p->GetGameObject()->GetTransform().SetPosition(glm::vec3(5.0f, 0.0f, 6.0f));
         },
         [&] { return std::make_shared<GE::GameEffectNodeDungeonPointerSetPosition>(p, glm::vec2(3.0f, -2.0f)); },
         [&](int n) {
             EXPECT_EQ(p->data->position, n == 0 ? glm::vec2(1.0f, 1.0f) : glm::vec2(3.0f, -2.0f));
             EXPECT_EQ(p->GetGameObject()->GetTransform().Position(), glm::vec3(5.0f, 0.0f, 6.0f));
         }},
        {"playable appended without duplicate check", [&] { DungeonManager::cindralPlayables = {playables[0]}; },
         [&] { return std::make_shared<GE::GameEffectCindralEntityAdd>(playables[1]); },
         [&](int n) {
             std::vector<Entities::INodePlayable*> expected{playables[0]};
             // Adds one copy of the second unit for each apply: after two applies the expected
             // list is playables[0], playables[1], playables[1].
             expected.insert(expected.end(), n, playables[1]);
             EXPECT_EQ(DungeonManager::GetAllCindralPlayable().ToVector(), expected);
         }},
        {"mission set", [&] { DungeonManager::mission.reset(); },
         [&] { return std::make_shared<GE::GameEffectNodePlayerMissionSet>(mission); },
         [&](int n) { EXPECT_EQ(DungeonManager::mission, n == 0 ? nullptr : mission); }},
        {"mission ended", [&] { Side().missionEnded = false; },
         [&] { return std::make_shared<GE::GameEffectNodePlayerMissionEnded>(side); },
         [&](int n) { EXPECT_EQ(Side().missionEnded, n > 0); }},
        {"mission intro seen", [&] { Side().missionIntroSeen = false; },
         [&] { return std::make_shared<GE::GameEffectNodePlayerMissionIntroSeen>(side); },
         [&](int n) { EXPECT_EQ(Side().missionIntroSeen, n > 0); }},
        {"side's room", [&] { Side().room = glm::vec2(0.0f); },
         [&] { return std::make_shared<GE::GameEffectNodePlayerSetRoom>(side, glm::vec2(2.0f, 3.0f)); },
         [&](int n) {
             EXPECT_EQ(Side().room, n == 0 ? glm::vec2(0.0f) : glm::vec2(2.0f, 3.0f));
             // The side starts with no visited rooms, and this row must stay ahead of the next
             // one, which fills that list and does not empty it again.
             EXPECT_TRUE(Side().visitedRooms.empty()) << "setting the room visits nothing";
         }},
        {"visited rooms are a set", [&] { Side().visitedRooms = {glm::vec2(1.0f, 1.0f)}; },
         [&] { return std::make_shared<GE::GameEffectNodePlayerVisitRoom>(side, glm::vec2(2.0f, 3.0f)); },
         [&](int n) {
             using Rooms = std::vector<glm::vec2>;
             // A second visit to (2, 3) leaves two entries, not three. The comparison is by
             // position, so a new room also has to go after those already there.
             EXPECT_EQ(Side().visitedRooms, (n == 0 ? Rooms{{1.0f, 1.0f}} : Rooms{{1.0f, 1.0f}, {2.0f, 3.0f}}));
         }},
        {"enemy initiative in the next battle", [&] { Side().vexilInitiativeInNextBattle = 0; },
         [&] { return std::make_shared<GE::GameEffectNodePlayerSetVexilInitiativeInNextBattle>(side, -4); },
         [&](int n) { EXPECT_EQ(Side().vexilInitiativeInNextBattle, n == 0 ? 0 : -4); }},
        {"room tile reveal stores the flag and refreshes each time",
         [&] { tile->GetRoomTileData()->revealEvent = false; },
         [&] {
             // Taken when the effect is built, after the arrange step, so refreshes caused by
             // earlier set-up do not count.
             refreshesBefore = tile->RefreshEventCount();
             return std::make_shared<GE::GameEffectNodePlayerRoomTileReveal>(side, tile);
         },
         [&](int n) {
             EXPECT_EQ(tile->GetRoomTileData()->revealEvent, n > 0);
             // The second apply finds the flag already true and must still refresh, so the count
             // rises by n and not just by one.
             EXPECT_EQ(tile->RefreshEventCount(), refreshesBefore + n);
         }},
        {"room tile reveal needs no side", [&] { tile->GetRoomTileData()->revealEvent = false; },
         [&] { return std::make_shared<GE::GameEffectNodePlayerRoomTileReveal>(nullptr, tile); },
         [&](int n) { EXPECT_EQ(tile->GetRoomTileData()->revealEvent, n > 0); }},
        {"cinematic step counted once however often", [&] { cinematic->data->cinematicStepDone.clear(); },
         [&] { return std::make_shared<GE::GameEffectTutorialIncrementStep>(cinematic, step); },
         [&](int n) {
             using Done = std::set<Brasswick::Engine::Guid>;
             // Finished steps are kept as a set of Guids, so the second apply brings the same Guid
             // again and the set still has one member.
             EXPECT_EQ(cinematic->data->cinematicStepDone, n == 0 ? Done{} : Done{step->GetGuid()});
         }},
    };

    // The 2 is the number of applies, which gives n the values 0, 1 and 2. The marker rows that
    // index a table by n have three entries, so a higher number here needs longer tables.
    RunEffectCases(cases, 2, NothingQueued);
}

// The list object given to the victory effect is shared, not copied.
// Actions: store a list, then add an action to the caller's list.
// Expected: the mission sees the added action.
TEST_F(MissionEffectsTest, VictoryActionsStayTheCallersList)
{
    auto actions = std::make_shared<DungeonManager::DungeonEventDialogActionList>();
    GE::GameEffectDungeonEventActionVictorySet(actions).Apply();
    // The push goes through the caller's pointer after the apply. Had the effect stored a copy,
    // that copy would still be empty and the size below would be 0, not 1.
    actions->push_back(std::make_shared<Exploration::DungeonEventDialogActionRewardIncreaseAwakening>());
    ASSERT_NE(DungeonManager::dungeonEventActionVictory, nullptr);
    EXPECT_EQ(DungeonManager::dungeonEventActionVictory->size(), 1u);
}

// A missing subject, or a missing object reached through it, is refused with the effect's name.
// Actions: build each effect on the incomplete subject (no throw), then apply it.
// Expected: GameEffectError naming the effect and what is missing; the state is unchanged.
TEST_F(MissionEffectsTest, MissingSubjectIsRefusedAndChangesNothing)
{
    // One refusal: arrange prepares the manager's state, make builds the effect, and message is
    // the error text expected. make returns the base type so that factories for different effects
    // fit in one table.
    struct BadCase {
        std::string name;
        std::function<void()> arrange;
        std::function<std::shared_ptr<GameEffect>()> make;
        std::string message;
    };
    auto* bare = scene->CreateGameObject("SideWithoutRecord")->AddComponent<Entities::NodePlayer>();
    bare->Data(nullptr);
    auto* bareTile = scene->CreateGameObject("TileWithoutRecord")->AddComponent<Exploration::RoomTile>();
    auto* barePointer = scene->CreateGameObject("PointerWithoutRecord")->AddComponent<Exploration::NodeDungeonPointer>();
    barePointer->data.reset();
    auto* bareCinematic = scene->CreateGameObject("CinematicWithoutRecord")->AddComponent<Interactive::Cinematic>();
    bareCinematic->data.reset();
    auto noGauge = [] { DungeonManager::dungeonAwakeGauge.reset(); };
    auto nothing = [] {};
    auto step = std::make_shared<Interactive::CinematicStep>();

    // The texts tell two depths apart: a null subject is reported as "side is missing", a subject
    // that exists without its data as "side record is missing". Markers, tiles and cinematics
    // follow the same pattern. The null modifier row asks for LEVEL_7 against an empty list, so
    // the level rule would let it in and only the null check can refuse it.
    const std::vector<BadCase> cases{
        {"set without gauge", noGauge, [] { return std::make_shared<GE::GameEffectDungeonAwakeSet>(5); },
         "GameEffectDungeonAwakeSet: dungeon awake gauge is missing"},
        {"increase without gauge", noGauge, [] { return std::make_shared<GE::GameEffectDungeonAwakeIncrease>(5); },
         "GameEffectDungeonAwakeIncrease: dungeon awake gauge is missing"},
        {"decrease without gauge", noGauge, [] { return std::make_shared<GE::GameEffectDungeonAwakeDecrease>(5); },
         "GameEffectDungeonAwakeDecrease: dungeon awake gauge is missing"},
        {"null modifier", nothing,
         [] { return std::make_shared<GE::GameEffectDungeonAwakeAddModifier>(nullptr, AWAKE_LEVEL::LEVEL_7); },
         "GameEffectDungeonAwakeAddModifier: modifier is missing"},
        {"start without event", nothing, [] { return std::make_shared<GE::GameEffectINodeDungeonEventStart>(nullptr); },
         "GameEffectINodeDungeonEventStart: dungeon event is missing"},
        {"end without event", nothing, [] { return std::make_shared<GE::GameEffectINodeDungeonEventEnd>(nullptr); },
         "GameEffectINodeDungeonEventEnd: dungeon event is missing"},
        {"cancel without event", nothing, [] { return std::make_shared<GE::GameEffectINodeDungeonEventCancel>(nullptr); },
         "GameEffectINodeDungeonEventCancel: dungeon event is missing"},
        {"dialog without event", nothing,
         [] { return std::make_shared<GE::GameEffectINodeDungeonEventUpdateDialog>(nullptr, nullptr); },
         "GameEffectINodeDungeonEventUpdateDialog: dungeon event is missing"},
        {"marker added to no map", nothing,
         [&] { return std::make_shared<GE::GameEffectMapCindralPointerAdd>(nullptr, pointers[0]); },
         "GameEffectMapCindralPointerAdd: map is missing"},
        {"null marker added", nothing, [&] { return std::make_shared<GE::GameEffectMapCindralPointerAdd>(map, nullptr); },
         "GameEffectMapCindralPointerAdd: map marker is missing"},
        {"marker removed from no map", nothing,
         [&] { return std::make_shared<GE::GameEffectMapCindralPointerRemove>(nullptr, pointers[0]); },
         "GameEffectMapCindralPointerRemove: map is missing"},
        {"position of no marker", nothing,
         [] { return std::make_shared<GE::GameEffectNodeDungeonPointerSetPosition>(nullptr, glm::vec2(1.0f)); },
         "GameEffectNodeDungeonPointerSetPosition: map marker is missing"},
        {"position of a marker without record", nothing,
         [&] { return std::make_shared<GE::GameEffectNodeDungeonPointerSetPosition>(barePointer, glm::vec2(1.0f)); },
         "GameEffectNodeDungeonPointerSetPosition: map marker record is missing"},
        {"null playable", nothing, [] { return std::make_shared<GE::GameEffectCindralEntityAdd>(nullptr); },
         "GameEffectCindralEntityAdd: playable unit is missing"},
        {"null mission", [&] { DungeonManager::mission = mission; },
         [] { return std::make_shared<GE::GameEffectNodePlayerMissionSet>(nullptr); },
         "GameEffectNodePlayerMissionSet: mission is missing"},
        {"mission ended without side", nothing,
         [] { return std::make_shared<GE::GameEffectNodePlayerMissionEnded>(nullptr); },
         "GameEffectNodePlayerMissionEnded: side is missing"},
        {"intro seen on a side without record", nothing,
         [&] { return std::make_shared<GE::GameEffectNodePlayerMissionIntroSeen>(bare); },
         "GameEffectNodePlayerMissionIntroSeen: side record is missing"},
        {"room of a side without record", nothing,
         [&] { return std::make_shared<GE::GameEffectNodePlayerSetRoom>(bare, glm::vec2(1.0f)); },
         "GameEffectNodePlayerSetRoom: side record is missing"},
        {"visit without side", nothing,
         [] { return std::make_shared<GE::GameEffectNodePlayerVisitRoom>(nullptr, glm::vec2(1.0f)); },
         "GameEffectNodePlayerVisitRoom: side is missing"},
        {"initiative of a side without record", nothing,
         [&] { return std::make_shared<GE::GameEffectNodePlayerSetVexilInitiativeInNextBattle>(bare, 3); },
         "GameEffectNodePlayerSetVexilInitiativeInNextBattle: side record is missing"},
        {"reveal of no tile", nothing,
         [&] { return std::make_shared<GE::GameEffectNodePlayerRoomTileReveal>(side, nullptr); },
         "GameEffectNodePlayerRoomTileReveal: room tile is missing"},
        {"reveal of a tile without record", nothing,
         [&] { return std::make_shared<GE::GameEffectNodePlayerRoomTileReveal>(side, bareTile); },
         "GameEffectNodePlayerRoomTileReveal: room tile record is missing"},
        {"step of no cinematic", nothing,
         [&] { return std::make_shared<GE::GameEffectTutorialIncrementStep>(nullptr, step); },
         "GameEffectTutorialIncrementStep: cinematic is missing"},
        {"step of a cinematic without record", nothing,
         [&] { return std::make_shared<GE::GameEffectTutorialIncrementStep>(bareCinematic, step); },
         "GameEffectTutorialIncrementStep: cinematic record is missing"},
        {"null step", nothing, [&] { return std::make_shared<GE::GameEffectTutorialIncrementStep>(cinematic, nullptr); },
         "GameEffectTutorialIncrementStep: cinematic step is missing"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DungeonManager::Clean();
        // Runs after Clean(), not before it, because the cleaning could undo the removed gauge or
        // the stored mission that the row depends on.
        c.arrange();
        // Read after arrange: in the "null mission" row this is the fixture's mission, so the
        // later comparison proves that a refused null does not overwrite it.
        const auto missionBefore = DungeonManager::mission;
        // Gets the factory rather than a finished effect, so that building is covered by the
        // helper as well as applying.
        ExpectRefused(c.make, c.message);
        EXPECT_EQ(DungeonManager::mission, missionBefore);
        EXPECT_TRUE(DungeonManager::cindralPlayables.empty());
        EXPECT_TRUE(DungeonManager::GetModifiers().empty());
        // The map, cinematic and tile belong to the fixture and no row fills them, so a refused
        // effect that had written to them before throwing would show here.
        EXPECT_TRUE(map->cindralPointers.empty());
        EXPECT_TRUE(cinematic->data->cinematicStepDone.empty());
        EXPECT_FALSE(tile->GetRoomTileData()->revealEvent);
        // The count runs over the whole loop, so it stays 0 only if the record is checked before
        // the refresh is raised.
        EXPECT_EQ(bareTile->RefreshEventCount(), 0) << "a tile without record is not refreshed";
        EXPECT_TRUE(NothingQueued());
    }
}

} // namespace
