/*
 * Checks what a manager wires up when it is created, what it launches once it is ticked, and what
 * it takes down when it is destroyed. The manager comes from a ManagerFixture, while many of the
 * assertions read static state: the console's command table, the input manager, the node registry,
 * the input events and the line camera. That state can outlive a fixture, so tests reset what they
 * set by hand, and the destruction test lets its fixture go out of scope before it looks at what
 * remains. The last test needs no manager and drives the input manager's argument checks directly.
 */
#include "BlackboxTestSupport.h"

#include "blackbox/BlackboxRoutine.h"
#include "blackbox/Timeline.h"
#include "entities/INodeExtension.h"
#include "entities/Node.h"
#include "framework/Log/Console.h"
#include "framework/camera/CameraContainer.h"
#include "framework/input/InputConfig.h"
#include "framework/input/InputManager.h"
#include "framework/input/InputProvider.h"
#include "framework/rendering/Engine3D.h"
#include "framework/rendering/ScreenSpaceLineRenderer.h"
#include "framework/sound/FmodConfig.h"
#include "framework/sound/FmodEventInstance.h"
#include "tasks/mission/SoundLibrary.h"
#include "helpers/Search.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskExploInitialize.h"
#include "ui/input/ControllerManager.h"
#include "ui/input/InputConfigCindral.h"
#include "ui/input/InputProviderComputer.h"
#include "ui/input/InputEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace BlackboxTests {

using Brasswick::Engine::LogType;
using Brasswick::Input::InputManager;
using Brasswick::Log::Console;
using Cindral::Dungeon::Exploration::Tasks::TaskExploInitialize;

namespace {

// The creation test expects every one of these in the console and the destruction test expects
// none of them, so a name added here is checked both ways.
const std::vector<std::string> kCommands{
    "ReportSave",    "InputManager",      "Blackbox",    "Steps",        "INodeBuffable Factory",
    "INodeDestroyable Factory", "INodeSkillable Factory", "Node Factory", "Blackbox Routines",
    "DefaultInfo",   "SaveDataBase",      "Hierarchy",   "GameContext"};

bool HasCommand(const std::string& name)
{
    return std::any_of(Console::commands.begin(), Console::commands.end(),
                       [&](const auto& entry) { return entry.first == name; });
}

std::string RunCommand(const std::string& name)
{
    for (const auto& [registered, command] : Console::commands) {
        if (registered == name) {
            return command();
        }
    }
    return "<none>";
}

// The exploration counts as launched when the current task is a TaskExploInitialize. Casting a
// null pointer gives null, so having no current task reads as false.
bool Explores()
{
    return dynamic_cast<TaskExploInitialize*>(BlackboxManager::GetCurrentTask().get()) != nullptr;
}

} // namespace

TEST(Wiring, CreationSetsUpInputTimelineStackAndTheConsoleCommands)
{
    using Cindral::Dungeon::Entities::INodeExtension;
    // Both caches are static and may have been filled by an earlier test in the same process.
    // Emptying them first ties the sizes checked below to this fixture's creation.
    INodeExtension::cacheSize1.clear();
    INodeExtension::cacheSize2.clear();
    ManagerFixture fixture;
    EXPECT_TRUE(InputManager::IsInitialized());
    EXPECT_EQ(InputManager::SlotCount(), 4u);
    EXPECT_EQ(BlackboxManager::GetTimeline()->GetLayers().size(), 41u);
    EXPECT_NE(BlackboxManager::GetRoutine(), nullptr);
    EXPECT_EQ(BlackboxManager::GetMb(), fixture.manager);
    EXPECT_EQ(INodeExtension::cacheSize1.size(), 8u) << "the outline offsets are cached at creation";
    EXPECT_EQ(INodeExtension::cacheSize2.size(), 12u);
    for (const std::string& name : kCommands) {
        EXPECT_TRUE(HasCommand(name)) << name;
    }
    // Compared with the timeline's own text, so this checks which timeline the command reads and
    // does not depend on what the steps say.
    EXPECT_EQ(RunCommand("Steps"), BlackboxManager::GetTimeline()->LogSteps());
    // Headings with nothing after them: no task is current yet and no sub task is listed.
    EXPECT_EQ(RunCommand("Blackbox"),
              "Current task: \nList of current active sub tasks: \nList of current deactive sub tasks: \n");
    EXPECT_EQ(RunCommand("Blackbox Routines"), "Begin log stacktrace\n----\nEnd log stacktrace");
    EXPECT_EQ(RunCommand("Node Factory"), "SearchNodeFactory.GetAll()\n");
}

TEST(Wiring, StartLoadsTheConfigurationScenesThenLaunchesTheExploration)
{
    ManagerFixture fixture;
    Brasswick::Rendering::Engine3D* view = fixture.object->AddComponent<Brasswick::Rendering::Engine3D>();
    auto* rig = fixture.object->AddComponent<Brasswick::Camera::CameraContainer>();
    auto* lineCamera = fixture.object->AddComponent<Brasswick::Engine::Camera>();
    rig->lineCamera = lineCamera;
    view->containerCamera = rig;
    // The line camera checked at the end is reached through this chain: engine3D, its
    // containerCamera, then that rig's lineCamera. It is complete before the first tick.
    Cindral::Dungeon::Exploration::DungeonManager::engine3D = view;
    // One of them is loaded already: it is not loaded again.
    fixture.app->Scenes().LoadScene("BattleConfig", Brasswick::Engine::LoadSceneMode::Additive);

    // Zero means "not seen yet", which is why the frames below count from 1.
    int allLoadedAt = 0;
    int launchedAt = 0;
    for (int frame = 1; frame <= 50 && launchedAt == 0; ++frame) {
        fixture.Tick();
        const bool allLoaded = std::all_of(StartScenes().begin(), StartScenes().end(),
                                           [&](const std::string& name) { return fixture.app->Scenes().IsLoaded(name); });
        // Only the first frame that finds all the scenes is kept; later frames find them too and
        // would move the number.
        if (allLoaded && allLoadedAt == 0) {
            allLoadedAt = frame;
        }
        if (Explores()) {
            launchedAt = frame;
        }
    }
    // Launched after every scene is there, one frame later.
    EXPECT_GT(allLoadedAt, 0);
    // If the tick of frame 7 brings in the last scene, allLoadedAt is 7 and the launch must be
    // seen after the tick of frame 8.
    EXPECT_EQ(launchedAt, allLoadedAt + 1);
    ASSERT_TRUE(Explores());
    for (const std::string& name : StartScenes()) {
        EXPECT_TRUE(fixture.app->Scenes().IsLoaded(name)) << name;
    }
    const auto loaded = fixture.app->Scenes().LoadedScenes();
    // IsLoaded would also be true with two copies, so the scenes are counted by name.
    EXPECT_EQ(std::count_if(loaded.begin(), loaded.end(),
                            [](const Brasswick::Engine::Scene* scene) { return scene->Name() == "BattleConfig"; }),
              1);
    EXPECT_EQ(Brasswick::Rendering::ScreenSpaceLineRenderer::GetLineCamera(), lineCamera);
    // Both statics point at components of the fixture's object, which goes away with the fixture,
    // so they are reset before the test returns.
    Cindral::Dungeon::Exploration::DungeonManager::engine3D = nullptr;
    Brasswick::Rendering::ScreenSpaceLineRenderer::SetLineCamera(nullptr);
}

TEST(Wiring, AStartSceneThatCannotLoadIsNamedAndTheExplorationIsNotLaunched)
{
    ManagerFixture fixture(false);
    // Config is the one start scene this test writes, so the start gets past it and stops at
    // ConfigUITablet.
    WriteScene(fixture.content.Path(), "Config");
    LogCapture log;
    fixture.Tick(30);
    EXPECT_FALSE(Explores());
    // Exactly one over thirty frames: the failure is reported once, not again at each tick.
    EXPECT_EQ(log.Count(LogType::Error, {"\"ConfigUITablet\"", "the exploration is not started"}), 1);
    EXPECT_TRUE(fixture.app->Scenes().IsLoaded("Config"));
    EXPECT_FALSE(fixture.app->Scenes().IsLoaded("BattleConfig"));
}

TEST(Wiring, DestructionStopsTheSoundsAndUndoesEveryPieceOfWiring)
{
    // A listener on an event the cleans drop, and a node in the registry the clear empties.
    int scans = 0;
    Cindral::Dungeon::UI::InputEvents::OnScan.Listen([&](Cindral::Dungeon::Entities::NodeVexilProps*) { ++scans; });
    {
        ManagerFixture fixture;
        auto* registered = fixture.scene->CreateGameObject("Registered")->AddComponent<Cindral::Dungeon::Entities::Node>();
        Cindral::Config::Search::Nodes.Add(registered);
        // Without this check, a node that had never entered the registry would pass the test after
        // the destruction as well.
        ASSERT_TRUE(Cindral::Config::Search::Nodes.Holds(registered));
        // The shipped sound catalogue, so the registry's wrappers have events to stop.
        std::filesystem::copy(SceneTests::ContentDir() / "audio", fixture.content.Path() / "audio",
                              std::filesystem::copy_options::recursive);
        // The table is read from the fixture's content folder, so the catalogue has to be copied
        // there first.
        fixture.app->Audio().LoadTable();
        fixture.scene->CreateGameObject("Sounds")->AddComponent<Brasswick::Sound::SoundLibrary>();
        fixture.scene->CreateGameObject("Music")->AddComponent<Brasswick::Sound::FmodConfig>();
        Brasswick::Sound::FmodEventInstance music("event:/Music/M_Music_Explo");
        fixture.Tick();  // the configuration starts
        Brasswick::Sound::FmodConfig::StartMusic(music, 0.0f);
        // The handler does nothing; it is there so that the count of zero at the end has something
        // to undo.
        Cindral::Dungeon::UI::ControllerManager::AddControllerTypeChangeEvent([](auto) {});
        auto& recorder = dynamic_cast<Brasswick::Engine::RecordingAudioBackend&>(fixture.app->Audio().Backend());
        // Drops the calls made during the set-up, leaving only what follows the destruction to
        // compare.
        recorder.Clear();
        const double destroyedAt = Brasswick::Engine::Time::UnscaledTime();
        // The manager goes first, while the sound registry still lives.
        Brasswick::Engine::GameObject::DestroyImmediate(fixture.object);
        // The fades end as frames pass, so the ticks have to outlast the longest one expected,
        // 3.0.
        fixture.Tick(100);
        EXPECT_FALSE(Cindral::Config::Search::Nodes.Holds(registered)) << "the registries are cleared";
        // Each fade ends in a stop that lets the event fade out; when it lands gives the fade.
        std::vector<std::string> stops;
        for (const Brasswick::Engine::AudioCall& call : recorder.Calls()) {
            if (call.kind != Brasswick::Engine::AudioCall::Kind::StopFadeOut) continue;
            char fade[16];
            // One decimal absorbs the frame step: a stop recorded at 12.52 after a destruction at
            // 12.0 gives "0.5", and the entry reads "snapshot:/Lumivell 0.5".
            std::snprintf(fade, sizeof fade, "%.1f", call.time - destroyedAt);
            stops.push_back(call.path + " " + fade);
        }
        // Comparing whole vectors checks order and duplicates too: the preparation music has to be
        // stopped twice.
        EXPECT_EQ(stops, (std::vector<std::string>{
                             "event:/Ambiance/M_Amb_EnterLumivell 0.5", "snapshot:/Lumivell 0.5",
                             "event:/Ambiance/M_Amb_RoomMechanism 0.5", "event:/Music/M_Music_Explo 1.0",
                             "event:/Ambiance/M_Amb_ORRIVAX_Ascenceur_Loop 1.0",
                             "event:/Music/M_Music_Preparation_Fight 3.0",
                             "event:/Music/M_Music_Preparation_Fight 3.0"}));
    }
    for (const std::string& name : kCommands) {
        EXPECT_FALSE(HasCommand(name)) << name;
    }
    EXPECT_EQ(Cindral::Dungeon::UI::ControllerManager::ControllerTypeChangeHandlerCount(), 0u);
    EXPECT_FALSE(InputManager::IsInitialized());
    // Null is enough here because the listener only counts and does not read its argument. Had it
    // stayed registered, scans would be 1.
    Cindral::Dungeon::UI::InputEvents::OnScan.Dispatch(nullptr);
    EXPECT_EQ(scans, 0) << "the input events are cleaned";
    // The listener refers to the local scans, so it must not stay in the static event once the
    // test returns, even when the check above fails.
    Cindral::Dungeon::UI::InputEvents::OnScan.Clean();
}

TEST(Wiring, TheInputManagerRefusesAMissingConfigurationOrProvider)
{
    struct Case {
        bool config;
        bool provider;
        const char* error;
    };
    // Each case leaves out one of the two, so the message tells which check refused. The texts are
    // compared letter for letter and have to follow the thrown ones.
    const Case cases[] = {
        {false, true, "[InputManager] There is no config"},
        {true, false, "[InputManager] There is no priovider"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        try {
            InputManager::Initialize(nullptr, c.config ? std::make_shared<Cindral::Dungeon::UI::InputConfigCindral>() : nullptr,
                                     c.provider ? std::make_shared<Cindral::Dungeon::UI::InputProviderComputer>() : nullptr);
            // Reached only if Initialize returns. ADD_FAILURE does not leave the test, so the next
            // case still runs.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
        EXPECT_FALSE(InputManager::IsInitialized());
    }
}

} // namespace BlackboxTests
