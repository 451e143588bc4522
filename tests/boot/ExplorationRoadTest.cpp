// From the ship into a mission, as the player sees it: a new campaign, the first giver's
// mission deployed with one commander, the loading screen, then the generated tomb behind it
// once the screen has faded. The shipped boot, menu, hub and mission scenes on a copy of the
// shipped content. With CINDRAL_SCREENSHOT_DIR set, the map is photographed into that folder.

#include "platform/ui/Button.h"
#include "ExplorationRoadFixture.h"

#include "ui/mission/UIExploEventPreview.h"
#include "ui/mission/UIExploEventsPreview.h"

#include <gmock/gmock.h>

namespace Cindral::Boot::MenuTests {
namespace {

TEST_F(ExplorationRoadTest, TheLaunchBuildsTheTombAndLiftsTheLoadingScreenOverTheStartRoom)
{
    ArriveOnTheShip();
    const auto mission = DeployTheFirstMission();
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->name, "Mission_Sethnar_01");
    ASSERT_GE(TickUntil([&] { return &GameStateConfig::Current() == &GameStateConfig::dungeon; }, 300), 0);
    const std::size_t mark = Mark();
    now = now + TimeSpan::FromSeconds(3600);
    const auto launchedAt = now;
    ASSERT_GE(TickUntil([&] { return Loaded("Exploration") && DungeonManager::map != nullptr; }, 600), 0);
    // The loading screen fades over 2 s once the tomb stands.
    ASSERT_GE(TickUntil([&] { return !LoadingShown(); }, 600), 0);
    TickSeconds(0.5f);

    const Dungeon::Exploration::Map* map = DungeonManager::map.get();
    ASSERT_NE(map, nullptr) << log.Text();
    EXPECT_EQ(DungeonManager::mission, mission);
    EXPECT_TRUE(DungeonManager::go.Get()->ActiveInHierarchy()) << "the exploration view is shown";
    // Every room with its borders, the roads laid, the floor with its holes.
    ASSERT_GE(map->GetRoomTiles().size(), 2u);
    for (const auto* room : map->GetRoomTiles()) {
        EXPECT_TRUE(room->GetGameObject()->ActiveInHierarchy()) << room->GetGameObject()->Name();
        EXPECT_GT(room->GetGameObject()->ChildCount(), 0u) << room->GetGameObject()->Name();
    }
    EXPECT_FALSE(map->GetRoomConnections().empty());
    EXPECT_GT(map->ContainerConnection()->ChildCount(), 0u);
    EXPECT_EQ(map->GenerateFloorCount(), 1);
    EXPECT_GT(map->ContainerFloor()->ChildCount(), 0u);
    int holes = 0;
    for (int x = 0; x < map->width; ++x) {
        for (int y = 0; y < map->height; ++y) holes += map->IsHole(x, y) ? 1 : 0;
    }
    EXPECT_GT(holes, 0);

    // The camera over the start room; the squad waits out of sight.
    const Dungeon::Exploration::RoomTile* start = map->GetStartRoom();
    ASSERT_NE(start, nullptr);
    auto* rig = Find("Exploration", "Exploration/Engine3D/CameraRig");
    ASSERT_NE(rig, nullptr);
    const glm::vec3 camera = rig->GetTransform().Position();
    const glm::vec3 room = start->GetGameObject()->GetTransform().Position();
    EXPECT_NEAR(camera.x, room.x, 0.5f);
    EXPECT_NEAR(camera.z, room.z, 0.5f);
    std::size_t units = 0;
    for (auto* unit : DungeonManager::GetAllCindralPlayable()) {
        ++units;
        auto* object = dynamic_cast<Brasswick::Engine::Component*>(unit)->GetGameObject();
        EXPECT_FALSE(object->ActiveInHierarchy() && object->GetTransform().Position().x < 1000.0f) << object->Name();
    }
    EXPECT_EQ(units, 1u);

    // The map's lines read, the squad rests.
    ASSERT_GE(TickUntil([] { return StoryShown(); }, 300), 0);
    ReadTheStory();
    ASSERT_GE(TickUntil([] { return Resting(); }, 300), 0);

    // Ambience and an exploration track.
    EXPECT_TRUE(Played("event:/Ambiance/", mark));
    EXPECT_TRUE(Played("event:/Music/M_Music_Explo", mark));
    // One autosave, holding the mission, written at the start-up.
    std::vector<std::shared_ptr<Saves::SaveState>> written;
    const auto writtenAtLaunch = [&] {
        written.clear();
        for (const auto& state : SaveManager::GetAutoSaveStates()) {
            if (state && state->data.dateUpdated == launchedAt) written.push_back(state);
        }
        return !written.empty();
    };
    // Written once the start-up's last step (the map's lines) is over.
    ASSERT_GE(TickUntil(writtenAtLaunch, 30), 0);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0]->data.state, Saves::SaveState::Data::STATE::DUNGEON);
    EXPECT_THAT(written[0]->data.missionName, ::testing::HasSubstr(I2LocalizationManager::TranslateAndFormat(mission->missionName)));
    for (const LogCapture::Entry& entry : log.entries) {
        if (entry.type == LogType::Error || entry.type == LogType::Exception) ADD_FAILURE() << entry.message;
    }
    Photograph("exploration-road-headless.png");
}

// What: the mission's opening as the player meets it.
// Actions: launch the first mission with one commander, read the map's lines.
// Expected: the title banner names the mission and its deployment over the exploration bar,
// whose canticle button shows the mission's canticles left and whose gauge shows the enemy's
// initiative; the banner goes after its 4 s, the bar stays. With CINDRAL_SCREENSHOT_DIR set, the
// opening is photographed.
TEST_F(ExplorationRoadTest, TheMissionOpensWithItsTitleBannerOverTheExplorationBar)
{
    ArriveOnTheShip();
    const auto mission = LaunchTheFirstMission();
    ASSERT_NE(mission, nullptr);
    ASSERT_GE(TickUntil([] { return StoryShown(); }, 600), 0) << "the map's lines never showed";
    ReadTheStory();
    auto* banner = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIExploMissionStart>();
    auto* bar = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIExploControl>();
    auto* canticle = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIExploCanticle>();
    auto* initiative = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIExploInitiative>();
    ASSERT_TRUE(banner && bar && canticle && initiative) << "the shipped mission interface carries them";
    ASSERT_GE(TickUntil([&] { return banner->IsShown(); }, 120), 0) << "the title never showed";
    TickSeconds(1.5f);

    EXPECT_TRUE(banner->IsShown());
    EXPECT_EQ(banner->MissionName(), I2LocalizationManager::TranslateAndFormat(mission->missionName));
    EXPECT_EQ(banner->DeploymentText(), "Deployment 1") << "the campaign's first mission";
    const auto* rect = bar->GetGameObject()->GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 0.0f) << "the exploration bar is up";
    const int used = DungeonManager::canticlesUsed ? static_cast<int>(DungeonManager::canticlesUsed->size()) : 0;
    EXPECT_TRUE(canticle->IsShown());
    EXPECT_EQ(canticle->Count(), static_cast<int>(DungeonManager::canticles.size()) - used);
    EXPECT_EQ(canticle->IsEnabled(), canticle->Count() > 0);
    EXPECT_TRUE(initiative->IsShown());
    EXPECT_EQ(initiative->Value(), 0) << "nothing has moved the initiative yet";
    for (const LogCapture::Entry& entry : log.entries) {
        if (entry.type == LogType::Error || entry.type == LogType::Exception) ADD_FAILURE() << entry.message;
    }
    Photograph("exploration-panels-headless.png");

    TickSeconds(3.5f);
    EXPECT_FALSE(banner->IsShown()) << "the banner goes by itself";
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 0.0f) << "the bar stays";
    EXPECT_TRUE(canticle->IsShown());
}

TEST_F(ExplorationRoadTest, TheFirstMissionExplainsTheMapOnceHoldingTheInputUntilRead)
{
    ArriveOnTheShip();
    ForgetTheExplorationTutorials();
    // The input in force the frame before the popup opens: what its close must give back.
    std::vector<Brasswick::Input::InputContext*> before;
    const auto mission = DeployTheFirstMission();
    ASSERT_NE(mission, nullptr);
    // The map's two lines come first; the popup opens over the rest that follows them.
    ASSERT_GE(TickUntil([] { return StoryShown(); }, 1500), 0) << "the map's lines never showed";
    ReadTheStory();
    ASSERT_GE(TickUntil([&] {
        if (!PopupShown()) before = Brasswick::Input::InputManager::GetAllContexts();
        return PopupShown();
    }, 600), 0) << "the exploration tutorial never opened";
    ASSERT_FALSE(before.empty());
    ASSERT_NE(DungeonManager::map, nullptr);
    // It waits out the loading screen.
    ASSERT_GE(TickUntil([&] { return !LoadingShown(); }, 600), 0);
    EXPECT_TRUE(PopupShown());

    // Mid-screen, with its line, over a map and camera that take nothing.
    const auto rect = Popup()->GetGameObject()->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(rect.Center().x, 640.0f, 2.0f);
    EXPECT_NEAR(rect.Center().y, 360.0f, 2.0f);
    EXPECT_EQ(PopupText(), Brasswick::Engine::LocalizationManager::Translate("Story/TutoExploExplained"));
    EXPECT_TRUE(BothSlotsEmpty()) << Brasswick::Input::InputManager::ContextsToString();
    EXPECT_TRUE(TutorialLayerOn());
    TickSeconds(2.0f);
    EXPECT_TRUE(PopupShown()) << "the popup waits for the player";
    Photograph("exploration-tutorial-headless.png");

    ReadThePopup();
    Tick(3);
    // Back to the rest's own input: the idle context, the camera's.
    ASSERT_GE(before.size(), 2u);
    EXPECT_TRUE(before[0] && typeid(*before[0]) == typeid(Dungeon::UI::InputContextExploIdle));
    EXPECT_TRUE(before[1] && typeid(*before[1]) == typeid(Dungeon::UI::InputContextControlCamera));
    EXPECT_EQ(Brasswick::Input::InputManager::GetAllContexts(), before) << Brasswick::Input::InputManager::ContextsToString();
    EXPECT_FALSE(BothSlotsEmpty());
    EXPECT_FALSE(TutorialLayerOn());
    const auto* story = SaveManager::Get()->dataStarhold->story.get();
    ASSERT_NE(story->tutoExploExplained, nullptr);
    EXPECT_TRUE(story->tutoExploExplained->isEnded);

    // Back on the ship and into the next mission: read once per campaign.
    SaveManager::Get()->dataStarhold->currentDeployment.reset();
    Dungeon::UI::UILoading::GoTo(GameStateConfig::meta, {}, true);
    ASSERT_GE(TickUntil([&] { return Loaded("StarholdUITablet") && Hub("MissionScreen")->ActiveInHierarchy(); }, 900), 0);
    ASSERT_GE(TickUntil([&] { return !LoadingShown(); }, 300), 0);
    ASSERT_NE(LaunchTheFirstMission(), nullptr);
    TickSeconds(3.0f);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(TutorialLayerOn());
    for (const LogCapture::Entry& entry : log.entries) {
        if (entry.type == LogType::Error || entry.type == LogType::Exception) ADD_FAILURE() << entry.message;
    }
}

// What: the awakening gauge crossing its first level as the player raises it.
// Actions: launch the first mission with one commander, walk room to room by clicks over rooms
// without a fight, read what shows.
// Expected: the level's panel with its modifier's line, waiting for the player, after the level
// sound and the rising sound, then the awakening tutorial once. With CINDRAL_SCREENSHOT_DIR set,
// the panel is photographed.
TEST_F(ExplorationRoadTest, ARaiseAcrossALevelSoundsItThenWaitsOnTheModifierAndTheAwakeningTutorialOnce)
{
    ArriveOnTheShip();
    ForgetTheExplorationTutorials();
    ASSERT_NE(LaunchTheFirstMission(), nullptr);
    ASSERT_GE(TickUntil([] { return StoryShown(); }, 900), 0);
    ReadTheStory();
    ASSERT_GE(TickUntil([] { return PopupShown(); }, 900), 0);
    ReadThePopup();
    Tick(3);
    ASSERT_NE(DungeonManager::dungeonAwakeGauge, nullptr);
    ASSERT_NE(Panel(), nullptr);
    // The mission's title banner leaves about 4 s into the mission; a level of awakening takes
    // at least two rooms' walks, so the player meets the panel without it.
    auto* banner = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIExploMissionStart>();
    ASSERT_NE(banner, nullptr);
    ASSERT_GE(TickUntil([&] { return !banner->IsShown(); }, 300), 0) << "the title banner stays up";

    // A walk by clicks into the nearest room not yet visited over rooms without a fight: the
    // room clicked, its door gone through; false when no such room is left or nothing answers.
    using Dungeon::Exploration::NodeDungeonPointer;
    using Dungeon::Exploration::RoomTile;
    auto& record = *DungeonManager::GetCindral()->GetNodePlayerData();
    glm::vec2 goal = record.room;
    const auto walk = [&] {
        const auto fresh = [&](const RoomTile& room) { return !room.IsFight() && !record.HasVisited(room.GetPosition()); };
        RoomTile* room = NextRoomOnTheWay(fresh, [](const RoomTile& room) { return !room.IsFight(); });
        if (!room) {
            ADD_FAILURE() << "no room left to walk into without a fight; gauge " << DungeonManager::dungeonAwakeGauge->GetAwakeValue();
            return false;
        }
        // The rest's input comes with its steps.
        TickUntil([] {
            const auto slots = Brasswick::Input::InputManager::GetAllContexts();
            return !slots.empty() && slots[0] && typeid(*slots[0]) == typeid(Dungeon::UI::InputContextExploIdle);
        }, 120);
        goal = room->GetPosition();
        ClickAt(ExplorationRoadTest::ScreenOf(*room));
        if (TickUntil([&] { return Dungeon::UI::UIExploEvent::isDisplayed || NodeDungeonPointer::isMoving || record.room == goal; }, 120) < 0) {
            ADD_FAILURE() << "the click on the room did nothing";
            return false;
        }
        if (Dungeon::UI::UIExploEvent::isDisplayed) {
            TickSeconds(1.0f);
            GameObject* through = Choice("Events/OpenedDoor_GoThrough");
            if (!through) {
                ADD_FAILURE() << "the door offers no way through";
                return false;
            }
            ClickOn(through);
        }
        return true;
    };
    // The squad stands in the room walked to, at rest.
    const auto arrived = [&] { return record.room == goal && !NodeDungeonPointer::isMoving && Resting(); };
    // A dialog the room opens on its own is left, or moved on from, as a player passing by does.
    const auto passBy = [&] {
        if (!Dungeon::UI::UIExploEvent::isDisplayed) return;
        TickSeconds(1.0f);
        auto* screen = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIExploEvent>();
        GameObject* away = nullptr;
        for (auto* action : screen->GetActions()) {
            const std::string name = action && action->GetInfo() ? action->GetInfo()->name : std::string();
            const auto endsWith = [&](const std::string& tail) {
                return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
            };
            if (endsWith("_Leave") || endsWith("_MoveOn")) away = action->GetGameObject();
        }
        ASSERT_NE(away, nullptr) << "the room's dialog offers no way to pass by";
        ClickOn(away);
        ASSERT_GE(TickUntil([] { return !Dungeon::UI::UIExploEvent::isDisplayed && Resting(); }, 2400), 0);
    };

    // Room after room up to the next level; returns whether the walk that crossed it ended, with
    // the panel's text on the way.
    const auto raise = [&](std::string& shown, std::size_t& shownAt, bool expectTutorial, std::string& tutorialLine) {
        for (int rooms = 0; rooms < 12 && !Panel()->IsShown(); ++rooms) {
            if (!walk()) return false;
            if (TickUntil([&] { return Panel()->IsShown() || arrived(); }, 900) < 0) return false;
            if (Panel()->IsShown()) break;
            Tick(10);
            passBy();
            if (HasFatalFailure()) return false;
        }
        if (!Panel()->IsShown()) return false;
        shown = Panel()->GetShownText();
        shownAt = Mark();
        const auto* context = Brasswick::Input::InputManager::GetAllContexts().at(0);
        EXPECT_TRUE(context && typeid(*context) == typeid(Dungeon::UI::InputContextUIVexilAwakening));
        // The panel replays its gauge before it offers to continue.
        Brasswick::Engine::Button* proceed = Panel()->ContinueButton();
        if (!proceed) return false;
        EXPECT_GE(TickUntil([&] { return proceed->GetGameObject()->ActiveInHierarchy(); }, 120), 0);
        TickSeconds(1.0f);
        EXPECT_TRUE(Panel()->IsShown()) << "the panel waits for the player";
        EXPECT_FALSE(arrived()) << "the walk waits on the panel";
        if (expectTutorial) Photograph("exploration-awakening-headless.png");
        ClickOn(proceed->GetGameObject());
        if (expectTutorial) {
            if (TickUntil([] { return PopupShown(); }, 300) < 0) return false;
            EXPECT_FALSE(Panel()->IsShown());
            tutorialLine = PopupText();
            EXPECT_TRUE(BothSlotsEmpty());
            EXPECT_FALSE(arrived());
            ReadThePopup();
        }
        if (TickUntil([&] { return arrived(); }, 300) < 0) return false;
        Tick(10);
        passBy();
        return !HasFatalFailure();
    };

    const std::size_t mark = Mark();
    std::string shown;
    std::string tutorial;
    std::size_t shownAt = 0;
    ASSERT_TRUE(raise(shown, shownAt, true, tutorial));
    EXPECT_EQ(DungeonManager::dungeonAwakeGauge->GetCurrentAlarmLevel(), Dungeon::Exploration::AWAKE_LEVEL::LEVEL_1);
    const auto modifier = DungeonManager::GetDungeonModifier(Dungeon::Exploration::AWAKE_LEVEL::LEVEL_1);
    ASSERT_NE(modifier, nullptr);
    EXPECT_EQ(shown, Brasswick::Engine::LocalizationManager::Translate(modifier->description));
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(tutorial, Brasswick::Engine::LocalizationManager::Translate("Story/TutoExploAwakeIncrease_1"));
    // Before the panel: the level sound at the new level + 1, then the rising sound.
    const auto& calls = Recorder().Calls();
    std::ptrdiff_t level = -1;
    std::ptrdiff_t rising = -1;
    for (std::size_t i = mark; i < shownAt; ++i) {
        const AudioCall& call = calls[i];
        if (call.kind == AudioCall::Kind::Start && level < 0 &&
            std::find(call.parameters.begin(), call.parameters.end(), std::pair<std::string, float>{"Awakening", 2.0f}) !=
                call.parameters.end()) {
            level = static_cast<std::ptrdiff_t>(i);
        }
        const bool oneShot = call.kind == AudioCall::Kind::OneShot || call.kind == AudioCall::Kind::OneShotAttached;
        if (oneShot && call.path == "event:/SFX/AWAKENING_Gauge/M_DungeonAwakeningGauge_UP") {
            rising = static_cast<std::ptrdiff_t>(i);
        }
    }
    EXPECT_GE(level, 0) << "no level sound with Awakening = 2";
    EXPECT_GT(rising, level) << "the rising sound follows the level sound";

    // The quiet rooms of the first mission end short of the next level (its rooms beyond are
    // fights); the panel is gone and the tutorial stays read.
    TickSeconds(1.0f);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(Panel()->IsShown());
    for (const LogCapture::Entry& entry : log.entries) {
        if (entry.type == LogType::Error || entry.type == LogType::Exception) ADD_FAILURE() << entry.message;
    }
}

// At rest in the start room, then through a door, as the player sees it with the mouse.
// Expected: the map's two lines one at a time; the squad's pointers on cells of their own in the
// start room, which is visited and current; the rooms its doors lead to lit (their appearance
// sound), the others borders only; at rest with the idle input. Hovering a lit room raises its
// walls with the rollover sound; a click opens its door's dialog. "stay" closes it and nothing
// moves; going through walks the pointers into the next room, raises the gauge by the room's
// cost and rests there, with the rooms beyond lit. That room's event stands as a clickable
// preview on the screen's edge, and a click on it opens the event's dialog.
TEST_F(ExplorationRoadTest, AtRestTheDoorsLightTheNextRoomsAndAClickedDoorWalksTheSquadThrough)
{
    using Dungeon::Exploration::NodeDungeonPointer;
    using Dungeon::Exploration::RoomTile;
    ArriveOnTheShip();
    const std::size_t mark = Mark();
    const auto mission = LaunchTheFirstMission();
    ASSERT_NE(mission, nullptr);
    ASSERT_EQ(mission->mapDialog.size(), 2u);
    const Dungeon::Exploration::Map* map = DungeonManager::map.get();
    RoomTile* start = map->GetStartRoom();
    ASSERT_NE(start, nullptr);
    auto& record = *DungeonManager::GetCindral()->GetNodePlayerData();

    // The map's lines, the first one up.
    ASSERT_GE(TickUntil([] { return StoryShown(); }, 600), 0);
    EXPECT_TRUE(StoryTyped(mission->mapDialog[0])) << StoryText();
    // The line's closing pause, then it is complete.
    TickSeconds(0.5f);
    EXPECT_EQ(record.room, start->GetPosition());
    // The squad's pointers (one commander here), each on a cell of its own in the start room.
    const auto& pointers = map->GetCindralPointers();
    ASSERT_EQ(pointers.size(), 1u);
    for (const NodeDungeonPointer* pointer : pointers) {
        EXPECT_TRUE(pointer->GetGameObject()->ActiveInHierarchy());
        EXPECT_TRUE(InRoom(*start, pointer->data->position)) << pointer->data->position.x << " " << pointer->data->position.y;
    }
    // Lit: exactly the rooms the start room's doors lead to.
    std::vector<RoomTile*> lit;
    for (RoomTile* room : map->GetRoomTiles()) {
        if (room->interactable) lit.push_back(room);
    }
    ASSERT_FALSE(lit.empty());
    EXPECT_EQ(std::count(lit.begin(), lit.end(), start), 0);
    EXPECT_TRUE(Shot(RoomTile::kSoundAppear, mark));
    Photograph("exploration-rest-headless.png");
    ClickOn(Mission("Screens/StoryWindow/View/Continue"));
    ASSERT_TRUE(StoryShown());
    EXPECT_TRUE(StoryTyped(mission->mapDialog[1])) << StoryText();
    ReadTheStory();
    ASSERT_GE(TickUntil([] { return Resting(); }, 300), 0) << Dungeon::Blackbox::BlackboxManager::LogTasks();
    Tick(3);
    {
        // The rest's contexts come with its steps.
        TickUntil([] {
            const auto slots = Brasswick::Input::InputManager::GetAllContexts();
            return !slots.empty() && slots[0] && typeid(*slots[0]) == typeid(Dungeon::UI::InputContextExploIdle);
        }, 120);
        const auto contexts = Brasswick::Input::InputManager::GetAllContexts();
        ASSERT_GE(contexts.size(), 2u);
        EXPECT_TRUE(contexts[0] && typeid(*contexts[0]) == typeid(Dungeon::UI::InputContextExploIdle))
            << Brasswick::Input::InputManager::ContextsToString();
        EXPECT_TRUE(contexts[1] && typeid(*contexts[1]) == typeid(Dungeon::UI::InputContextControlCamera));
    }

    // Hovering the first lit room raises its walls; a click opens its door.
    RoomTile* target = lit.front();
    std::size_t at = Mark();
    MoveMouseTo(ScreenOf(*target));
    ASSERT_NE(target->meshWalls, nullptr);
    EXPECT_TRUE(target->meshWalls->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Shot(RoomTile::kSoundRollover, at)) << "no rollover sound";
    const auto openDoor = [&] {
        ClickAt(ScreenOf(*target));
        return TickUntil([] { return Dungeon::UI::UIExploEvent::isDisplayed; }, 120) >= 0;
    };
    ASSERT_TRUE(openDoor()) << "the door's dialog did not open";
    auto* screen = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIExploEvent>();
    ASSERT_NE(screen, nullptr);
    TickSeconds(1.0f);
    ASSERT_EQ(screen->GetActions().size(), 2u);

    // The choices come shuffled: each is found by its caption's term.
    const auto choice = [&](const char* term) -> GameObject* {
        for (auto* action : screen->GetActions()) {
            if (action->GetInfo() && action->GetInfo()->name == term) return action->GetGameObject();
        }
        ADD_FAILURE() << "no choice " << term;
        return nullptr;
    };
    Photograph("exploration-door-headless.png");

    // "stay": the screen closes and nothing moves.
    ClickOn(choice("Events/OpenedDoor_Stay"));
    ASSERT_GE(TickUntil([] { return !Dungeon::UI::UIExploEvent::isDisplayed && Resting(); }, 300), 0)
        << Dungeon::Blackbox::BlackboxManager::LogTasks();
    EXPECT_EQ(record.room, start->GetPosition());
    EXPECT_FALSE(NodeDungeonPointer::isMoving);

    // Through the door: the walk, the new room, the raise, the rest.
    const int awakening = DungeonManager::dungeonAwakeGauge->GetAwakeValue();
    TickSeconds(0.5f);
    ASSERT_TRUE(openDoor()) << "the door's dialog did not open again";
    TickSeconds(1.0f);
    at = Mark();
    ClickOn(choice("Events/OpenedDoor_GoThrough"));
    ASSERT_GE(TickUntil([] { return NodeDungeonPointer::isMoving; }, 300), 0);
    // Clicks on rooms do nothing while the pointers walk.
    EXPECT_FALSE(target->CanInteract());
    ASSERT_GE(TickUntil([&] { return record.room == target->GetPosition() && Resting(); }, 900), 0);
    EXPECT_FALSE(NodeDungeonPointer::isMoving);
    EXPECT_EQ(DungeonManager::dungeonAwakeGauge->GetAwakeValue(), awakening + 2);
    EXPECT_TRUE(Shot("event:/UI/UI_EXPLORATION/M_EXPLO_MarcheForgewright", at)) << "no walking sound";
    for (const NodeDungeonPointer* pointer : pointers) {
        EXPECT_TRUE(InRoom(*target, pointer->data->position)) << pointer->data->position.x << " " << pointer->data->position.y;
    }
    EXPECT_FALSE(target->interactable);
    Photograph("exploration-moved-headless.png");

    // The camera at rest: the wheel does nothing here; a drag pans the rig the way the cursor went.
    auto* eye = DungeonManager::ContainerCamera()->mainCamera.Get();
    auto* rig = Find("Exploration", "Exploration/Engine3D/CameraRig");
    ASSERT_NE(eye, nullptr);
    ASSERT_NE(rig, nullptr);
    const float zoom = eye->GetTransform()->LocalPosition().z;
    Script().Queue(Time::FrameCount() + 1, DeviceEvent::Wheel(1.0f));
    TickSeconds(0.5f);
    EXPECT_EQ(eye->GetTransform()->LocalPosition().z, zoom);
    const glm::vec3 from = rig->GetTransform().Position();
    const glm::vec2 grab(900.0f, 450.0f);
    const std::int64_t frame = Time::FrameCount();
    Script().Queue(frame + 1, DeviceEvent::MouseMoveTo(grab));
    Script().Queue(frame + 2, DeviceEvent::MouseButton(0, true, grab));
    for (int step = 1; step <= 10; ++step) {
        Script().Queue(frame + 2 + step, DeviceEvent::MouseMoveTo(grab - glm::vec2(20.0f * static_cast<float>(step), 0.0f)));
    }
    Script().Queue(frame + 14, DeviceEvent::MouseButton(0, false, grab - glm::vec2(200.0f, 0.0f)));
    TickSeconds(1.5f);
    EXPECT_GT(glm::length(rig->GetTransform().Position() - from), 1.0f) << "the drag did not move the camera";
    EXPECT_EQ(record.room, target->GetPosition()) << "a drag is no click";

    // The room's event stands as a preview on the screen's edge; a click on it opens its dialog.
    auto* previews = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIExploEventsPreview>();
    ASSERT_NE(previews, nullptr);
    Dungeon::UI::UIExploEventPreview* shown = nullptr;
    for (std::size_t i = 0; i < previews->GetGameObject()->ChildCount() && !shown; ++i) {
        auto* tile = previews->GetGameObject()->GetChild(i)->GetComponent<Dungeon::UI::UIExploEventPreview>();
        if (tile && tile->IsShown()) shown = tile;
    }
    ASSERT_NE(shown, nullptr) << "no event preview on the screen";
    EXPECT_TRUE(shown->IsInteractable());
    ClickOn(shown->GetGameObject());
    ASSERT_GE(TickUntil([] { return Dungeon::UI::UIExploEvent::isDisplayed; }, 300), 0) << "the preview's click opened no dialog";
    EXPECT_EQ(DungeonManager::dungeonEvent, shown->GetNodeEvent());
    for (const LogCapture::Entry& entry : log.entries) {
        if (entry.type == LogType::Error || entry.type == LogType::Exception) ADD_FAILURE() << entry.message;
    }
}

} // namespace
} // namespace Cindral::Boot::MenuTests
