/*
 * Runs a whole application around one test scene so that tests can drive the static context system
 * and device manager and read what the interface shows. The constructor resets shared statics,
 * loads the scene and then the contexts, and only then looks up the widgets by path. Tests push
 * and remove contexts, and the helpers turn the result into plain values such as a skin number or
 * a selected object. The destructor shuts the application down before it clears the context
 * instances and the statics, because those outlive a single test.
 */
#pragma once

// The shipped context system and its definitions over a small scene: an event system, a time
// manager, the legend with both skins (registered with the device manager), four buttons at
// known places, an exploration event dialog with two choices and the hub's navigation bar.
// English is current; the device starts as the mouse. Every static switch the contexts touch
// is put back afterwards.

#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StandInCalls.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/GameSystems/Contexts/IGameContext.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdNav.h"
#include "hub/UIStarholdNavButton.h"
#include "platform/audio/AudioBus.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIObjectPath.h"
#include "tasks/battle/TaskCameraControl.h"
#include "ui/contexts/ICatalogueGameContext.h"
#include "ui/input/ControllerHelper.h"
#include "ui/input/ControllerHelperSkin.h"
#include "ui/input/ControllerManager.h"
#include "ui/input/InputInterpreterGamepadCamera.h"
#include "ui/input/InputInterpreterUICanticle.h"
#include "ui/mission/UIExploEvent.h"
#include "ui/mission/UIExploEventActionText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace Cindral::Contexts::Testing {

class ContextsTest : public ::testing::Test {
protected:
    using GameContextSystem = Brasswick::GameSystems::Contexts::GameContextSystem;
    using IGameContext = Brasswick::GameSystems::Contexts::IGameContext;
    using INDEX = GameContextSystem::INDEX;
    using ControllerManager = Dungeon::UI::ControllerManager;
    using Type = ControllerManager::CONTROLLER_TYPE;
    using MAPPING = ControllerManager::CONTROLLER_MAPPING;
    using ControllerHelper = Dungeon::UI::ControllerHelper;
    using Glyph = ControllerHelper::GLOBAL_ACTION;
    using GameObject = Brasswick::Engine::GameObject;

    // The checks here record a failure without stopping, so after a failed load the pointers stay
    // null and the test body still runs. The helpers therefore test for null themselves.
    ContextsTest()
    {
        ResetStatics();
        Brasswick::Engine::LocalizationManager::Reset();
        EXPECT_TRUE(Brasswick::Engine::LocalizationManager::SetCurrentLanguage("English"));
        // Component types are registered before LoadScene, which has to build the scene's objects
        // from them.
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        std::string error;
        scene = app.Scenes().LoadScene("TestContexts", Brasswick::Engine::LoadSceneMode::Additive, &error);
        EXPECT_NE(scene, nullptr) << error;
        // The scene's setupper has made the shipped system current: its contexts load now.
        GameContextSystem::Load();
        app.Tick();
        legend = Find<ControllerHelper>("Canvas/Legend");
        ControllerManager::SetControllerHelper(legend);
        nav = Find<Hub::UIStarholdNav>("Nav");
        dialog = Find<Dungeon::UI::UIExploEvent>("Dialog/Event");
        // The event context runs while the dialog is open.
        if (dialog) {
            dialog->GetGameObject()->SetActive(true);
            // A choice that is not found fails the test through Find but still enters the list as
            // null.
            dialog->actions = {Choice("Dialog/Event/Choice1"), Choice("Dialog/Event/Choice2")};
        }
    }
    ~ContextsTest() override
    {
        // Shutdown comes first, while the contexts and their system are still current. The loop
        // reads the list from the system, so the system's own instance is cleared after it.
        app.Shutdown();
        if (GameContextSystem* system = GameContextSystem::Instance()) {
            for (const auto& asset : system->availableContexts) {
                if (auto* context = dynamic_cast<IGameContext*>(asset.get())) context->SetInstance(nullptr);
            }
        }
        GameContextSystem::SetInstance(nullptr);
        ResetStatics();
        Brasswick::Engine::LocalizationManager::Reset();
    }
    // Called at both ends of a test, so values left by another suite in the same process do not
    // reach this one. A new static switch that a context touches needs its reset here.
    static void ResetStatics()
    {
        ControllerManager::ResetForTests();
        ControllerManager::ClearControllerTypeChangeEvent();
        ControllerManager::OnGamepadButtonDown.Clear();
        Hub::UIStarhold::isLocked = false;
        Dungeon::Blackbox::BlackboxManager::SetCameraTask(nullptr);
        Dungeon::UI::InputInterpreterGamepadCamera::SetCameraDisable(false);
        Dungeon::UI::InputInterpreterUICanticle::SetUICanticleDisable(false);
        Dungeon::Blackbox::StandInCalls::Clear();
    }

    // "Root/child/..." from the scene's root objects.
    GameObject* Object(std::string_view path) const
    {
        // The empty check guards front(), which is undefined on an empty list. The search starts
        // from the first root only.
        if (!scene || scene->GetRootGameObjects().empty()) return nullptr;
        return Brasswick::Engine::UIObjectPath::Find(*scene->GetRootGameObjects().front(), path);
    }
    // A missing object and a missing component both give one recorded failure naming the path, and
    // a null result that the caller has to handle.
    template <class T>
    T* Find(std::string_view path) const
    {
        GameObject* object = Object(path);
        T* found = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    // Looks for the concrete text action and returns it as its base type, which is what the
    // dialog's list takes.
    Dungeon::UI::UIExploEventAction* Choice(std::string_view path) const
    {
        return Find<Dungeon::UI::UIExploEventActionText>(path);
    }
    // The local handle ends with the call, so the raw pointer returned depends on another owner
    // keeping the asset alive. Callers must not delete it.
    IGameContext* Context(std::string_view name) const
    {
        auto asset = content.registry.FindByName(name, name);
        auto* context = dynamic_cast<IGameContext*>(asset.get());
        EXPECT_NE(context, nullptr) << name;
        return context;
    }
    // A context of another kind gives null without a recorded failure; an unknown name has already
    // failed in Context.
    ICatalogueGameContext* Catalogue(std::string_view name) const
    {
        return dynamic_cast<ICatalogueGameContext*>(Context(name));
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) app.Tick();
    }
    // Without a current event system this is null, so a comparison fails instead of crashing.
    static GameObject* Selected()
    {
        auto* events = Brasswick::Engine::EventSystem::Current();
        return events ? events->CurrentSelectedGameObject() : nullptr;
    }
    // Does nothing, and reports nothing, when there is no current event system.
    static void Select(GameObject* object)
    {
        if (auto* events = Brasswick::Engine::EventSystem::Current()) events->SetSelectedGameObject(object);
    }
    float Bus(const char* path) { return app.Audio().GetBus(path).GetVolume(); }
    bool LegendShown() const { return legend && legend->GetGameObject()->ActiveSelf(); }
    // The skin shown: 1 or 2, 0 when neither container is active.
    int ShownSkin() const
    {
        if (!legend) return 0;
        auto* one = legend->skin1().container.Get();
        auto* two = legend->skin2() ? legend->skin2()->container.Get() : nullptr;
        if (one && one->ActiveSelf()) return 1;
        if (two && two->ActiveSelf()) return 2;
        return 0;
    }
    // Uses the current language, which the constructor sets to English. A term without a
    // translation comes back unchanged, so "UI/BtnClose" would give "UI/BtnClose".
    static std::string English(std::string_view term)
    {
        return Brasswick::Engine::LocalizationManager::GetTranslation(term).value_or(std::string(term));
    }
    // Shares one task between the manager and the test, so the test can inspect what the contexts
    // did to it. ResetStatics drops the manager's share.
    std::shared_ptr<Dungeon::Battle::Tasks::TaskCameraControl> UseCameraTask()
    {
        auto task = std::make_shared<Dungeon::Battle::Tasks::TaskCameraControl>(nullptr);
        Dungeon::Blackbox::BlackboxManager::SetCameraTask(task);
        return task;
    }
    // Returns the first selected button in the order mission, team, shop, and null when none is
    // selected or the bar was not found.
    Hub::UIStarholdNavButton* SelectedNav() const
    {
        if (!nav) return nullptr;
        for (auto* button : {nav->btnMission.Get(), nav->btnTeam.Get(), nav->btnShop.Get()}) {
            if (button && button->IsSelected()) return button;
        }
        return nullptr;
    }

    // Members are built in this order and destroyed in reverse, so the log is there before the
    // application starts and until after it is gone.
    LogCapture log;
    GameContent content;
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    // This pointer and the three below own nothing: they point into the application's scene and
    // must not be used after Shutdown.
    Brasswick::Engine::Scene* scene = nullptr;
    ControllerHelper* legend = nullptr;
    Hub::UIStarholdNav* nav = nullptr;
    Dungeon::UI::UIExploEvent* dialog = nullptr;
};

} // namespace Cindral::Contexts::Testing
