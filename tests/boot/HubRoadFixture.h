#pragma once

// The shipped menu and hub scenes on a copy of the shipped content, a 1280x720 screen, and the
// pointer driven through the platform's input layer: what the hub road tests share.
#include "MainMenuFixture.h"

#include "localization/I2LocalizationManager.h"
#include "hub/StarholdConfig.h"
#include "hub/HUDStarholdMissionHologram.h"
#include "hub/Mission.h"
#include "hub/MissionData.h"
#include "hub/UIStarholdCamera.h"
#include "hub/UIStarholdMissionDetail.h"
#include "hub/UIStarholdMissionGiverButton.h"
#include "hub/UIStarholdWindowDeployment.h"
#include "hub/UIStarholdWindowMission.h"
#include "hub/StarholdManager.h"
#include "hub/UIStarhold.h"
#include "platform/core/Random.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/window/Screen.h"
#include "saves/GameConfig.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "tasks/mission/SoundLibrary.h"
#include "ui/UIPanel.h"
#include "ui/UIWindowManager.h"
#include "ui/buttons/UIStateButton.h"
#include "ui/UIWindowNewGame.h"
#include "ui/input/ControllerManager.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Cindral::Boot::MenuTests {

using Dungeon::UI::UIPanel;
using Dungeon::UI::UIStateButton;

constexpr const char* kAmbience = "event:/Ambiance/M_Amb_SFX_Starhold_General_LOOP";
constexpr const char* kFirstTrack = "event:/Music/M_Music_HUB_1_3";

class HubRoadTest : public MainMenuFixture {
protected:
    HubRoadTest()
    {
        Screen::SetResolution(1280, 720, false);
        Screen::Resized(1280, 720);
        Brasswick::Engine::Random::InitState(1207);
        // The mission's fight tracks are shuffled once per process, by the first sound registry to
        // wake, from these draws: put back, every road draws as a fresh start of the game does.
        Brasswick::Sound::SoundLibrary::ResetRotationsForTests();
        // The hub's track rotation counts the hub starts of the process: earlier plays in this
        // process (a campaign road) have moved it, and a road starts as a fresh game does.
        Hub::StarholdManager::metaEnterCounter = -1;
        Hub::StarholdManager::musicOffset = 0;
        Hub::StarholdManager::playing = {};
        // The hub's own scenes, not the fixture's stand-ins.
        for (const char* scene : {"StarholdGlobal", "StarholdUITablet"}) UseShippedScene(scene);
    }
    // The shipped scene in place of the fixture's stand-in.
    void UseShippedScene(const std::string& scene)
    {
        const std::string relative = "scenes/" + scene + ".json";
        std::ifstream in(SceneTests::ContentDir() / relative);
        std::stringstream text;
        text << in.rdbuf();
        WriteContent(relative, text.str());
    }
    ~HubRoadTest() override
    {
        Hub::StarholdManager::metaEnterCounter = -1;
        Hub::StarholdManager::playing = {};
        GameConfig::DEVELOPER_RUN = false;
        Screen::Reset();
    }

    // Under the hub interface's root, and under the ship's.
    GameObject* Hub(const std::string& path) const
    {
        return Find("StarholdUITablet", ("StarholdUITablet/" + path).c_str());
    }
    GameObject* Ship(const std::string& path) const { return Find("StarholdGlobal", ("StarholdGlobal/" + path).c_str()); }
    ScriptedInput& Script() { return app->Input().Script(); }
    void ClickOn(GameObject* object)
    {
        ASSERT_NE(object, nullptr);
        EventSystem::Current()->SetInputSource(&app->UIInput());
        Script().Click(Time::FrameCount() + 1, 0, object->GetComponent<RectTransform>()->ScreenRect().Center());
        Tick(2);
    }
    void TickSeconds(float seconds) { Tick(static_cast<int>(seconds * 30.0f + 0.5f)); }
    // Main menu, New game with the tutorial skipped, to the hub with its loading screen gone.
    void ArriveOnTheShip()
    {
        StartMenu(Dungeon::UI::ControllerManager::CONTROLLER_TYPE::MOUSE);
        ClickOn(Entry("NewGame"));
        Tick(2);
        ClickOn(Menu("WindowNewGame/SkipTutorial"));
        ClickOn(Menu("WindowNewGame/Confirm"));
        ASSERT_GE(TickUntil([&] { return Loaded("StarholdUITablet") && Hub("MissionScreen")->ActiveInHierarchy(); }), 0);
        ASSERT_GE(TickUntil([&] { return !LoadingShown(); }, 30), 0);
        Brasswick::Engine::Log::SetEnabled(true);
    }
    // The first giver's detail, then its deployment window.
    Hub::UIStarholdWindowDeployment* OpenTheFirstDeployment()
    {
        ClickOn(Hub("MissionScreen/Givers/Archivist"));
        TickSeconds(1.0f);
        ClickOn(Hub("MissionScreen/Detail/Content/Deploy"));
        TickSeconds(1.0f);
        return Hub("MissionScreen")->GetComponent<Hub::UIStarholdWindowMission>()->DeploymentWindow();
    }
    GameObject* Menu(const std::string& path) const
    {
        return Find("MainMenuTablet", ("MainMenuCanvas/Windows/" + path).c_str());
    }
    Dungeon::UI::UIStateButton* Giver(const std::string& name) const
    {
        return Hub("MissionScreen/Givers/" + name)->GetComponent<Dungeon::UI::UIStateButton>();
    }
    std::string Text(const std::string& path) const
    {
        GameObject* object = Hub(path);
        const Label* label = object ? object->GetComponent<Label>() : nullptr;
        return label ? label->Text() : std::string("<none>");
    }
    // The navigation buttons showing their rollover.
    std::vector<std::string> Rollovers() const
    {
        std::vector<std::string> lit;
        for (const char* button : {"Mission", "Shop", "Team"}) {
            if (Hub(std::string("Nav/") + button + "/Rollover")->ActiveSelf()) lit.emplace_back(button);
        }
        return lit;
    }
    // The one-shot sounds played since the mark, in order.
    std::size_t Mark() { return Recorder().Calls().size(); }
    std::vector<std::string> OneShots(std::size_t mark)
    {
        std::vector<std::string> paths;
        const auto& calls = Recorder().Calls();
        for (std::size_t i = mark; i < calls.size(); ++i) {
            const AudioCall& call = calls[i];
            if (call.kind == AudioCall::Kind::OneShot || call.kind == AudioCall::Kind::OneShotAttached) paths.push_back(call.path);
        }
        return paths;
    }
    // Into CINDRAL_SCREENSHOT_DIR, else the temporary folder.
    void Photograph(const std::string& name)
    {
        const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
        const fs::path into = wanted && *wanted ? fs::path(wanted) : folder.Path() / "shots";
        fs::create_directories(into);
        const fs::path file = into / name;
        fs::remove(file);
        app->Render().CaptureScreenshotTo(file);
        Tick();
        const auto picture = RenderContent::ReadPng(file, name);
        ASSERT_NE(picture, nullptr) << file;
        EXPECT_EQ(picture->Width(), 1280);
        EXPECT_EQ(picture->Height(), 720);
    }
};

} // namespace Cindral::Boot::MenuTests
