// Hub widgets as the player sees them with a mouse, photographed into 1280x720 PNGs in the
// folder CINDRAL_SCREENSHOT_DIR names, else in the temporary folder: the bug report window, and
// the unit preview and squad composer widgets with a commander shown. (The sector window is
// photographed where the tutorial's return opens it.)

#include "../hub/HubWidgetsFixture.h"
#include "HubPhotos.h"

#include "entities/DrudgeDataBase.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/UlmarothRobotDataBase.h"
#include "hub/CustomizationForgewright.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/TroopBlueprint.h"
#include "hub/UIReportBug.h"
#include "hub/UIStarholdDeployEntityPreview.h"
#include "hub/UIStarholdDeployTroopSelect.h"
#include "platform/core/Time.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/window/Screen.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace Engine = Brasswick::Engine;
namespace fs = std::filesystem;
namespace H = Cindral::Hub;
using Cindral::Dungeon::UI::ControllerManager;

// Adds to the widget fixture what a photograph depends on: a fixed screen size, a mouse as the
// controller, a campaign in the starhold state and an output folder. Screen and Time are reached
// through static calls, so what is set there would carry over into the next test in the same
// process; the destructor puts them back.
class HubWidgetPhotoTest : public SaveTests::HubWidgetsTest {
protected:
    HubWidgetPhotoTest()
    {
        // The size is set here, before a test body loads a scene, so the widgets are laid out at
        // 1280 by 720 from their first frame.
        Engine::Screen::SetResolution(1280, 720, false);
        Engine::Screen::Resized(1280, 720);
        into = HubPhotos::Folder(folder.Path() / "shots");
        // The destructor below has no matching line, because the base fixture's destructor calls
        // ControllerManager::ResetForTests.
        ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
        campaign->data.state = STATE::STARHOLD;
    }
    ~HubWidgetPhotoTest() override
    {
        Engine::Time::SetTimeScale(1.0f);
        Engine::Screen::Reset();
    }

    void Photograph(const std::string& name) { HubPhotos::Photograph(*app, into, name); }
    Engine::GameObject* LoadRoot(const char* sceneName, const char* rootName)
    {
        // An additive load keeps the scene that is already active, where the base fixture put its
        // EventSystem.
        Engine::Scene* scene = app->Scenes().LoadScene(sceneName, Engine::LoadSceneMode::Additive);
        EXPECT_NE(scene, nullptr) << sceneName;
        Frames(2);
        if (!scene) return nullptr;
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            if (root->Name() == rootName) return root;
        }
        // A root that isn't found adds no failure here; the caller's ASSERT_NE on the returned
        // pointer reports it and ends the test.
        return nullptr;
    }

    fs::path into;
};

TEST_F(HubWidgetPhotoTest, TheBugReportWindowIsPhotographed)
{
    Engine::GameObject* windows = LoadRoot("TestStarholdWindowHost", "Windows");
    ASSERT_NE(windows, nullptr);
    auto* report = windows->FindChild("ReportBug")->GetComponent<H::UIReportBug>();
    ASSERT_NE(report, nullptr);
    report->Open();
    Frames(3);
    Photograph("hub-bug-report-headless.png");
}

TEST_F(HubWidgetPhotoTest, TheUnitWidgetsArePhotographedWithACommanderShown)
{
    Engine::GameObject* root = LoadRoot("TestHubUnitWidgets", "UnitWidgets");
    ASSERT_NE(root, nullptr);
    Cindral::Saves::SaveDataStarholdTeam& team = *Hub().team;
    // Record returns the base EntityData, so the cast is needed to reach info, level and xp. A
    // definition of another kind gives null and stops at the assert.
    auto aldren = std::dynamic_pointer_cast<H::ForgewrightData>(Record("Forgewright_Aldren"));
    ASSERT_NE(aldren, nullptr);
    aldren->info = content.Named<H::ForgewrightInfo>("ForgewrightInfo_Ember");
    aldren->level = 2;
    aldren->xp = 35;
    team.forgewrightsData = {aldren};
    // One commander for two slots, and below two unlocked troops for three slots.
    team.nbForgewrightSlots = 2;
    team.nbTroopSlots = 3;
    team.unlockedTroops = {content.Named<H::TroopBlueprint>("TroopBlueprint_Drudge"),
                           content.Named<H::TroopBlueprint>("TroopBlueprint_UlmarothRobot")};
    // The commander models as the shipped configuration makes them.
    cindral->customizationForgewright = content.Named<H::CustomizationForgewright>("CustomizationForgewright_Default");
    ASSERT_NE(cindral->customizationForgewright, nullptr);
    // Team, slots and customization are filled in before the two widgets are initialised, so
    // whatever they read from the campaign is already there.
    root->FindChild("Composer")->GetComponent<H::UIStarholdDeployTroopSelect>()->Initialize();
    root->FindChild("Preview")->GetComponent<H::UIStarholdDeployEntityPreview>()->SetEntityData(aldren);
    // Half a second of ticks, not a few frames, gives the models and layout time to settle before
    // the picture.
    TickSeconds(*app, 0.5f);
    Photograph("hub-unit-widgets-headless.png");
}

} // namespace
