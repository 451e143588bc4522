// The exploration's rest: the idle task that lists the rooms the squad can go to and listens to
// the player, and the refresh every way back goes through.

#include "MapMoveFixture.h"
#include "support/MissingScreenErrors.h"
#include "support/CinematicProbe.h"

#include "blackbox/StepCameraCenter.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "hub/Canticle.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "support/HubReturns.h"
#include "saves/SaveState.h"
#include "tasks/events/DungeonEventDialogActionRewardIncreaseAwakening.h"
#include "tasks/exploration/NodeDungeonEventDoor.h"
#include "tasks/exploration/TaskExploEventDialog.h"
#include "tasks/exploration/TaskExploIdle.h"
#include "tasks/exploration/TaskExploRefreshIdle.h"
#include "tasks/exploration/TaskExploRefreshRooms.h"
#include "timelines/StepUIDungeonEventDialogAddRewardAwakening.h"
#include "timelines/StepUIDungeonEventDialogShow.h"
#include "ui/contexts/GameContextDungeonPauseMenu.h"
#include "ui/contexts/GameContextExplorationIdle.h"
#include "ui/input/ControllerManager.h"
#include "ui/input/InputConfigCindral.h"
#include "ui/input/InputContextExploIdle.h"
#include "ui/input/InputEvents.h"
#include "ui/input/InputInterpreterUI.h"
#include "ui/input/InputInterpreterUICanticle.h"
#include "ui/input/InputInterpreterUIExploIdle.h"
#include "ui/input/InputProviderComputer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <glm/common.hpp>

namespace {

using Cindral::Dungeon::Blackbox::BlackboxManager;
using Cindral::Dungeon::Exploration::Tasks::TaskExploIdle;
using Cindral::Dungeon::Exploration::Tasks::TaskExploRefreshIdle;
using Cindral::Dungeon::UI::ControllerManager;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Brasswick::Input::InputManager;
using Texts = std::vector<std::string>;
namespace UI = Cindral::Dungeon::UI;

// A start room at (2, 5), current and visited, with three rooms its doors lead to: (9, 5),
// (2, 12) and (9, 12), lit in that map order; a fifth room (16, 16) stays dark. The shipped
// input configuration and game contexts run.
class ExploIdleTest : public MapMoveFixture {
protected:
    ExploIdleTest()
    {
        start = Room(2.0f, 5.0f);
        lit = {Room(9.0f, 5.0f), Room(2.0f, 12.0f), Room(9.0f, 12.0f)};
        dark = Room(16.0f, 16.0f);
        for (RoomTile* room : lit) room->SetDungeonEventMod(true, nullptr);
        Record().room = start->GetPosition();
        Record().visitedRooms = {start->GetPosition()};
        provider = std::make_shared<UI::InputProviderComputer>();
        InputManager::Initialize(manager, std::make_shared<UI::InputConfigCindral>(), provider);
        contexts = content.Named<GameContextSystem>("GameContextSystem");
        contexts->SetupInstance();
        GameContextSystem::Load();
        before = ControllerManager::GetControllerType();
        // The mission's interface, whose panels the steps address.
        EXPECT_NE(app->Scenes().LoadScene("DungeonUITablet", Brasswick::Engine::LoadSceneMode::Additive), nullptr);
        // The manager's own start would open an exploration over the rest: the rest is tested alone.
        app->Tick();
        manager->StopAllRoutines();
        StandInCalls::Clear();
    }
    ~ExploIdleTest() override
    {
        ControllerManager::SetOverrideControllerType(before);
        TaskExploIdle::OnMissionEvacute.Clear();
        DungeonManager::testMod = DungeonManager::TEST_MOD::NONE;
        InputManager::Destroy();
        GameContextSystem::SetInstance(nullptr);
    }

    static void UseGamepad(bool gamepad)
    {
        ControllerManager::SetOverrideControllerType(gamepad ? ControllerManager::CONTROLLER_TYPE::GAMEPAD
                                                             : ControllerManager::CONTROLLER_TYPE::MOUSE);
    }
    // A fresh rest, run until it is the main task and its set-up is done.
    std::shared_ptr<TaskExploIdle> Rest()
    {
        auto idle = std::make_shared<TaskExploIdle>();
        EXPECT_TRUE(RunKept(idle));
        EXPECT_EQ(BlackboxManager::GetCurrentTask(), idle) << BlackboxManager::LogTasks();
        return idle;
    }
    static bool Resting() { return std::dynamic_pointer_cast<TaskExploIdle>(BlackboxManager::GetCurrentTask()) != nullptr; }
    glm::vec3 World(const RoomTile* room) const { return map->GridToWorld(room->GetPosition().x, room->GetPosition().y, 0.0f); }
    // The camera step the last selection queued aims 80 % of the way to the room, at height 0.
    void ExpectAimedAt(const RoomTile* room)
    {
        const auto steps = Kept<Cindral::Dungeon::Blackbox::Steps::StepCameraCenter>();
        ASSERT_FALSE(steps.empty());
        const auto* step = steps.back().first;
        glm::vec3 wanted = glm::mix(World(start), World(room), 0.8f);
        wanted.y = 0.0f;
        EXPECT_NEAR(step->GetPosition().x, wanted.x, 1e-4f);
        EXPECT_NEAR(step->GetPosition().y, 0.0f, 1e-4f);
        EXPECT_NEAR(step->GetPosition().z, wanted.z, 1e-4f);
        EXPECT_EQ(step->GetTolerance(), 0.0f);
        EXPECT_EQ(step->GetSpeed(), 10.0f);
        EXPECT_TRUE(step->IsInstant());
    }
    // The frames the rest's handlers need to play out what they started.
    void Frames(int count)
    {
        TimelineRecorder recorder([this](const TimelineRecorder::Step& step, LAYER layer) { kept.push_back({step, layer}); });
        for (int frame = 0; frame < count; ++frame) recorder.Tick(*app);
    }
    static UI::InputInterpreterUIExploIdle* IdleInput()
    {
        return InputManager::Get<UI::InputContextExploIdle, UI::InputInterpreterUIExploIdle>();
    }
    static UI::InputInterpreterUI* Buttons() { return InputManager::Get<UI::InputContextExploIdle, UI::InputInterpreterUI>(); }
    static UI::InputInterpreterUICanticle* Canticles()
    {
        return InputManager::Get<UI::InputContextExploIdle, UI::InputInterpreterUICanticle>();
    }
    // Files written under the save folder.
    std::size_t SavedFiles() const
    {
        std::size_t files = 0;
        std::error_code error;
        if (!std::filesystem::exists(Root(), error)) return 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Root(), error)) files += entry.is_regular_file() ? 1 : 0;
        return files;
    }

    RoomTile* start = nullptr;
    std::vector<RoomTile*> lit;
    RoomTile* dark = nullptr;
    std::shared_ptr<UI::InputProviderComputer> provider;
    std::shared_ptr<GameContextSystem> contexts;
    ControllerManager::CONTROLLER_TYPE before{};
};

// What: the rest lists the rooms the squad can go to, once, and the gamepad's first highlight.
// Actions: rest with the mouse, then with the gamepad as rooms are visited, then with no room lit.
// Expected: the lit rooms in map order, the unvisited among them; no highlight with the mouse;
// with the gamepad the first unvisited room, else the first room, else none; the camera aims
// at the highlighted room.
TEST_F(ExploIdleTest, TheRestListsTheRoomsToGoToAndTheGamepadHighlightsTheFirstUnvisited)
{
    const struct {
        const char* name;
        bool gamepad;
        std::vector<int> visited;  // among the lit rooms
        bool noneLit;
        std::vector<int> unvisited;
        int highlighted;  // -1 for none
    } cases[] = {
        {"mouse", false, {}, false, {0, 1, 2}, -1},
        {"gamepad, first ones visited", true, {0, 1}, false, {2}, 2},
        {"gamepad, every room visited", true, {0, 1, 2}, false, {}, 0},
        {"gamepad, no room lit", true, {}, true, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseGamepad(c.gamepad);
        Record().visitedRooms = {start->GetPosition()};
        for (const int i : c.visited) Record().visitedRooms.push_back(lit[static_cast<std::size_t>(i)]->GetPosition());
        for (RoomTile* room : lit) room->SetDungeonEventMod(!c.noneLit, nullptr);
        const auto idle = Rest();

        std::vector<RoomTile*> rooms = c.noneLit ? std::vector<RoomTile*>{} : lit;
        EXPECT_EQ(idle->GetRoomTiles(), rooms);
        std::vector<RoomTile*> unvisited;
        for (const int i : c.unvisited) unvisited.push_back(lit[static_cast<std::size_t>(i)]);
        EXPECT_EQ(idle->GetUnvisitedRoomTiles(), unvisited);
        RoomTile* wanted = c.highlighted < 0 ? nullptr : lit[static_cast<std::size_t>(c.highlighted)];
        EXPECT_EQ(idle->GetHoveredRoomTile(), wanted);
        if (wanted) ExpectAimedAt(wanted);

        // The lists stay as they were made, whatever changes after.
        dark->SetDungeonEventMod(true, nullptr);
        idle->OnNext();
        EXPECT_EQ(idle->GetRoomTiles(), rooms);
        dark->SetDungeonEventMod(false, nullptr);
    }
}

// What: the gamepad's next and previous room wrap around the list and move the camera; without
// a highlight they do nothing.
TEST_F(ExploIdleTest, NextAndPreviousWrapAroundTheRoomsAndNeedAHighlight)
{
    UseGamepad(true);
    const auto idle = Rest();
    ASSERT_EQ(idle->GetHoveredRoomTile(), lit[0]);
    const struct {
        bool next;
        int expected;
    } presses[] = {{true, 1}, {true, 2}, {true, 0}, {false, 2}, {false, 1}, {false, 0}, {false, 2}};
    for (const auto& press : presses) {
        press.next ? idle->OnNext() : idle->OnPrev();
        Frames(2);
        EXPECT_EQ(idle->GetHoveredRoomTile(), lit[static_cast<std::size_t>(press.expected)]);
        ExpectAimedAt(lit[static_cast<std::size_t>(press.expected)]);
    }

    UseGamepad(false);
    const auto mouse = Rest();
    ASSERT_EQ(mouse->GetHoveredRoomTile(), nullptr);
    mouse->OnNext();
    mouse->OnPrev();
    EXPECT_EQ(mouse->GetHoveredRoomTile(), nullptr);
}

// What: choosing the highlighted room raises its door event on the input bus, with the
// selection sound; without a highlight nothing is raised.
TEST_F(ExploIdleTest, ChoosingTheHighlightedRoomRaisesItsDoor)
{
    auto* door = EventNode<Cindral::Dungeon::Exploration::NodeDungeonEventDoor>("Door", Event("DungeonEvent_OpenedDoor"),
                                                                                start->GetPosition());
    lit[0]->SetDungeonEventMod(true, door);
    std::vector<Cindral::Dungeon::Entities::INodeDungeonEvent*> raised;
    const Brasswick::Delegates::Delegate<Cindral::Dungeon::Entities::INodeDungeonEvent*> listen(
        [&](Cindral::Dungeon::Entities::INodeDungeonEvent* event) { raised.push_back(event); });
    UI::InputEvents::OnEventTriggered.Listen(listen);

    UseGamepad(false);
    Rest()->OnRoomMove();
    EXPECT_TRUE(raised.empty());

    UseGamepad(true);
    const auto idle = Rest();
    idle->OnRoomMove();
    UI::InputEvents::OnEventTriggered.Unlisten(listen);
    EXPECT_EQ(raised, (std::vector<Cindral::Dungeon::Entities::INodeDungeonEvent*>{door}));
}

// What: while it rests the idle holds the exploration's input and game context and listens to
// its interpreters (the canticle button with mouse and touch only); once replaced it gives them
// all back.
TEST_F(ExploIdleTest, TheRestHoldsTheIdleContextsUntilReplaced)
{
    for (const bool gamepad : {false, true}) {
        SCOPED_TRACE(gamepad ? "gamepad" : "mouse");
        UseGamepad(gamepad);
        Rest();
        const auto slots = InputManager::GetAllContexts();
        ASSERT_FALSE(slots.empty());
        EXPECT_TRUE(slots[0] && typeid(*slots[0]) == typeid(UI::InputContextExploIdle));
        EXPECT_TRUE(GameContextSystem::HasContext(Cindral::Contexts::GameContextExplorationIdle::Instance()));
        EXPECT_EQ(IdleInput()->OnRoomMove.Count(), 1u);
        EXPECT_EQ(IdleInput()->OnNext.Count(), 1u);
        EXPECT_EQ(IdleInput()->OnPrev.Count(), 1u);
        EXPECT_EQ(IdleInput()->OnEventTriggered.Count(), 1u);
        EXPECT_EQ(Buttons()->OnMissionCancel.Count(), 1u);
        EXPECT_EQ(Buttons()->OnSkipTutorial.Count(), 1u);
        EXPECT_EQ(Buttons()->OnBtnMenuClicked.Count(), 1u);
        EXPECT_EQ(Canticles()->OnCanticleOpenTriggered.Count(), gamepad ? 0u : 1u);

        // Any plain task replaces it.
        ASSERT_TRUE(RunKept(std::make_shared<Cindral::Dungeon::Exploration::Tasks::TaskExploRefreshRooms>(map)));
        const auto after = InputManager::GetAllContexts();
        EXPECT_TRUE(after[0] && typeid(*after[0]) == typeid(Brasswick::Input::InputContextNone));
        EXPECT_FALSE(GameContextSystem::HasContext(Cindral::Contexts::GameContextExplorationIdle::Instance()));
        EXPECT_EQ(IdleInput()->OnRoomMove.Count() + IdleInput()->OnNext.Count() + IdleInput()->OnPrev.Count() +
                      IdleInput()->OnEventTriggered.Count() + Buttons()->OnMissionCancel.Count() +
                      Buttons()->OnSkipTutorial.Count() + Buttons()->OnBtnMenuClicked.Count() +
                      Canticles()->OnCanticleOpenTriggered.Count(),
                  0u);
    }
}

// What: leaving the mission tells the statistics the canticles used, then goes back to the hub
// as failed; skipping the tutorial goes back too. Neither in the test modes that forbid them.
TEST_F(ExploIdleTest, EvacuationReportsTheCanticlesUsedFirstAndTheTestModesForbidTheExits)
{
    using TEST_MOD = DungeonManager::TEST_MOD;
    DungeonManager::canticles = {content.Named<Cindral::Hub::Canticle>("Canticle_Yssalune"),
                                 content.Named<Cindral::Hub::Canticle>("Canticle_PrayerOfTitanium")};
    DungeonManager::canticlesUsed = DungeonManager::CanticleList{DungeonManager::canticles[1]};
    int reported = -1;
    bool reportedFirst = false;
    const Brasswick::Delegates::Delegate<std::shared_ptr<Cindral::Hub::Mission>, int> statistics(
        [&](std::shared_ptr<Cindral::Hub::Mission> evacuated, int used) {
            EXPECT_EQ(evacuated, mission);
            reported = used;
            reportedFirst = HubReturns::Count(*app) == 0;
        });
    TaskExploIdle::OnMissionEvacute.Add(statistics);

    const struct {
        TEST_MOD mod;
        bool evacuates;
        bool skips;
    } cases[] = {{TEST_MOD::NONE, true, true}, {TEST_MOD::DUNGEON, true, false}, {TEST_MOD::ROOM, false, false}};
    const DungeonManager::CanticleList canticles = DungeonManager::canticles;
    const auto canticlesUsed = DungeonManager::canticlesUsed;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mod));
        // Each case leaves from the mission afresh: the last case's return may still be cleaning
        // the one it left.
        Frames(30);
        DungeonManager::mission = mission;
        DungeonManager::canticles = canticles;
        DungeonManager::canticlesUsed = canticlesUsed;
        DungeonManager::testMod = c.mod;
        reported = -1;
        auto rest = Rest();
        HubReturns::Audio(*app).Clear();
        rest->OnMissionCancel();
        Frames(5);
        EXPECT_EQ(HubReturns::Count(*app), c.evacuates ? 1 : 0);
        EXPECT_EQ(reported, c.evacuates ? 1 : -1);
        if (c.evacuates) EXPECT_TRUE(reportedFirst);

        // The return cleans the mission on its way to the hub, the test mode with it.
        DungeonManager::testMod = c.mod;
        rest = Rest();
        HubReturns::Audio(*app).Clear();
        rest->OnSkipTutorial();
        Frames(5);
        EXPECT_EQ(HubReturns::Count(*app), c.skips ? 1 : 0);
    }
}

// What: the canticle view is offered the canticles not used yet, in the mission's order, stays
// until the player closes it, and the squad rests again afterwards; with all used the view does
// not open and the rest is back at once.
TEST_F(ExploIdleTest, TheCanticleViewListsTheUnusedOnesAndTheSquadRestsAgain)
{
    DungeonManager::canticles = {content.Named<Cindral::Hub::Canticle>("Canticle_Yssalune"),
                                 content.Named<Cindral::Hub::Canticle>("Canticle_PrayerOfTitanium"),
                                 content.Named<Cindral::Hub::Canticle>("Canticle_CantOfTheDulvenrow")};
    const struct {
        const char* name;
        std::vector<int> used;
        Texts expected;
    } cases[] = {
        {"one used", {1}, {"TaskExploCanticleView 2"}},
        {"every one used", {0, 1, 2}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DungeonManager::CanticleList used;
        for (const int i : c.used) used.push_back(DungeonManager::canticles[static_cast<std::size_t>(i)]);
        DungeonManager::canticlesUsed = used;
        const auto idle = Rest();
        StandInCalls::Clear();
        idle->OnOpenCanticle();
        Frames(10);
        EXPECT_EQ(Notes({"TaskExploCanticleView"}), c.expected);
        if (!c.expected.empty()) {
            EXPECT_FALSE(Resting()) << "the view waits for its close";
            // The window's close button.
            Cindral::Dungeon::UI::InputEvents::OnCanticleCloseTriggered.Dispatch();
            Frames(10);
        }
        EXPECT_TRUE(Resting()) << BlackboxManager::LogTasks();
        EXPECT_NE(BlackboxManager::GetCurrentTask(), idle) << "a new rest, not the old one";
    }
}

// What: the menu button stops the input, puts the pause layer on and leaves the rest as it is.
TEST_F(ExploIdleTest, TheMenuButtonStopsTheInputUnderThePauseLayer)
{
    const auto idle = Rest();
    ASSERT_TRUE(provider->IsActive());
    idle->OnBtnMenuClicked();
    EXPECT_FALSE(provider->IsActive());
    EXPECT_TRUE(GameContextSystem::HasContext(Cindral::Contexts::GameContextDungeonPauseMenu::Instance()));
    EXPECT_EQ(BlackboxManager::GetCurrentTask(), idle);
}

// What: the refresh autosaves at every return in ironman and never otherwise.
TEST_F(ExploIdleTest, TheRefreshAutosavesOnlyInIronman)
{
    for (const bool ironman : {false, true}) {
        SCOPED_TRACE(ironman ? "ironman" : "normal");
        campaign->dataStarhold->settings->IronmanMod(ironman);
        // What the mission's record names, so it can be written.
        RegisterAllOf<Cindral::Dungeon::Exploration::RoomShape>();
        RegisterAllOf<Cindral::Dungeon::Exploration::RoomData>();
        RegisterAllOf<Cindral::Dungeon::Entities::Player>();
        RegisterAllOf<Cindral::Hub::Mission>();
        std::error_code error;
        std::filesystem::remove_all(Root(), error);
        ASSERT_TRUE(RunKept(std::make_shared<TaskExploRefreshIdle>()));
        EXPECT_EQ(SavedFiles() > 0, ironman);
        EXPECT_TRUE(Resting());
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error) - MissingScreenErrors(log), 0) << log.Text();
        log.entries.clear();
    }
}

// What: with nothing in progress the refresh fires only the room's first automatic event, the
// next one on the next refresh; with none left it checks the idle cinematic, rebuilds every
// room's icon and rests.
TEST_F(ExploIdleTest, TheRefreshFiresOneAutomaticEventAtATimeThenRests)
{
    auto* first = EventNode("Scout 1", Event("DungeonEvent_FallenScout"), start->GetPosition());
    auto* second = EventNode("Scout 2", Event("DungeonEvent_FallenScout"), start->GetPosition());
    auto* plain = EventNode("Stele", Event("DungeonEvent_WhisperingStele"), start->GetPosition());
    for (auto* node : {plain, first, second}) start->AddNodeEvent(node);

    ASSERT_TRUE(RunKept(std::make_shared<TaskExploRefreshIdle>()));
    EXPECT_TRUE(first->GetIsStarted());
    EXPECT_FALSE(second->GetIsStarted());
    EXPECT_FALSE(plain->GetIsStarted());
    EXPECT_NE(std::dynamic_pointer_cast<Cindral::Dungeon::Exploration::Tasks::TaskExploEventDialog>(BlackboxManager::GetCurrentTask()),
              nullptr);

    // The first one done, the next refresh fires the second.
    first->SetIsEnded(true);
    DungeonManager::dungeonEvent = nullptr;
    StandInCalls::Clear();
    ASSERT_TRUE(RunKept(std::make_shared<TaskExploRefreshIdle>()));
    EXPECT_TRUE(second->GetIsStarted());
    EXPECT_FALSE(plain->GetIsStarted());

    // None left: the rest.
    second->SetIsEnded(true);
    DungeonManager::dungeonEvent = nullptr;
    StandInCalls::Clear();
    std::vector<int> icons;
    for (RoomTile* room : map->GetRoomTiles()) icons.push_back(room->RefreshEventCount());
    DungeonManager::cinematic = SupportTests::CinematicProbe::AddTo(*scene->CreateGameObject("Cinematic"));
    ASSERT_TRUE(RunKept(std::make_shared<TaskExploRefreshIdle>()));
    DungeonManager::cinematic = nullptr;
    EXPECT_EQ(Notes({"Cinematic"}), Texts{SupportTests::CinematicProbe::Played(SupportTests::CinematicProbe::TRIGGERS::DUNGEON_IDLE)});
    EXPECT_FALSE(plain->GetIsStarted());
    for (std::size_t i = 0; i < icons.size(); ++i) EXPECT_EQ(map->GetRoomTiles()[i]->RefreshEventCount(), icons[i] + 1);
    EXPECT_TRUE(Resting());
}

// What: back from a won fight, the refresh pays the event's victory actions once, as victory
// actions, and reopens its dialog without showing the text again; a later refresh pays nothing.
TEST_F(ExploIdleTest, AWonFightsActionsArePaidOnceThenTheDialogReopensWithoutItsText)
{
    auto* node = EventNode("Stele", Event("DungeonEvent_WhisperingStele"), start->GetPosition());
    node->SetIsStarted(true);
    start->AddNodeEvent(node);
    DungeonManager::dungeonEvent = node;
    auto reward = std::make_shared<Cindral::Dungeon::Exploration::DungeonEventDialogActionRewardIncreaseAwakening>();
    DungeonManager::dungeonEventActionVictory =
        std::make_shared<DungeonManager::DungeonEventDialogActionList>(DungeonManager::DungeonEventDialogActionList{reward});

    ASSERT_TRUE(RunKept(std::make_shared<TaskExploRefreshIdle>()));
    EXPECT_EQ(Kept<Cindral::Dungeon::Timelines::StepUIDungeonEventDialogAddRewardAwakening>().size(), 1u) << "the reward's line";
    EXPECT_EQ(DungeonManager::dungeonEventActionVictory, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Cindral::Dungeon::Exploration::Tasks::TaskExploEventDialog>(BlackboxManager::GetCurrentTask()),
              nullptr);
    EXPECT_TRUE(Kept<Cindral::Dungeon::Timelines::StepUIDungeonEventDialogShow>().empty()) << "the text is not shown again";

    // A reload or a cancel comes back here: nothing is paid twice, and the dialog shows.
    StandInCalls::Clear();
    ASSERT_TRUE(RunKept(std::make_shared<TaskExploRefreshIdle>()));
    EXPECT_TRUE(Kept<Cindral::Dungeon::Timelines::StepUIDungeonEventDialogAddRewardAwakening>().empty());
    EXPECT_EQ(Kept<Cindral::Dungeon::Timelines::StepUIDungeonEventDialogShow>().size(), 1u);
}

} // namespace
