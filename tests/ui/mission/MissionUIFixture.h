#pragma once

// The real mission interface, headless on a 1280x720 screen: the configuration scenes
// ("Config", "ConfigUITablet": the loading screen and the device manager) and the mission's
// interface ("DungeonUITablet", its root and every screen under it), over the save store's test
// set-up (temporary data folder, hand-driven clock, English, the shipped content). The event
// system reads the real devices, so tests drive it through the input layer's scripted events.

#include "saves/SaveStoreFixture.h"
#include "support/AppTicks.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UIObjectPath.h"
#include "platform/window/Screen.h"
#include "platform/routines/Routine.h"
#include "ui/input/ControllerManager.h"
#include "ui/mission/UILoading.h"
#include "ui/mission/UIManager.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace MissionUITests {

namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::UI::ControllerManager;
using Cindral::Dungeon::UI::UIManager;
using ControllerType = ControllerManager::CONTROLLER_TYPE;
using Cindral::Boot::GameStateConfig;
using Cindral::Dungeon::UI::UILoading;

// A state switch the loading screen was asked for: its target, its callback and its show flag.
struct SwitchCall {
    const GameStateConfig::State* to = nullptr;
    std::function<void()> onUnloaded;
    bool show = false;
    std::int64_t frame = 0;
};

class MissionUITest : public SaveTests::SaveStoreTest {
protected:
    // `loadInterface` false leaves the mission interface out, for tests that load it themselves.
    explicit MissionUITest(bool loadInterface = true)
    {
        Engine::Screen::SetResolution(1280, 720, false);
        Engine::Screen::Resized(1280, 720);
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        EXPECT_NE(app.Scenes().LoadScene("Config", Engine::LoadSceneMode::Additive), nullptr);
        app.Tick();
        EXPECT_NE(app.Scenes().LoadScene("ConfigUITablet", Engine::LoadSceneMode::Additive), nullptr);
        // The boot's forced device type, as the device manager's wake leaves it.
        ControllerManager::SetOverrideControllerType(ControllerType::TOUCH);
        Engine::Log::SetEnabled(true);
        // The boot's switch is not part of the mission interface: the loading screen's requests
        // are recorded instead.
        UILoading::SetStateSwitch([this](const GameStateConfig::State& to, std::function<void()> onUnloaded,
                                         bool show) {
            switches.push_back({&to, std::move(onUnloaded), show, Engine::Time::FrameCount()});
            return Engine::Routine();
        });
        if (loadInterface) LoadInterface();
    }
    ~MissionUITest() override
    {
        UILoading::SetStateSwitch({});
        ControllerManager::ClearControllerTypeChangeEvent();
        ControllerManager::SetOverrideControllerType(ControllerType::MOUSE);
        ControllerManager::SetControllerHelper(nullptr);
        app.Shutdown();
        Engine::Screen::Reset();
    }

    void LoadInterface()
    {
        scene = app.Scenes().LoadScene("DungeonUITablet", Engine::LoadSceneMode::Additive);
        ASSERT_NE(scene, nullptr);
        app.Tick();
    }

    // An object of the mission interface by its path under the root ("Widgets/TouchButtons").
    Engine::GameObject* Object(std::string_view path)
    {
        Engine::GameObject* found = scene && Root() ? Root()->FindChild(path) : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    Engine::GameObject* Root() const { return scene ? scene->GetRootGameObjects().front() : nullptr; }

    Engine::ScriptedInput& Script() { return app.Input().Script(); }
    std::int64_t Next() const { return Engine::Time::FrameCount() + 1; }
    void Frames(int count) { TickFrames(app, count); }
    void Seconds(float seconds) { TickSeconds(app, seconds); }

    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = nullptr;
    std::vector<SwitchCall> switches;
};

} // namespace MissionUITests
