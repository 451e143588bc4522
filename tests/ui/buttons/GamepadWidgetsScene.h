#pragma once

// The "TestGamepadWidgets" scene's pad companions of framework buttons, loaded with the game's
// content into the headless application, English current. The pad is the device in use (forced)
// and one pad is plugged in; its buttons and left stick are scripted a frame at a time. The
// sounds played go to the recording backend. Objects are named from "Canvas/Companions/".

#include "framework/UI/Buttons/ButtonConstraintScene.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include "framework/UI/Buttons/UiButton.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Application.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/GamepadAxis.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/InputSystem.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneTestSupport.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/window/Cursor.h"
#include "ui/input/ControllerManager.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Cindral::Dungeon::UI::Testing {

namespace Engine = Brasswick::Engine;
using Brasswick::UI::UiButton;

// Writes down the pointer handlers it hears, as a widget made for the mouse would react.
class PointerProbe : public Engine::Component,
                     public Engine::IPointerEnterHandler,
                     public Engine::IPointerExitHandler,
                     public Engine::IPointerClickHandler {
public:
    std::vector<std::string> heard;
    void OnPointerEnter(Engine::PointerEventData&) override { heard.push_back("enter"); }
    void OnPointerExit(Engine::PointerEventData&) override { heard.push_back("exit"); }
    void OnPointerClick(Engine::PointerEventData&) override { heard.push_back("click"); }
};

class GamepadWidgetsTest : public ::testing::Test {
protected:
    using Type = ControllerManager::CONTROLLER_TYPE;
    using Kind = Engine::DeviceEvent::Kind;
    using Pad = Engine::GamepadButton;

    GamepadWidgetsTest()
    {
        EXPECT_TRUE(Engine::LocalizationManager::SetCurrentLanguage("English"));
        EXPECT_TRUE(content.result.errors.empty()) << content.result.errors.front();
        EXPECT_TRUE(probeRegistered);
        ControllerManager::SetOverrideControllerType(Type::GAMEPAD);
        Frame({Engine::DeviceEvent::Pad(Kind::PadAdded, kPad)});
    }
    ~GamepadWidgetsTest() override
    {
        app.Shutdown();
        ControllerManager::ResetForTests();
        ControllerManager::ClearControllerTypeChangeEvent();
        Engine::LocalizationManager::Reset();
        Engine::ContentRegistry::SetCurrent(nullptr);
        Engine::Paths::SetDataDirOverride({});
        Engine::Cursor::Reset();
    }

    Engine::GameObject* Object(std::string_view path) const
    {
        Engine::GameObject* found = scene.Object("Canvas/Companions/" + std::string(path));
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    template <class T>
    T* Get(std::string_view path) const
    {
        Engine::GameObject* object = Object(path);
        T* found = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    UiButton* Button(std::string_view path) const { return Get<UiButton>(path); }
    // Counts the button's presses (triggers) from now on.
    int* CountPresses(std::string_view path)
    {
        presses.push_back(0);
        int* count = &presses.back();
        if (UiButton* button = Button(path)) button->OnTriggered.Add([count] { ++*count; });
        return count;
    }
    // The pad's focus: the button shows HIGHLIGHTED.
    void Focus(std::string_view path)
    {
        if (UiButton* button = Button(path)) button->UpdateState(UiButton::STATE::HIGHLIGHTED);
    }
    // Forced through the button, as its constraints would otherwise raise it again.
    void SetInteractable(std::string_view path, bool value)
    {
        if (UiButton* button = Button(path)) button->SetOverrideInteractable(value);
    }

    void Frame(const std::vector<Engine::DeviceEvent>& input = {})
    {
        for (const Engine::DeviceEvent& event : input) app.Input().Script().Queue(Engine::Time::FrameCount() + 1, event);
        app.Tick();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) Frame();
    }
    static Engine::DeviceEvent Stick(float value)
    {
        return Engine::DeviceEvent::Pad(Kind::PadAxis, kPad, static_cast<int>(Engine::GamepadAxis::LeftX), value);
    }
    static Engine::DeviceEvent Down(Pad button) { return Engine::DeviceEvent::Pad(Kind::PadButtonDown, kPad, static_cast<int>(button)); }
    static Engine::DeviceEvent Up(Pad button) { return Engine::DeviceEvent::Pad(Kind::PadButtonUp, kPad, static_cast<int>(button)); }
    // A button pressed this frame and let go the next.
    void Tap(Pad button)
    {
        Frame({Down(button)});
        Frame({Up(button)});
    }

    // The one-shot sounds played since the last call.
    std::vector<std::string> TakeSounds()
    {
        auto& recorder = dynamic_cast<Engine::RecordingAudioBackend&>(app.Audio().Backend());
        std::vector<std::string> sounds;
        const auto& calls = recorder.Calls();
        for (std::size_t i = soundsSeen; i < calls.size(); ++i) {
            if (calls[i].kind == Engine::AudioCall::Kind::OneShot) sounds.push_back(calls[i].path);
        }
        soundsSeen = calls.size();
        return sounds;
    }

    static constexpr int kPad = 1;
    LogCapture log;
    TemporaryFolder data;
    // Set before the scene loads: its companions join the device event as they are enabled,
    // so the event must be emptied of earlier tests' handlers before, never after.
    struct FreshState {
        explicit FreshState(const TemporaryFolder& folder)
        {
            Engine::Paths::SetDataDirOverride(folder.Path());
            ControllerManager::ResetForTests();
            ControllerManager::ClearControllerTypeChangeEvent();
            Engine::LocalizationManager::Reset();
        }
    } fresh{data};
    GameContent content;
    Engine::Application app{SceneTests::ContentDir()};
    bool probeRegistered = app.Components().Register<PointerProbe>("PointerProbe");
    Brasswick::UI::Testing::ButtonConstraintScene scene{app, "TestGamepadWidgets"};
    Engine::BaseEventData eventData;
    std::deque<int> presses;

private:
    std::size_t soundsSeen = 0;
};

} // namespace Cindral::Dungeon::UI::Testing
