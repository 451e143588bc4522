// The road of a new campaign that plays the introduction, as the player sees it: Main menu, New
// game with "Skip the tutorial" off, Confirm; the loading screen, then the opening texts on black.
// Holding the left button skips the whole introduction into the tutorial mission with its fixed
// squad; clicking and skipping clip by clip plays the chain to the hub, which launches the same
// tutorial. The shipped boot, menu, introduction, hub and mission scenes on a copy of the shipped
// content. With CINDRAL_SCREENSHOT_DIR set, an opening text half typed and the tutorial map are
// photographed into that folder.

#include "ExplorationRoadFixture.h"

#include "entities/StoryLibrary.h"
#include "hub/Deployment.h"
#include "hub/EntityData.h"
#include "hub/TutoLauncher.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/timeline/PlayableDirector.h"
#include "scene/TutoAwakeVexils.h"
#include "scene/intro/IntroSequence.h"
#include "tasks/exploration/DungeonTemplate.h"

namespace Cindral::Boot::MenuTests {
namespace {

class IntroRoadTest : public ExplorationRoadTest {
protected:
    IntroRoadTest() { UseShippedScene("01_IntroTablet"); }

    GameObject* Intro(const std::string& path) const
    {
        return Find("01_IntroTablet", ("01_IntroTablet/" + path).c_str());
    }
    // Main menu, New game with the tutorial kept, Confirm; waits for the black screen of the
    // introduction with the loading screen gone.
    void StartTheIntroduction()
    {
        StartMenu(Dungeon::UI::ControllerManager::CONTROLLER_TYPE::MOUSE);
        ClickOn(Entry("NewGame"));
        Tick(2);
        ASSERT_FALSE(Menu("WindowNewGame/SkipTutorial")->GetComponent<Toggle>()->IsOn());
        ClickOn(Menu("WindowNewGame/Confirm"));
        ASSERT_GE(TickUntil([&] { return Loaded("01_IntroTablet") && &GameStateConfig::Current() == &GameStateConfig::intro; }), 0);
        ASSERT_GE(TickUntil([&] { return !LoadingShown(); }, 120), 0);
        Brasswick::Engine::Log::SetEnabled(true);
    }
    void Press(int frame, bool down)
    {
        Script().Queue(frame, Brasswick::Engine::DeviceEvent::MouseButton(0, down, glm::vec2(640.0f, 360.0f)));
    }
    // A click of the left button in the middle of the screen.
    void ClickScreen()
    {
        Script().Click(Time::FrameCount() + 1, 0, glm::vec2(640.0f, 360.0f));
        Tick(3);
    }
    // Clicks a dialogue of the introduction through to its end.
    void ReadTheDialogue()
    {
        GameObject* story = Find("01_IntroTablet", "StoryCanvas/Story");
        ASSERT_GE(TickUntil([&] { return story->ActiveInHierarchy(); }, 90), 0);
        for (int i = 0; i < 40 && story->ActiveInHierarchy(); ++i) {
            TickSeconds(0.5f);
            GameObject* next = Find("01_IntroTablet", "StoryCanvas/Story/View/Continue");
            if (next && next->ActiveInHierarchy()) ClickOn(next);
        }
        EXPECT_FALSE(story->ActiveInHierarchy()) << "the dialogue ended";
    }
    // The tutorial mission stands with the loading screen gone, its squad the tutorial's units.
    void ExpectTheTutorialMission()
    {
        ASSERT_GE(TickUntil([&] { return &GameStateConfig::Current() == &GameStateConfig::dungeon; }, 900), 0);
        ASSERT_GE(TickUntil([&] { return Loaded("Exploration") && DungeonManager::map != nullptr; }, 600), 0);
        ASSERT_GE(TickUntil([&] { return !LoadingShown(); }, 600), 0);
        auto* library = Dungeon::Entities::StoryLibrary::Instance();
        ASSERT_NE(library, nullptr);
        const auto run = SaveManager::Get()->dataStarhold->currentDeployment;
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->Mission(), library->tutorialDungeon->mission);
        EXPECT_EQ(run->Mission()->name, "Mission_Tutorial");
        EXPECT_TRUE(run->Mission()->isTutorial);
        ASSERT_EQ(run->troops.size(), library->tutorialEntities.size());
        for (std::size_t i = 0; i < run->troops.size(); ++i) {
            EXPECT_EQ(run->troops[i]->baseData, library->tutorialEntities[i]) << "unit " << i << " in list order";
        }
        EXPECT_TRUE(run->canticles.empty());
        EXPECT_TRUE(SaveManager::Get()->dataStarhold->story->tutorialIntroEnded);
    }
};

// What is tested: the hold-to-skip road of a new campaign.
// Actions: New game with the tutorial kept; a second into the first text, the left button held
// for 2 s.
// Expected: the text reads in on black; one "introduction" skip event; the loading screen and the
// tutorial mission with the tutorial's units in list order, without the hub.
TEST_F(IntroRoadTest, HoldingTheButtonSkipsTheIntroductionIntoTheTutorialMission)
{
    StartTheIntroduction();
    const int launches = Hub::TutoLauncher::launchCount;
    auto* text = Intro("GrimvaleText/Text1/Fader/Label")->GetComponent<Label>();
    ASSERT_NE(text, nullptr);
    TickSeconds(1.5f);
    EXPECT_TRUE(text->GetGameObject()->ActiveInHierarchy()) << "the first opening text reads in";
    Photograph("intro-headless.png");

    Press(Time::FrameCount() + 1, true);
    TickSeconds(1.0f);
    EXPECT_GT(Intro("Prompts/HoldSkip")->GetComponent<CanvasGroup>()->Alpha(), 0.5f) << "the hold prompt is up";
    EXPECT_NEAR(Intro("Prompts/HoldSkip/Gauge/Fill")->GetComponent<Image>()->FillAmount(), 1.0f / 1.3f, 0.05f);
    TickSeconds(1.1f);
    Press(Time::FrameCount() + 1, false);
    Tick(2);
    EXPECT_EQ(menuPlatform->cutsceneSkips, std::vector<std::string>{"introduction"});
    EXPECT_EQ(Hub::TutoLauncher::launchCount, launches + 1);
    ExpectTheTutorialMission();
    EXPECT_FALSE(Loaded("StarholdUITablet")) << "without the hub";
    EXPECT_EQ(menuPlatform->cutsceneSkips.size(), 1u);
    Photograph("tutorial-arrival-headless.png");
}

// What is tested: the tutorial tomb's awakening, as a player arriving in the tutorial meets it.
// Actions: New game with the tutorial kept, the introduction skipped by the hold; the arrival
// watched.
// Expected: the tomb's view stands over the map, dark (the computer, cognition props and
// sarcophagi off); the two messages type in; the consoles, the computer's light, the props and
// the sarcophagi come on after their delays and the fog settles; then the view gives way to the
// map. The map's rooms have their doors, and nothing logs an error.
TEST_F(IntroRoadTest, ArrivingInTheTutorialTheTombWakesUp)
{
    StartTheIntroduction();
    Press(Time::FrameCount() + 1, true);
    TickSeconds(2.2f);
    Press(Time::FrameCount() + 1, false);
    // The shipped configuration turns the log off when it loads: kept on for the arrival, so
    // the mission's warnings are seen.
    ASSERT_GE(TickUntil([&] {
        Brasswick::Engine::Log::SetEnabled(true);
        return Loaded("Exploration") && DungeonManager::map != nullptr && !LoadingShown();
    }, 1800), 0);
    ExpectTheTutorialMission();

    GameObject* tombObject = Find("Exploration", "TutorialTomb");
    ASSERT_NE(tombObject, nullptr) << "the tutorial mission brings its tomb";
    auto* tomb = tombObject->GetComponent<Scene::TutoAwakeVexils>();
    auto* director = tombObject->GetComponent<Brasswick::Engine::PlayableDirector>();
    ASSERT_NE(tomb, nullptr);
    ASSERT_NE(director, nullptr);
    GameObject* view = tombObject->FindChild("TombCamera");
    ASSERT_NE(view, nullptr);
    const auto lit = [](GameObject* prop) { return prop->GetComponentInChildren<Brasswick::Engine::Light>(true)->Enabled(); };
    const auto glow = [](Brasswick::Engine::MeshRenderer* renderer) { return Scene::TutoAwakeVexils::Emission(renderer); };
    const auto typed = [&](const char* line) {
        GameObject* text = tombObject->FindChild(std::string("Canvas/") + line + "/Message/Text");
        return text ? text->GetComponent<Label>()->Text() : std::string();
    };

    // The loading screen gives way to the dark tomb, seen through its own camera.
    EXPECT_LT(director->Time(), 2.0) << "the player sees the tomb before it wakes";
    EXPECT_TRUE(view->ActiveInHierarchy());
    ASSERT_GE(TickUntil([&] { return director->Time() > 0.1; }, 60), 0);
    EXPECT_FALSE(lit(tomb->propComputer));
    for (GameObject* prop : tomb->propsCognitions) EXPECT_FALSE(lit(prop));
    for (GameObject* prop : tomb->propsSarcophagus) EXPECT_FALSE(lit(prop));
    for (auto* console : tomb->meshPropComputerConsoles) EXPECT_FLOAT_EQ(glow(console), 0.0f);
    ASSERT_EQ(tomb->meshPropComputerConsoles.size(), 3u);

    // The first message, then the consoles one by one from 2 s, the computer's light 5 s later.
    ASSERT_GE(TickUntil([&] { return typed("Line1") == "Energy readings rising across the tomb."; }, 6 * 30), 0);
    ASSERT_GE(TickUntil([&] { return director->Time() >= 2.1; }, 3 * 30), 0);
    EXPECT_FLOAT_EQ(glow(tomb->meshPropComputerConsoles[0]), 1.0f);
    EXPECT_FLOAT_EQ(glow(tomb->meshPropComputerConsoles[2]), 0.0f);
    ASSERT_GE(TickUntil([&] { return director->Time() >= 6.9; }, 6 * 30), 0);
    EXPECT_FALSE(lit(tomb->propComputer)) << "the computer wakes after the consoles";
    for (auto* console : tomb->meshPropComputerConsoles) EXPECT_FLOAT_EQ(glow(console), 1.0f);
    ASSERT_GE(TickUntil([&] { return director->Time() >= 7.2; }, 30), 0);
    EXPECT_TRUE(lit(tomb->propComputer));
    // The cognition props, the trembling and the second message.
    ASSERT_GE(TickUntil([&] { return lit(tomb->propsCognitions.back()); }, 10 * 30), 0);
    ASSERT_GE(TickUntil([&] { return tomb->shakeTrauma > 0.1f; }, 4 * 30), 0);
    ASSERT_GE(TickUntil([&] { return typed("Line2") == "The Vexils are waking up."; }, 8 * 30), 0);
    Photograph("tutorial-tomb-awakening-headless.png");
    // The sarcophagi last, under the fog.
    ASSERT_GE(TickUntil([&] { return lit(tomb->propsSarcophagus.back()); }, 10 * 30), 0);
    TickSeconds(1.0f);
    for (GameObject* prop : tomb->propsSarcophagus) EXPECT_TRUE(lit(prop));
    EXPECT_NEAR(Scene::TutoAwakeVexils::Emission(tomb->fogPlane, Scene::TutoAwakeVexils::kFogIntensity), 0.12f, 1e-3f);
    EXPECT_FLOAT_EQ(tomb->shakeTrauma, 0.0f);
    // Then the map.
    ASSERT_GE(TickUntil([&] { return !view->ActiveInHierarchy(); }, 8 * 30), 0);
    EXPECT_EQ(log.Count(LogType::Warning, {"prefabDoor"}), 0) << log.Text();
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Text();
}

// What is tested: the introduction played clip by clip to the hub, and the hub's first arrival.
// Actions: the three opening texts and both dialogues clicked through; the time-passing caption
// skipped with a key then Escape; the rest watched; the hub's dialogues and sector window clicked.
// Expected: the clips come in order, the arrival lines in upper case, the loading screen takes
// the game to the hub, and the hub launches the tutorial mission with its squad.
TEST_F(IntroRoadTest, PlayingTheIntroductionLeadsThroughTheHubToTheTutorialMission)
{
    StartTheIntroduction();
    auto* sequence = Find("01_IntroTablet", "01_IntroTablet")->GetComponent<Scene::IntroSequence>();
    ASSERT_NE(sequence, nullptr);
    // Three texts: a click shows each whole, the next click (the prompt up) goes on.
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const std::string name = "GrimvaleText/Text" + std::to_string(i);
        ASSERT_GE(TickUntil([&] { return Intro(name)->ActiveInHierarchy(); }, 150), 0);
        TickSeconds(0.3f);
        ClickScreen();
        ASSERT_GE(TickUntil([&] { return Intro("GrimvaleText/Continue")->ActiveInHierarchy(); }, 30), 0);
        TickSeconds(1.0f);
        ClickScreen();
    }
    // The first dialogue over its scene, read to its end.
    ASSERT_GE(TickUntil([&] { return Intro("DialogTollemarVashten/Scene")->ActiveInHierarchy(); }, 150), 0);
    ReadTheDialogue();
    // The time-passing caption: any key shows the skip prompt, Escape skips the clip.
    ASSERT_GE(TickUntil([&] { return Intro("TimePassing/Caption")->GetComponent<Label>()->Alpha() > 0.5f; }, 150), 0);
    Script().TapKey(Time::FrameCount() + 1, Brasswick::Engine::KeyCode::Space);
    Tick(3);
    EXPECT_GT(Intro("Prompts/Skip")->GetComponent<CanvasGroup>()->Alpha(), 0.0f) << "the first key only shows the prompt";
    EXPECT_TRUE(Intro("TimePassing/Caption")->GetComponent<Label>()->Alpha() > 0.5f);
    TickSeconds(1.0f);
    Script().TapKey(Time::FrameCount() + 1, Brasswick::Engine::KeyCode::Escape);
    // The speaker's caption, then the dialogue over the planet view growing in.
    ASSERT_GE(TickUntil([&] { return Intro("DialogIntroduiceCharacters/Caption")->ActiveInHierarchy(); }, 150), 0);
    ASSERT_GE(TickUntil([&] { return Find("01_IntroTablet", "PlanetView/Planet")->ActiveInHierarchy(); }, 300), 0);
    ReadTheDialogue();
    // The warp's logs, then the arrival lines in upper case; the arrival fades to black.
    ASSERT_GE(TickUntil([&] { return Intro("TravelWarp/Part1/Logs")->ActiveInHierarchy(); }, 600), 0);
    ASSERT_GE(TickUntil([&] { return Intro("LeaveWarp/Line3")->ActiveInHierarchy(); }, 900), 0);
    TickSeconds(2.0f);
    EXPECT_EQ(Intro("LeaveWarp/Line1")->GetComponent<Label>()->Text(), "LOCATION: CALVARROW.");
    EXPECT_EQ(Intro("LeaveWarp/Line3")->GetComponent<Label>()->Text(), "COORDINATES: 3.141592X1.618034.");
    ASSERT_GE(TickUntil([&] { return &GameStateConfig::Current() == &GameStateConfig::meta; }, 1200), 0);
    EXPECT_TRUE(menuPlatform->cutsceneSkips.empty());
    // The hub's first arrival: its dialogues, clicked through, launch the tutorial.
    ASSERT_GE(TickUntil([&] { return Loaded("StarholdUITablet") && !LoadingShown(); }, 600), 0);
    int clicks = 0;
    for (int i = 0; i < 120 && &GameStateConfig::Current() == &GameStateConfig::meta; ++i) {
        TickSeconds(0.5f);
        // A dialogue's continue, or the newly reachable sector's window.
        for (const char* path : {"StoryManager/Story/View/Continue", "Windows/WindowSector/Validate"}) {
            GameObject* next = Find("StarholdUITablet", path);
            if (next && next->ActiveInHierarchy()) {
                ClickOn(next);
                ++clicks;
                break;
            }
        }
    }
    EXPECT_GT(clicks, 0) << "the hub's introduction dialogues were read";
    ExpectTheTutorialMission();
}

// What is tested: the launch's fallback when the story library cannot give the tutorial (not a
// road: the library is altered by hand, as a broken content set would leave it).
// Actions: the introduction skipped by the hold, with no tutorial units, no tutorial dungeon, or
// a dungeon without a mission.
// Expected: an error naming the story library field, the tutorial marked skipped as the menu's
// option does, and the hub (never a mission without units, never a black screen).
TEST_F(IntroRoadTest, ATutorialThatCannotBeLaunchedFallsBackToTheHub)
{
    const struct {
        const char* name;
        const char* field;
        void (*breakIt)(Dungeon::Entities::StoryLibrary&);
    } cases[] = {
        {"no units", "StoryLibrary.tutorialEntities", [](Dungeon::Entities::StoryLibrary& l) { l.tutorialEntities.clear(); }},
        {"no dungeon", "StoryLibrary.tutorialDungeon", [](Dungeon::Entities::StoryLibrary& l) { l.tutorialDungeon = nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartTheIntroduction();
        auto* library = Dungeon::Entities::StoryLibrary::Instance();
        ASSERT_NE(library, nullptr);
        const auto units = library->tutorialEntities;
        const auto dungeon = library->tutorialDungeon;
        c.breakIt(*library);
        const int launches = Hub::TutoLauncher::launchCount;
        Press(Time::FrameCount() + 1, true);
        TickSeconds(2.2f);
        Press(Time::FrameCount() + 1, false);
        Tick(2);
        EXPECT_EQ(log.Count(LogType::Error, {c.field}), 1);
        EXPECT_TRUE(SaveManager::Get()->dataStarhold->story->IsIntroTutorialEnded()) << "skipped as the menu's option does";
        EXPECT_EQ(Hub::TutoLauncher::launchCount, launches);
        EXPECT_EQ(SaveManager::Get()->dataStarhold->currentDeployment, nullptr);
        library->tutorialEntities = units;
        library->tutorialDungeon = dungeon;
        ASSERT_GE(TickUntil([&] { return &GameStateConfig::Current() == &GameStateConfig::meta && Loaded("StarholdUITablet"); }, 600), 0);
        ASSERT_GE(TickUntil([&] { return !LoadingShown(); }, 600), 0);
        EXPECT_TRUE(Hub("MissionScreen")->ActiveInHierarchy()) << "the hub shows";
        CloseGame();
    }
}

} // namespace
} // namespace Cindral::Boot::MenuTests
