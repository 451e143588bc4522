/*
 * Builds a running application around one test scene, so a test can find widgets by path, act on
 * them through a scripted pointer or keys, and then check the outcome. Input takes effect through
 * frames: each pointer helper queues one action and ticks the application once, and the key helper
 * ticks twice. The constructor and destructor also set and reset process-wide state such as the
 * screen, the data folder and the controller manager, so one instance should live at a time.
 */
#pragma once

#include "framework/UI/Buttons/ButtonConstraintScene.h"
#include "ui/buttons/GamepadWidgetsScene.h"
#include "platform/scene/SceneTestSupport.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadSceneMode.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScriptedUIInput.h"
#include "platform/ui/UIObjectPath.h"
#include "platform/window/Screen.h"
#include "ui/input/ControllerManager.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace SmallWidgetTests {

namespace Engine = Brasswick::Engine;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Cindral::Dungeon::UI::ControllerManager;

// The tests' "TestSmallWidgets" scene (a 1280 x 720 overlay canvas "UIRoot") with the
// shipped content, over the real frame loop and the context system; the small widgets sit
// under "UIRoot/SmallWidgets", the pointer and keys are driven by script.
class SmallWidgetsScene {
public:
    SmallWidgetsScene()
    {
        Engine::Screen::Reset();
        // The members, app included, are already constructed when this body runs; the folder and
        // screen size are in place before the scene loads.
        Engine::Paths::SetDataDirOverride(data.Path());
        Engine::Screen::SetResolution(1280, 720, false);
        Engine::Screen::Resized(1280, 720);
        ControllerManager::ResetForTests();
        // The scene also holds the constraint tests' refresh counters and the pointer probes.
        Brasswick::UI::Testing::RegisterButtonComponents(app.Components());
        EXPECT_TRUE(app.Components().Register<Cindral::Dungeon::UI::Testing::PointerProbe>("PointerProbe"));
        std::string error;
        scene = app.Scenes().LoadScene("TestSmallWidgets", Engine::LoadSceneMode::Additive, &error);
        // Fatal gtest assertions cannot be used in a constructor, so a failed load is recorded
        // here with the loader's message.
        EXPECT_NE(scene, nullptr) << error;
        GameContextSystem::Load();
        Frames(1);
        // Null until this point, so the pointer helpers work only once construction has finished.
        pointer = &Engine::EventSystem::Current()->Scripted();
    }
    ~SmallWidgetsScene()
    {
        // Runs while the log, folder and content members still exist; the shared state is reset
        // only afterwards.
        app.Shutdown();
        GameContextSystem::SetInstance(nullptr);
        ControllerManager::ResetForTests();
        Engine::ContentRegistry::SetCurrent(nullptr);
        Engine::Paths::SetDataDirOverride({});
        Engine::Screen::Reset();
    }
    // A copy's destructor would reset the shared state a second time, under the instance still in
    // use.
    SmallWidgetsScene(const SmallWidgetsScene&) = delete;
    SmallWidgetsScene& operator=(const SmallWidgetsScene&) = delete;

    Engine::GameObject* Object(std::string_view path) const
    {
        Engine::GameObject* root = scene->GetRootGameObjects().front();
        // "Slot/Held" is looked up as "UIRoot/SmallWidgets/Slot/Held". A miss records a failure
        // and returns null.
        Engine::GameObject* found = Engine::UIObjectPath::Find(*root, "UIRoot/SmallWidgets/" + std::string(path));
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    template <class T>
    T* Get(std::string_view path) const
    {
        Engine::GameObject* object = Object(path);
        // A missing object is therefore reported twice, by Object and here, without being
        // dereferenced.
        T* found = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    Engine::RectTransform* Rect(std::string_view path) const { return Get<Engine::RectTransform>(path); }
    // Dereferences the result, so the path must name an object with a RectTransform.
    glm::vec2 Centre(std::string_view path) const { return Rect(path)->ScreenRect().Center(); }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) app.Tick();
    }
    void PointAt(glm::vec2 position)
    {
        pointer->MovePointer(position);
        Frames(1);
    }
    void PointAt(std::string_view path) { PointAt(Centre(path)); }
    void Press()
    {
        pointer->Press(0);
        Frames(1);
    }
    void Release()
    {
        pointer->Release(0);
        Frames(1);
    }
    // Presses over the object, moves in steps to the point and lets go there.
    void Drag(std::string_view from, glm::vec2 to)
    {
        // Read once, since the object may move while it is carried.
        const glm::vec2 start = Centre(from);
        PointAt(start);
        Press();
        // From x 100 to 300 the pointer visits 150, 200, 250 and 300, one frame each.
        for (int step = 1; step <= 4; ++step) PointAt(start + (to - start) * (static_cast<float>(step) / 4.0f));
        Release();
    }
    // The key goes down in the next frame and up in the one after; both are run.
    void TapKey(Engine::KeyCode key)
    {
        app.Input().Script().TapKey(Engine::Time::FrameCount() + 1, key);
        Frames(2);
    }

    LogCapture log;
    TemporaryFolder data;
    GameContent content;
    // Declared after the log, folder and content, so it is built after them and destroyed before
    // them.
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = nullptr;
    Engine::ScriptedUIInput* pointer = nullptr;
};

} // namespace SmallWidgetTests
