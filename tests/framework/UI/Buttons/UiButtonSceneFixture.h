#pragma once

#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include "framework/FrameworkTypes.h"
#include "framework/GameSystems/Events/GameEvent.h"
#include "framework/GameSystems/Events/GameEventSystem.h"
#include "framework/UI/Buttons/Constraints/UiButtonConstraint.h"
#include "framework/UI/Buttons/UiButton.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Application.h"
#include "platform/core/Paths.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/ui/CallableRegistry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScriptedUIInput.h"
#include "platform/ui/UIObjectPath.h"
#include "platform/window/Screen.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::UI::Testing {

// What a button can fire in the tests (the game itself defines no event type).
class UiButtonTestEvent : public GameSystems::Events::GameEvent<UiButtonTestEvent> {
public:
    std::string_view TypeName() const override { return "UiButtonTestEvent"; }
};
// A data asset that is no game event.
class UiButtonTestNote : public Engine::ContentAsset {
public:
    std::string_view TypeName() const override { return "UiButtonTestNote"; }
};

// Locks the button beside it while `locked` is set (the button refreshes when it changes).
class UiButtonTestLock : public UiButtonConstraint {
public:
    bool IsValid() override { return !locked; }
    void Set(bool value)
    {
        locked = value;
        RefreshButtonState();
    }

private:
    bool locked = false;
};

// An authored call the scene's callback lists can make: "UiButtonTestProbe.Note" writes down
// the name of its target object.
struct UiButtonTestProbe {
    static std::vector<std::string>& Notes()
    {
        static std::vector<std::string> notes;
        return notes;
    }
    static void Register()
    {
        if (Engine::CallableRegistry::Find("UiButtonTestProbe", "Note")) return;
        Engine::CallableRegistry::Register("UiButtonTestProbe", "Note", 0, [](Engine::GameObject& target, const Engine::CallArgument&) {
            Notes().push_back(target.Name());
        });
    }
};

// The shipped button test scene ("TestUiButtons": a 1280x720 overlay canvas, buttons of
// 100x100 pixels with their sibling components) over the real frame loop, the pointer
// driven by script, and its assets from the test content set "testing/buttons" (an event
// registry listing one button event, and a note). Objects are named by their scene path.
class UiButtonSceneFixture : public ::testing::Test {
protected:
    UiButtonSceneFixture()
    {
        Engine::Paths::SetDataDirOverride(data.Path());
        Engine::Screen::SetResolution(1280, 720, false);
        Engine::Screen::Resized(1280, 720);
        EXPECT_TRUE(FrameworkTypes::RegisterComponents(app.Components()));
        UiButtonTestProbe::Register();
        UiButtonTestProbe::Notes().clear();

        EXPECT_TRUE(FrameworkTypes::RegisterAssets(content));
        content.RegisterType<UiButtonTestEvent>("UiButtonTestEvent");
        content.RegisterType<UiButtonTestNote>("UiButtonTestNote");
        const Engine::ContentLoadResult loaded = content.Load(SceneTests::ContentDir() / "testing" / "buttons");
        EXPECT_TRUE(loaded.errors.empty()) << (loaded.errors.empty() ? "" : loaded.errors.front());
        Engine::ContentRegistry::SetCurrent(&content);
        events = content.FindByName<GameSystems::Events::GameEventSystem>("ButtonEvents");
        EXPECT_NE(events, nullptr);
        GameSystems::Events::GameEventSystem::SetInstance(events.get());
    }
    ~UiButtonSceneFixture() override
    {
        app.Shutdown();
        Engine::ContentRegistry::SetCurrent(nullptr);
        if (auto* event = GameSystems::ScriptableObjectSingleton<UiButtonTestEvent>::Instance()) event->SetInstance(nullptr);
        GameSystems::Events::GameEventSystem::SetInstance(nullptr);
        Engine::Paths::SetDataDirOverride({});
        Engine::Screen::Reset();
    }

    // Loads the scene and runs its first frame.
    void LoadScene()
    {
        scene = app.Scenes().LoadScene("TestUiButtons");
        ASSERT_NE(scene, nullptr);
        app.Tick();
        ASSERT_NE(Engine::EventSystem::Current(), nullptr);
        input = &Engine::EventSystem::Current()->Scripted();
    }

    Engine::GameObject* Object(std::string_view path) const
    {
        Engine::GameObject* root = scene->GetRootGameObjects().front();
        return Engine::UIObjectPath::Find(*root, path);
    }
    template <class T>
    T* Get(std::string_view path) const
    {
        Engine::GameObject* object = Object(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<T>() : nullptr;
    }

    // Locks or unlocks the button at `path` through a constraint, as the game's screens do.
    void Lock(std::string_view path, bool locked)
    {
        Engine::GameObject* object = Object(path);
        ASSERT_NE(object, nullptr) << path;
        auto* lock = object->GetComponent<UiButtonTestLock>();
        if (!lock) lock = object->AddComponent<UiButtonTestLock>();
        lock->Set(locked);
        ASSERT_EQ(object->GetComponent<UiButton>()->IsInteractable(), !locked) << path;
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) app.Tick();
    }
    // The pointer over the middle of the button at `path`.
    void PointAt(std::string_view path)
    {
        const auto* object = Object(path);
        ASSERT_NE(object, nullptr) << path;
        input->MovePointer(Centres(path));
        Frames(1);
    }
    void PointAway()
    {
        input->MovePointer({900.0f, 600.0f});
        Frames(1);
    }
    void Press()
    {
        input->Press(0);
        Frames(1);
    }
    void Release()
    {
        input->Release(0);
        Frames(1);
    }
    void Click(std::string_view path)
    {
        PointAt(path);
        Press();
        Release();
    }

    LogCapture log;
    TemporaryFolder data;
    Engine::TypeRegistry types;
    Engine::ContentRegistry content{types};
    std::shared_ptr<GameSystems::Events::GameEventSystem> events;
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = nullptr;
    Engine::ScriptedUIInput* input = nullptr;

private:
    // Where the scene puts its buttons (bottom-left corners, 100 pixels square).
    static glm::vec2 Centres(std::string_view path)
    {
        const struct {
            std::string_view path;
            glm::vec2 centre;
        } buttons[] = {
            {"UIRoot/Menu/Play", {150.0f, 150.0f}},
            {"UIRoot/Bare", {350.0f, 150.0f}},
            {"UIRoot/Locked", {550.0f, 150.0f}},
            {"UIRoot/Fire", {750.0f, 150.0f}},
            {"UIRoot/Dud", {950.0f, 150.0f}},
        };
        for (const auto& b : buttons) {
            if (b.path == path) return b.centre;
        }
        ADD_FAILURE() << "no button at " << path;
        return {};
    }
};

} // namespace Brasswick::UI::Testing
