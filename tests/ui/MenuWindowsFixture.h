#pragma once

// The real "MainMenuTablet" scene, headless on a 1280x720 screen, over the save store's test set-up
// (temporary data folder, hand-driven clock, English, the shipped content). The event system
// reads the real devices, so tests drive it through the input layer's scripted events.

#include "saves/SaveStoreFixture.h"
#include "support/AppTicks.h"

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInput.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObjectPath.h"
#include "platform/window/Cursor.h"
#include "platform/window/Screen.h"
#include "boot/MainMenu.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "platform/core/Log.h"
#include "ui/contexts/GameContextMainMenu.h"
#include "ui/UIWindowManager.h"
#include "ui/input/ControllerManager.h"

#include <string_view>

namespace MenuTests {

namespace Engine = Brasswick::Engine;
namespace fs = std::filesystem;
using SaveTests::Snapshot;
using SaveTests::WriteText;
using Cindral::Dungeon::UI::ControllerManager;
using Cindral::Dungeon::UI::UIWindowManager;
using ControllerType = ControllerManager::CONTROLLER_TYPE;
using Brasswick::GameSystems::Contexts::GameContextSystem;

class MenuWindowsTest : public SaveTests::SaveStoreTest {
protected:
    MenuWindowsTest()
    {
        Engine::Screen::SetResolution(1280, 720, false);
        Engine::Screen::Resized(1280, 720);
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        // The boot's forced device type: every device must still drive the windows.
        ControllerManager::SetOverrideControllerType(ControllerType::TOUCH);
        // The configuration first, as the game has it: the time manager and the context system.
        EXPECT_NE(app.Scenes().LoadScene("Config", Engine::LoadSceneMode::Additive), nullptr);
        app.Tick();
        Engine::Log::SetEnabled(true);
        scene = app.Scenes().LoadScene("MainMenuTablet", Engine::LoadSceneMode::Additive);
        EXPECT_NE(scene, nullptr);
        // The windows on their own: the menu's component, which drives them in the game (and
        // loads the configuration), is held back before its start.
        for (auto* menu : Engine::GameObject::FindObjectsOfType<Cindral::Boot::MainMenu>(true)) {
            menu->SetEnabled(false);
        }
        for (const auto& entry : log.entries) {
            if (entry.type == Engine::LogType::Error) ADD_FAILURE() << entry.message;
        }
        events = Engine::EventSystem::Current();
        EXPECT_NE(events, nullptr);
        if (events) events->SetInputSource(&app.UIInput());
        auto managers = Engine::GameObject::FindObjectsOfType<UIWindowManager>(true);
        EXPECT_EQ(managers.size(), 1u);
        manager = managers.empty() ? nullptr : managers.front();
        // The menu's own context, which its start puts in the main slot.
        if (GameContextSystem::Instance() && Cindral::Dungeon::UI::GameContextMainMenu::Instance()) {
            GameContextSystem::SetContext(Cindral::Dungeon::UI::GameContextMainMenu::Instance(), GameContextSystem::INDEX::MAIN);
        }
        app.Tick();
    }
    ~MenuWindowsTest() override
    {
        ControllerManager::ClearControllerTypeChangeEvent();
        ControllerManager::SetOverrideControllerType(ControllerType::MOUSE);
        ControllerManager::SetControllerHelper(nullptr);
        Engine::Cursor::Reset();
        app.Shutdown();
        Engine::Screen::Reset();
    }

    Engine::GameObject* Object(std::string_view path)
    {
        Engine::GameObject* root = scene->GetRootGameObjects().front();
        Engine::GameObject* found = Engine::UIObjectPath::Find(*root, path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    Engine::ScriptedInput& Script() { return app.Input().Script(); }
    std::int64_t Next() const { return Engine::Time::FrameCount() + 1; }
    void Frames(int count) { TickFrames(app, count); }
    void Seconds(float seconds) { TickSeconds(app, seconds); }

    // A left click in the middle of the object, through the mouse, then a frame for the release.
    void Click(Engine::GameObject* object)
    {
        ASSERT_NE(object, nullptr);
        const glm::vec2 at = object->GetComponent<Engine::RectTransform>()->ScreenRect().Center();
        Script().Click(Next(), 0, at);
        Frames(2);
    }
    void Key(Engine::KeyCode key)
    {
        Script().TapKey(Next(), key);
        Frames(2);
    }
    void Pad(Engine::GamepadButton button)
    {
        using Kind = Engine::DeviceEvent::Kind;
        const int id = static_cast<int>(button);
        Script().Queue(Next(), Engine::DeviceEvent::Pad(Kind::PadButtonDown, kPad, id));
        Script().Queue(Next() + 1, Engine::DeviceEvent::Pad(Kind::PadButtonUp, kPad, id));
        Frames(2);
    }
    void PlugPad()
    {
        Script().Queue(Next(), Engine::DeviceEvent::Pad(Engine::DeviceEvent::Kind::PadAdded, kPad));
        Frames(1);
    }
    Engine::GameObject* Selected() const { return events ? events->CurrentSelectedGameObject() : nullptr; }

    static constexpr int kPad = 3;
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = nullptr;
    Engine::EventSystem* events = nullptr;
    UIWindowManager* manager = nullptr;
};

} // namespace MenuTests
