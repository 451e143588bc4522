#pragma once

#include "ButtonTestDoubles.h"

#include "framework/FrameworkTypes.h"
#include "framework/UI/Buttons/UiButton.h"
#include "platform/core/Application.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadSceneMode.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScriptedUIInput.h"
#include "platform/scene/SceneTestSupport.h"
#include "platform/window/Screen.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ButtonTests {

namespace Engine = Brasswick::Engine;

// "TestUiButton" on a 1280x720 screen: three buttons of 100x100 pixels in a row at y 100,
// "Play" at x 100 (Escape submits it), "Quiet" at x 300 (ignores the pointer; Return) and
// "Focus" at x 500 (Space, only while highlighted); the pointer and keys are driven by script
// and every button's notifications go to one journal:
//   "state S" (OnStateUpdated), "triggered" (OnTriggered), "event E" (OnEventTriggered, only
//   for the buttons listed in `eventsOf`).
class UiButtonScene {
public:
    UiButtonScene()
    {
        Engine::Screen::Reset();
        Engine::Paths::SetDataDirOverride(data.Path());
        app = std::make_unique<Engine::Application>(SceneTests::ContentDir());
        Engine::Screen::SetResolution(1280, 720, false);
        Engine::Screen::Resized(1280, 720);
        EXPECT_TRUE(Brasswick::FrameworkTypes::RegisterComponents(app->Components()));
        scene = app->Scenes().LoadScene("TestUiButton", Engine::LoadSceneMode::Additive);
        root = scene ? scene->GetRootGameObjects().front() : nullptr;
        input = &Engine::EventSystem::Current()->Scripted();
        Frame();
    }
    ~UiButtonScene()
    {
        app.reset();
        Engine::Paths::SetDataDirOverride({});
        Engine::Screen::Reset();
    }
    UiButtonScene(const UiButtonScene&) = delete;
    UiButtonScene& operator=(const UiButtonScene&) = delete;

    Engine::GameObject* Object(const std::string& name) const { return root->FindChild(name); }
    UiButton* Button(const std::string& name) const { return Object(name)->GetComponent<UiButton>(); }

    // Starts writing `name`'s notifications to the journal (its events only when asked).
    UiButton* Watch(const std::string& name, bool withEvents = false)
    {
        UiButton* button = Button(name);
        button->OnStateUpdated.Add(
            [this](UiButton::STATE state) { journal.push_back(std::string("state ") + StateName(state)); });
        button->OnTriggered.Add([this] { journal.push_back("triggered"); });
        if (withEvents) {
            button->OnEventTriggered.Add([this](UiButton*, UiButton::EVENT event, Engine::BaseEventData*) {
                journal.push_back(std::string("event ") + EventName(event));
            });
        }
        return button;
    }
    // The journal since the last call.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    void Frame() { app->Tick(); }
    // The pointer over the middle of a button, or off every button.
    void PointTo(const std::string& name)
    {
        const float x = name == "Play" ? 150.0f : name == "Quiet" ? 350.0f : 550.0f;
        input->MovePointer({x, 150.0f});
        Frame();
    }
    void PointAway()
    {
        input->MovePointer({900.0f, 600.0f});
        Frame();
    }
    void Press()
    {
        input->Press(0);
        Frame();
    }
    void Release()
    {
        input->Release(0);
        Frame();
    }
    // A key pressed in the next frame and released in the one after.
    void TapKey(Engine::KeyCode key)
    {
        app->Input().Script().TapKey(Engine::Time::FrameCount() + 1, key);
        Frame();
        Frame();
    }

    TemporaryFolder data;
    std::unique_ptr<Engine::Application> app;
    Engine::Scene* scene = nullptr;
    Engine::GameObject* root = nullptr;
    Engine::ScriptedUIInput* input = nullptr;
    std::vector<std::string> journal;
};

} // namespace ButtonTests
