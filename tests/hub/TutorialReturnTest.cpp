// The ship around the tutorial mission, played with the mouse: a new campaign's first arrival
// launches the tutorial, and the ship met again after it announces the second sector. The
// sector window, and the mission screen held in the data-net view, are photographed into
// 1280x720 PNGs in the folder CINDRAL_SCREENSHOT_DIR names, else in the temporary folder.

#include "ReturnSequenceFixture.h"
#include "HubPhotos.h"

#include "config/GameConfigKeyBinding.h"
#include "hub/Mission.h"
#include "hub/StarholdLumivellScreen.h"
#include "platform/core/Time.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "saves/GameNewSaveState.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace ReturnSequenceTests {
namespace {

namespace fs = std::filesystem;
using Cindral::Dungeon::UI::ControllerManager;

std::vector<std::string> Names(const std::vector<std::shared_ptr<SectorConfig>>& sectors)
{
    std::vector<std::string> names;
    for (const auto& sector : sectors) names.push_back(sector ? sector->name : "none");
    return names;
}

class TutorialReturnTest : public ReturnSequenceTest {
protected:
    TutorialReturnTest()
    {
        into = HubPhotos::Folder(fs::temp_directory_path() / "cindral-shots");
        ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
        // The shipped tutorial, as the configuration gives the story library.
        story->tutorialDungeon = content.Named<Cindral::Dungeon::Exploration::DungeonTemplate>("DungeonTemplate_Tutorial");
        EXPECT_NE(story->tutorialDungeon, nullptr);
    }

    static Cindral::Saves::SaveDataStarhold& Campaign() { return *Cindral::Saves::SaveManager::Get()->dataStarhold; }

    Engine::GameObject* Ui(const std::string& path) const
    {
        Engine::Scene* ui = app->Scenes().GetSceneByName("StarholdUITablet");
        if (!ui) return nullptr;
        const std::size_t slash = path.find('/');
        for (Engine::GameObject* root : ui->GetRootGameObjects()) {
            if (root->Name() == path.substr(0, slash)) return root->FindChild(path.substr(slash + 1));
        }
        return nullptr;
    }
    void ClickOn(Engine::GameObject* object)
    {
        ASSERT_NE(object, nullptr);
        Engine::EventSystem::Current()->SetInputSource(&app->UIInput());
        app->Input().Script().Click(Engine::Time::FrameCount() + 1, 0,
                                    object->GetComponent<Engine::RectTransform>()->ScreenRect().Center());
        TickFrames(*app, 2);
    }
    // The sector window when it shows, open, on its sector.
    Hub::UIWindowSector* SectorWindowShown() const
    {
        UIWindowManager* manager = Hub::UIStarholdWindow::Manager();
        auto* window = manager ? dynamic_cast<Hub::UIWindowSector*>(manager->Current()) : nullptr;
        return window && window->IsOpen() ? window : nullptr;
    }
    // Reads on as a player does, half a second a look: a dialogue's continue, a tutorial
    // popup's continue, or the sector window's button when `closeSectors`; until `done` holds.
    template <class Done>
    bool ReadUntil(Done done, bool closeSectors, int looks = 160)
    {
        for (int i = 0; i < looks; ++i) {
            if (done()) return true;
            TickSeconds(*app, 0.5f);
            if (done()) return true;
            if (Hub::UIWindowSector* window = SectorWindowShown()) {
                if (closeSectors) {
                    closed.push_back(window->GetSector() ? window->GetSector()->name : "none");
                    ClickOn(Ui("Windows/WindowSector/Validate"));
                }
                continue;
            }
            for (const char* path : {"StoryManager/Story/View/Continue", "TutorialPopups/TutoStoryPopup/Popup/View/Continue"}) {
                Engine::GameObject* next = Ui(path);
                if (next && next->ActiveInHierarchy()) {
                    ClickOn(next);
                    break;
                }
            }
        }
        return done();
    }
    void Photograph(const std::string& name) { HubPhotos::Photograph(*app, into, name); }
    // The data-net key pressed (true) or released, as the player's keyboard gives it.
    void DataNetKey(bool down)
    {
        const auto key = Cindral::Boot::GameConfigKeyBinding::Get(Cindral::Boot::GameConfigKeyBinding::GameAction::ActionLumivell);
        app->Input().Script().Queue(Engine::Time::FrameCount() + 1, Engine::DeviceEvent::Key(key, down));
        app->Tick();
    }
    // The data-net look's full-screen pass in the last frame drawn, null when not drawn.
    const Engine::DrawList::Pass* DataNetLook() const
    {
        for (const auto& pass : app->Render().LastFrame().passes) {
            if (pass.name == Hub::StarholdLumivellScreen::kPassName) return &pass;
        }
        return nullptr;
    }
    bool Launched() const
    {
        const auto& steps = Steps();
        return std::find(steps.begin(), steps.end(), "go to mission shown") != steps.end();
    }

    fs::path into;
    // The sectors whose window was closed by ReadUntil.
    std::vector<std::string> closed;
};

// What is tested: where the second sector is announced. Actions: a new campaign; the ship's
// first arrival read through with clicks (its dialogues, Morkhal's window) until the tutorial
// launches; the ship entered again with the run the launch left; its goals read until a sector
// window shows, photographed, closed with its button. Expected: the tutorial launches with
// Morkhal unlocked; back from it the window announces Sethnar (its title upper-cased in the
// sector's colour, banner and description), then the mission screen and its popup follow and
// the return is marked done.
TEST_F(TutorialReturnTest, BackFromTheTutorialTheShipAnnouncesTheSecondSector)
{
    Cindral::Boot::GameNewSaveState::NewGame(Cindral::Boot::GameNewSaveState::Data::Default());
    ASSERT_FALSE(Campaign().story->IsIntroTutorialEnded());

    EnterHub();
    ASSERT_TRUE(ReadUntil([this] { return Launched(); }, true)) << log.Text();
    ASSERT_NE(Campaign().currentDeployment, nullptr);
    EXPECT_EQ(Campaign().currentDeployment->mission, story->tutorialDungeon->mission);
    EXPECT_THAT(closed, ::testing::ElementsAre("Sector_Morkhal"));
    EXPECT_THAT(Names(Campaign().story->GetUnlockedSectors()), ::testing::ElementsAre("Sector_Morkhal"));

    // The switch to the mission takes the ship down; the switch back loads it again.
    app->Scenes().UnloadSceneAsync("StarholdGlobal");
    app->Scenes().UnloadSceneAsync("StarholdUITablet");
    TickFrames(*app, 2);
    EnterHub();
    ASSERT_TRUE(ReadUntil([this] { return SectorWindowShown() != nullptr; }, false)) << log.Text();
    Hub::UIWindowSector* window = SectorWindowShown();
    ASSERT_NE(window->GetSector(), nullptr);
    EXPECT_EQ(window->GetSector()->name, "Sector_Sethnar");
    EXPECT_EQ(Campaign().currentDeployment, nullptr) << "the run is forgotten while the goals are told";
    // Its pop-up done.
    TickSeconds(*app, 0.6f);
    const auto* title = Ui("Windows/WindowSector/SectorTitle")->GetComponent<Engine::Label>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Text(), "THE GLASS DUNES");
    Photograph("hub-sector-window-headless.png");

    ClickOn(Ui("Windows/WindowSector/Validate"));
    ASSERT_TRUE(ReadUntil([this] { return Campaign().story->IsBackFromTutorialEnded(); }, false)) << log.Text();
    EXPECT_THAT(Names(Campaign().story->GetUnlockedSectors()), ::testing::ElementsAre("Sector_Morkhal", "Sector_Sethnar"));
    EXPECT_TRUE(Ship("SectorMission")->ActiveSelf());

    // The data-net key held on the mission screen: the ship turns to its data-net look, motes
    // drifting before the camera; released, it comes back.
    ASSERT_TRUE(ReadUntil(
        [this] {
            Engine::GameObject* popup = Ui("TutorialPopups/TutoStoryPopup/Popup/View/Continue");
            return !DialogueShown() && !(popup && popup->ActiveInHierarchy());
        },
        false))
        << log.Text();
    Engine::GameObject* motes = Ship("SectorMission")->FindChild("Camera/LumivellMotes");
    ASSERT_NE(motes, nullptr);
    EXPECT_EQ(DataNetLook(), nullptr);
    EXPECT_FALSE(motes->ActiveSelf());
    DataNetKey(true);
    TickSeconds(*app, 0.8f);
    ASSERT_NE(DataNetLook(), nullptr);
    EXPECT_FLOAT_EQ(DataNetLook()->fade, 0.3f) << "the look at its full strength";
    EXPECT_TRUE(motes->ActiveSelf());
    Photograph("hub-data-net-headless.png");
    DataNetKey(false);
    TickSeconds(*app, 0.6f);
    EXPECT_EQ(DataNetLook(), nullptr);
    EXPECT_FALSE(motes->ActiveSelf());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

} // namespace
} // namespace ReturnSequenceTests
