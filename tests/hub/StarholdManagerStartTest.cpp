#include "HubRootFixture.h"

#include "entities/ForgewrightDataBase.h"
#include "framework/Log/Console.h"
#include "hub/CustomizationForgewright.h"
#include "hub/StarholdSectorMission.h"
#include "hub/StarholdSectorShop.h"
#include "hub/StarholdSoundLibrary.h"
#include "hub/StarholdTest.h"
#include "hub/UIStarholdNav.h"
#include "hub/UIStarholdWindowMission.h"
#include "hub/UIStarholdWindowShop.h"
#include "hub/UIStarholdWindowTeam.h"
#include "platform/render/Camera.h"
#include "ui/mission/UILoading.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace HubRootTests {
namespace {

using ::testing::ElementsAre;
using Brasswick::Engine::LogType;
using Cindral::Dungeon::UI::UILoading;
using Hub::StarholdManager;
using Hub::UIStarhold;

const char* const kSectors[] = {"SectorMission", "SectorShop", "SectorTeam", "SectorCustomization"};

bool HasCommand(const std::string& name)
{
    const auto& commands = Brasswick::Log::Console::commands;
    return std::any_of(commands.begin(), commands.end(), [&](const auto& each) { return each.first == name; });
}

class StarholdManagerStartTest : public HubRootTest {
protected:
    StarholdManagerStartTest()
    {
        // The hub is entered behind the loading screen, with its sound library.
        Load("TestLoadingScreen");
        app->Scenes().GetSceneByName("Config")->CreateGameObject("Sounds")->AddComponent<Hub::StarholdSoundLibrary>();
        UILoading::Show(0.0f);
        StarholdManager::metaEnterCounter = -1;
        StarholdManager::musicOffset = 3;
    }
    ~StarholdManagerStartTest() override { StarholdManager::metaEnterCounter = -1; }

    // Both hub scenes as the hub state loads them, the interface first; a probe sector after the
    // four real ones.
    void EnterHub()
    {
        Load("StarholdUITablet");
        Load("StarholdGlobal");
        ASSERT_NE(StarholdManager::instance.Get(), nullptr);
        StarholdManager::instance->GetGameObject()->CreateChild("SectorProbe")->AddComponent<ProbeSector>();
        // The root's set-up noted through a probe screen.
        AddScreen("ProbeScreen", false);
    }
    std::vector<std::string> Showing() const
    {
        std::vector<std::string> names;
        for (const char* name : kSectors) {
            if (Ship(name)->ActiveSelf()) names.push_back(name);
        }
        return names;
    }
};

// What is tested: the hub start in its order: locked while the scenes load, counted, the sectors
// set up one at a time with the hub unlocked, a frame apart, then the mission sector shown, the
// console dumps registered, the root's Init (the default entry opens the mission screen and its
// sector with the glitch), and a frame later the loading screen going, the ship's ambience and
// the first track.
TEST_F(StarholdManagerStartTest, TheHubStartRunsItsStepsInOrder)
{
    EnterHub();
    app->Tick();
    EXPECT_EQ(StarholdManager::metaEnterCounter, 0);
    EXPECT_EQ(StarholdManager::musicOffset, 0);
    TickFrames(*app, 60);

    EXPECT_THAT(Notes(), ElementsAre("sector begin unlocked showing 1", "sector end unlocked showing 1",
                                     "init ProbeScreen active"));
    EXPECT_FALSE(UIStarhold::IsLocked());
    EXPECT_THAT(Showing(), ElementsAre("SectorMission"));
    EXPECT_FALSE(Ship("SectorProbe")->ActiveSelf());
    EXPECT_EQ(Ship("SectorMission/Camera")->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_NE(Ship("SectorShop/Camera")->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(HasCommand(StarholdManager::COMMAND_HIERARCHY));

    auto* mission = UIStarhold::GetWindow<Hub::UIStarholdWindowMission>();
    EXPECT_EQ(UIStarhold::currentWindow, mission);
    EXPECT_TRUE(mission->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(UIStarhold::uiNav->btnMission->IsSelected());

    EXPECT_FALSE(UILoading::Instance()->IsShown());
    EXPECT_THAT(Started(), ElementsAre("event:/Ambiance/M_Amb_SFX_Starhold_General_LOOP", "event:/Music/M_Music_HUB_1_3",
                                       "event:/Ambiance/M_Amb_deBase"))
        << "the ship's ambience and track, then the mission sector's once the default entry's glitch is over";
    EXPECT_EQ(StarholdManager::currentMusic.Instance, &Hub::StarholdSoundLibrary::Instance()->musicHub);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// What is tested: the lock is held from the start's first frame until the scenes are loaded.
TEST_F(StarholdManagerStartTest, TheHubIsLockedWhileItsScenesLoad)
{
    Load("StarholdGlobal");
    app->Tick();
    EXPECT_TRUE(UIStarhold::IsLocked()) << "the interface scene is still loading";
    TickFrames(*app, 30);
    EXPECT_FALSE(UIStarhold::IsLocked());
    EXPECT_NE(UIStarhold::instance.Get(), nullptr) << "loaded by the start";
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// What is tested: opened without the configuration registry, the hub runs its test start
// before the interface scene is loaded.
TEST_F(StarholdManagerStartTest, WithoutTheConfigurationTheTestStartRunsBeforeTheInterfaceLoads)
{
    static bool ran = false;
    static bool rootThen = true;
    ran = false;
    Hub::StarholdTest::platformStarter = [] {
        ran = true;
        rootThen = UIStarhold::instance.Get() != nullptr;
    };
    Engine::Scene* ship = Load("StarholdGlobal");
    ship->CreateGameObject("Test")->AddComponent<Hub::StarholdTest>();
    TickFrames(*app, 30);
    Hub::StarholdTest::platformStarter = nullptr;
    EXPECT_TRUE(ran);
    EXPECT_FALSE(rootThen);
    EXPECT_NE(UIStarhold::instance.Get(), nullptr);
}

// What is tested: the track follows the hub starts and the tracks finished, in fours.
TEST_F(StarholdManagerStartTest, TheHubTrackFollowsTheStartsAndTheTracksFinished)
{
    Hub::StarholdSoundLibrary* sounds = Hub::StarholdSoundLibrary::Instance();
    ASSERT_NE(sounds, nullptr);
    const struct {
        int counter;
        int offset;
        Brasswick::Sound::FmodEventInstance* track;
    } cases[] = {{0, 0, &sounds->musicHub}, {0, 1, &sounds->musicHub2}, {1, 1, &sounds->musicHub},
                 {2, 1, &sounds->musicHub3}, {5, 2, &sounds->musicHub3}, {6, 2, &sounds->musicHub}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.counter) + " + " + std::to_string(c.offset));
        StarholdManager::metaEnterCounter = c.counter;
        StarholdManager::musicOffset = c.offset;
        StarholdManager::PlayMusicHub();
        EXPECT_EQ(StarholdManager::currentMusic.Instance, c.track);
        EXPECT_EQ(StarholdManager::currentMusic.State, 0);
    }
}

class SectorSwitchTest : public StarholdManagerStartTest {
protected:
    SectorSwitchTest()
    {
        Load("StarholdUITablet");
        Load("StarholdGlobal");
        TickFrames(*app, 60);
        log.entries.clear();
    }
};

// What is tested: the manager's answer to a switch: the showing sector leaves and hides, the
// screen's sector shows with its first camera back at its local origin; the current screen
// again keeps its sector.
TEST_F(SectorSwitchTest, ASwitchShowsTheScreensSectorWithItsCameraBackAtItsOrigin)
{
    ASSERT_THAT(Showing(), ElementsAre("SectorMission"));
    Engine::GameObject* camera = Ship("SectorShop/Camera");
    ASSERT_NE(camera->GetTransform().LocalPosition(), glm::vec3(0.0f));
    UIStarhold::DisplaySectorUI(UIStarhold::GetWindow<Hub::UIStarholdWindowShop>(), false);
    EXPECT_THAT(Showing(), ElementsAre("SectorShop"));
    EXPECT_EQ(camera->GetTransform().LocalPosition(), glm::vec3(0.0f));

    UIStarhold::DisplaySectorUI(UIStarhold::GetWindow<Hub::UIStarholdWindowShop>(), false);
    EXPECT_THAT(Showing(), ElementsAre("SectorShop"));
    UIStarhold::DisplaySectorUI(UIStarhold::GetWindow<Hub::UIStarholdWindowTeam>(), true);
    EXPECT_THAT(Showing(), ElementsAre("SectorShop")) << "a glitching switch is not there yet";
    TickSeconds(*app, 0.3f);
    EXPECT_THAT(Showing(), ElementsAre("SectorTeam"));
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

// What is tested: a screen without its sector: the screen switches, the manager warns naming
// the screen's type and leaves the sectors as they were.
TEST_F(SectorSwitchTest, AScreenWithoutASectorWarnsNamingItsTypeAndLeavesTheSectors)
{
    ProbeScreen* lone = AddScreen("Lone", false);
    UIStarhold::DisplaySectorUI(lone, false);
    EXPECT_TRUE(lone->GetGameObject()->ActiveSelf());
    EXPECT_EQ(log.Count(LogType::Warning, {"ProbeScreen", "no sector"}), 1);
    EXPECT_THAT(Showing(), ElementsAre("SectorMission"));
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// What is tested: a disabled or destroyed manager no longer hears the switches (a destroyed one
// would be called freed); its destruction drops every device-change handler and its dumps.
TEST_F(SectorSwitchTest, AManagerDisabledOrDestroyedNoLongerHearsTheSwitch)
{
    const std::size_t before = UIStarhold::OnChangeScene.Count();
    Engine::GameObject* ship = StarholdManager::instance->GetGameObject();
    ship->SetActive(false);
    EXPECT_EQ(UIStarhold::OnChangeScene.Count(), before - 1);
    UIStarhold::DisplaySectorUI(UIStarhold::GetWindow<Hub::UIStarholdWindowShop>(), false);
    EXPECT_TRUE(Ship("SectorMission")->ActiveSelf());
    EXPECT_FALSE(Ship("SectorShop")->ActiveSelf());
    ship->SetActive(true);
    EXPECT_EQ(UIStarhold::OnChangeScene.Count(), before);

    Cindral::Dungeon::UI::ControllerManager::AddControllerTypeChangeEvent([](Cindral::Dungeon::UI::ControllerManager::CONTROLLER_TYPE) {});
    Engine::GameObject::DestroyImmediate(ship);
    EXPECT_EQ(StarholdManager::instance.Get(), nullptr);
    EXPECT_EQ(UIStarhold::OnChangeScene.Count(), before - 1);
    EXPECT_EQ(Cindral::Dungeon::UI::ControllerManager::ControllerTypeChangeHandlerCount(), 0u);
    EXPECT_FALSE(HasCommand(StarholdManager::COMMAND_HIERARCHY));
    UIStarhold::DisplaySectorUI(UIStarhold::GetWindow<Hub::UIStarholdWindowTeam>(), false);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

} // namespace
} // namespace HubRootTests
