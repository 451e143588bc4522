/*
 * Starts a whole headless application for each test and gives the test helpers to make objects
 * from templates, play frames and read back what was logged and played. SetUp resets the
 * process-wide state, loads content and scenes, then points the static battle and UI entries at
 * this test's view and layer. A test makes objects with Make or Spawn, advances them with Tick or
 * Seconds, and checks them through HudOf, AttachedSounds and log. TearDown undoes the static links
 * before the application goes.
 */
#pragma once

// The unit HUD's stage: the shipped content and configuration, the marks' test libraries
// ("TestUnitHudMarks": buff graphic data and the shield hit effect), the real 3D view with a
// battle HUD layer, and units made from their templates as a spawned unit is. Frames are the
// fixed headless step; time-based checks look one frame either side of the moment they test.

#include "support/AppTicks.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "entities/Node.h"
#include "entities/NodeHUD.h"
#include "framework/rendering/Engine3D.h"
#include "framework/rendering/EngineConfig.h"
#include "framework/sound/FmodExtensions.h"
#include "helpers/Search.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadSceneMode.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "ui/mission/UIHudContainer.h"
#include "ui/mission/UIManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace UnitHudTests {

namespace Engine = Brasswick::Engine;
using Engine::GameObject;
using Engine::LogType;

// A subclass with its own SetUp must call this one first and check HasFatalFailure, because a
// failed ASSERT leaves only the function it stands in.
class UnitHudFixture : public ::testing::Test {
protected:
    // At 30 frames a second, a line due to end at 0.5 s ends around frame 15, so a check at 0.5 s
    // minus FRAME falls on frame 14.
    static constexpr float FRAME = 1.0f / 30.0f;

    void SetUp() override
    {
        // These statics outlive a test, so they are cleared before anything is loaded as well as
        // in TearDown.
        Engine::Time::Reset();
        Brasswick::Rendering::EngineConfig::Reset();
        Cindral::Config::Search::Clear();
        content.emplace();
        ASSERT_TRUE(content->result.Ok()) << content->result.errors.front();
        app = std::make_unique<Engine::Application>(SceneTests::ContentDir());
        // Component types are registered before the first scene loads, so that scenes and
        // templates can create them.
        ASSERT_TRUE(GameContent::RegisterComponents(app->Components()));
        audio = dynamic_cast<Engine::RecordingAudioBackend*>(&app->Audio().Backend());
        ASSERT_NE(audio, nullptr);
        ASSERT_NE(app->Scenes().LoadScene("Config", Engine::LoadSceneMode::Additive), nullptr);
        TickFrames(*app, 3);
        ASSERT_NE(app->Scenes().LoadScene("TestUnitHudMarks", Engine::LoadSceneMode::Additive), nullptr);
        TickFrames(*app, 3);
        scene = app->Scenes().CreateScene("Mission");
        // Made active before the view is instantiated, so the view and later templates land in
        // this scene.
        app->Scenes().SetActiveScene(scene);
        GameObject* root = app->Scenes().Instantiate("Camera/Engine3DRoot");
        ASSERT_NE(root, nullptr);
        view = root->GetComponent<Brasswick::Rendering::Engine3D>();
        battleLayer = scene->CreateGameObject("HudBattle")->AddComponent<Cindral::Dungeon::UI::UIHudContainer>();
        Cindral::Dungeon::UI::UIManager::containerHudBattle = battleLayer;
        Cindral::Dungeon::Battle::BattleManager::engine3D = view;
        Cindral::Scene::FmodExtensions::disable = false;
        app->Tick();
        // Capture starts last: messages from loading do not count, and a test can expect exactly
        // zero warnings.
        log.emplace();
    }

    void TearDown() override
    {
        // Both statics point at objects the application owns, so they are cleared while those
        // still exist. This also runs after a SetUp that stopped halfway, when app may be empty.
        Cindral::Dungeon::Battle::BattleManager::engine3D = nullptr;
        Cindral::Dungeon::UI::UIManager::containerHudBattle.Reset();
        app.reset();
        log.reset();
        content.reset();
        Cindral::Config::Search::Clear();
        Brasswick::Rendering::EngineConfig::Reset();
        Engine::Time::Reset();
    }

    void Tick(int frames = 1) { TickFrames(*app, frames); }
    void Seconds(float seconds) { TickSeconds(*app, seconds); }

    // The template as a new object at the scene's root (not initialised as a unit).
    GameObject* Make(const std::string& path)
    {
        GameObject* object = app->Scenes().Instantiate(path);
        // EXPECT rather than ASSERT, which cannot be used in a function returning a value; callers
        // must handle null.
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    // The template as a unit: placed, prepared and initialised, one frame played.
    GameObject* Spawn(const std::string& path, glm::vec3 position = glm::vec3(0.0f))
    {
        GameObject* object = Make(path);
        if (!object) return nullptr;
        // Placed first, so that initialisation already sees the final position.
        object->GetTransform().SetPosition(position);
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        app->Tick();
        return object;
    }
    // Gives the first HUD of type T on the unit, or null if the unit, its Node, its HUD or a match
    // is absent.
    template <class T>
    static T* HudOf(GameObject* unit)
    {
        auto* node = unit ? unit->GetComponent<Cindral::Dungeon::Entities::Node>() : nullptr;
        auto* hud = node ? node->GetHud() : nullptr;
        if (!hud) return nullptr;
        const std::vector<T*> found = hud->GetHuds<T>();
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    std::shared_ptr<T> Buff(const std::string& name) const
    {
        auto found = content->registry.FindByName<T>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The attached one-shots played so far, as "path^object".
    std::vector<std::string> AttachedSounds() const
    {
        // Covers the whole recording, not just the latest action.
        std::vector<std::string> found;
        for (const Engine::AudioCall& call : audio->Calls()) {
            if (call.kind == Engine::AudioCall::Kind::OneShotAttached) found.push_back(call.path + "^" + call.attachedObject);
        }
        return found;
    }

    std::optional<GameContent> content;
    std::unique_ptr<Engine::Application> app;
    std::optional<LogCapture> log;
    // The raw pointers from here on are borrowed from the application and dangle once TearDown
    // resets it.
    Engine::Scene* scene = nullptr;
    Engine::RecordingAudioBackend* audio = nullptr;
    Brasswick::Rendering::Engine3D* view = nullptr;
    Cindral::Dungeon::UI::UIHudContainer* battleLayer = nullptr;
};

} // namespace UnitHudTests
