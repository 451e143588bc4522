#pragma once

#include "platform/scene/SceneTestSupport.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Application.h"
#include "platform/core/Paths.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadSceneMode.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScriptedUIInput.h"
#include "platform/ui/UIObjectPath.h"
#include "platform/window/Screen.h"
#include "ui/buttons/UIStateButton.h"
#include "ui/input/ControllerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace StateButtonTests {

namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::UI::ControllerManager;
using Cindral::Dungeon::UI::UIStateButton;
using STATE = UIStateButton::STATE;
using Lines = std::vector<std::string>;

inline const char* StateName(STATE state)
{
    switch (state) {
    case STATE::NORMAL: return "NORMAL";
    case STATE::HIGHLIGHT: return "HIGHLIGHT";
    case STATE::PRESSED: return "PRESSED";
    case STATE::DISABLE: return "DISABLE";
    }
    return "?";
}

// The shipped "TestStateButtons" scene (buttons of 100 x 100 pixels on a 1280 x 720 overlay
// canvas, one per effect, the small buttons and a tab set) with the shipped content, over the
// real frame loop; the pointer is driven by script, sounds go to the recording backend, and a
// watched button's events are written to one journal. Objects are named from under "UIRoot".
class StateButtonScene {
public:
    StateButtonScene()
    {
        Engine::Screen::Reset();
        Engine::Paths::SetDataDirOverride(data.Path());
        Engine::Screen::SetResolution(1280, 720, false);
        Engine::Screen::Resized(1280, 720);
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        EXPECT_TRUE(content.result.errors.empty()) << content.result.errors.front();
        scene = app.Scenes().LoadScene("TestStateButtons", Engine::LoadSceneMode::Additive);
        EXPECT_NE(scene, nullptr);
        Frames(1);
        input = &Engine::EventSystem::Current()->Scripted();
    }
    ~StateButtonScene()
    {
        app.Shutdown();
        ControllerManager::ClearControllerTypeChangeEvent();
        ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
        Engine::ContentRegistry::SetCurrent(nullptr);
        Engine::Paths::SetDataDirOverride({});
        Engine::Screen::Reset();
    }
    StateButtonScene(const StateButtonScene&) = delete;
    StateButtonScene& operator=(const StateButtonScene&) = delete;

    Engine::GameObject* Object(std::string_view path) const
    {
        Engine::GameObject* root = scene->GetRootGameObjects().front();
        Engine::GameObject* found = Engine::UIObjectPath::Find(*root, "UIRoot/" + std::string(path));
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
    UIStateButton* Button(std::string_view path) const { return Get<UIStateButton>(path); }

    // Writes every event of the button to the journal ("OnDisablePressed" only when asked:
    // having a subscriber changes what a disabled button does).
    UIStateButton* Watch(std::string_view path, bool disablePressed = true)
    {
        UIStateButton* button = Button(path);
        button->OnChangeState.Add([this](STATE state) { Note(std::string("OnChangeState ") + StateName(state)); });
        button->OnEnter.Add([this](STATE state) { Note(std::string("OnEnter ") + StateName(state)); });
        button->OnExit.Add([this] { Note("OnExit"); });
        button->OnClicked.Add([this] { Note("OnClicked"); });
        button->OnClicked2.Add([this] { Note("OnClicked2"); });
        button->OnPressed.Add([this] { Note("OnPressed"); });
        if (disablePressed) button->OnDisablePressed.Add([this] { Note("OnDisablePressed"); });
        button->PressedEvent.AddListener([this] { Note("PressedEvent"); });
        button->enterEvent.AddListener([this] { Note("enterEvent"); });
        button->exitEvent.AddListener([this] { Note("exitEvent"); });
        return button;
    }
    void Note(std::string line) { journal.push_back(std::move(line)); }
    // The journal since the last call.
    Lines Take() { return std::exchange(journal, {}); }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) app.Tick();
    }
    // Frames enough for `seconds` of the fixed step, and one more.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 30.0f) + 2); }
    void PointAt(std::string_view path)
    {
        input->MovePointer(Object(path)->GetComponent<Engine::RectTransform>()->ScreenRect().Center());
        Frames(1);
    }
    void PointAway()
    {
        input->MovePointer({1240.0f, 700.0f});
        Frames(1);
    }
    void Press()
    {
        input->Press(0);
        Frames(1);
    }
    // The pointer's up, and its click when it is still over the pressed button.
    void Release()
    {
        input->Release(0);
        Frames(1);
    }
    void Tap(std::string_view path)
    {
        PointAt(path);
        Press();
        Release();
    }

    // The one-shot sounds played since the last call.
    Lines TakeSounds()
    {
        auto& recorder = dynamic_cast<Engine::RecordingAudioBackend&>(app.Audio().Backend());
        Lines sounds;
        const auto& calls = recorder.Calls();
        for (std::size_t i = soundsSeen; i < calls.size(); ++i) {
            if (calls[i].kind == Engine::AudioCall::Kind::OneShot) sounds.push_back(calls[i].path);
        }
        soundsSeen = calls.size();
        return sounds;
    }

    LogCapture log;
    TemporaryFolder data;
    GameContent content;
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = nullptr;
    Engine::ScriptedUIInput* input = nullptr;
    Lines journal;

private:
    std::size_t soundsSeen = 0;
};

} // namespace StateButtonTests
