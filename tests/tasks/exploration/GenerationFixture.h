#pragma once

// A new mission's map generation on the task engine: the headless application with the shipped
// content and the generation's test content (tests/content/testing/generation), the map and
// exploration libraries of "TestMapLibrary", a mission registry holding the shipped event
// configuration (the task engine's own configuration scenes left empty), a fresh campaign, and the mission's map container "MapContainer".

#include "blackbox/BlackboxTestSupport.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"
#include "support/StandInNotes.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StandInCalls.h"
#include "framework/Libraries/MapLibrary.h"
#include "hub/Mission.h"
#include "hub/MissionLibrary.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/DungeonEventConfig.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace Cindral::Dungeon::Exploration::Testing {

class GenerationFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GameContent::RegisterComponents(app.Components()));
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "generation");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        std::string error;
        ASSERT_NE(app.Scenes().LoadScene("TestMapLibrary", Brasswick::Engine::LoadSceneMode::Additive, &error), nullptr)
            << error;
        scene = app.Scenes().CreateScene("Exploration");
        app.Scenes().SetActiveScene(scene);
        app.Tick();
        ASSERT_NE(Brasswick::Libraries::MapLibrary::Instance(), nullptr);
        // The task engine loads the game's configuration scenes at its start unless they are
        // there: empty ones keep the libraries above the published ones.
        for (const std::string& name : BlackboxTests::StartScenes()) app.Scenes().CreateScene(name);
        scene->CreateGameObject("Blackbox")->AddComponent<Blackbox::BlackboxManager>();
        auto* missions = scene->CreateGameObject("MissionLibrary")->AddComponent<Hub::MissionLibrary>();
        config = content.Named<DungeonEventConfig>("DungeonEventConfig_Default");
        ASSERT_NE(config, nullptr);
        missions->events = config;
        campaign = Saves::SaveState::Create(0, Saves::SaveState::Data::TYPE::NORMAL);
        Saves::SaveManager::Set(campaign);
        container = scene->CreateGameObject("MapContainer");
        DungeonManager::mapContainer = Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>(container);
        // Past the task engine's start, so every run of a test begins from the same frame state.
        for (int frame = 0; frame < 5; ++frame) app.Tick();
        Blackbox::StandInCalls::Clear();
    }

    void TearDown() override
    {
        Brasswick::Engine::Random::ResetSource();
        DungeonManager::Clean();
        DungeonManager::mapContainer = {};
        Saves::SaveManager::Unload();
        Blackbox::StandInCalls::Clear();
        app.Shutdown();
    }

    // The mission, made the current one.
    std::shared_ptr<Hub::Mission> UseMission(std::string_view name)
    {
        auto mission = content.Named<Hub::Mission>(name);
        EXPECT_NE(mission, nullptr) << name;
        DungeonManager::mission = mission;
        return mission;
    }

    std::shared_ptr<DungeonEvent> Event(std::string_view name) const
    {
        auto event = content.Named<DungeonEvent>(name);
        EXPECT_NE(event, nullptr) << name;
        return event;
    }

    Saves::SaveDataStarholdSettings& Settings() { return *campaign->dataStarhold->settings; }
    Saves::SaveDataStarholdStory& Story() { return *campaign->dataStarhold->story; }

    // Runs the task on the task engine, ticking frames until it ends; the frames it took, or -1
    // when it had not ended within `frames`.
    int Run(std::shared_ptr<Blackbox::Tasks::ITask> task, int frames = 20000)
    {
        auto done = std::make_shared<bool>(false);
        Blackbox::BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::move(task), done));
        for (int frame = 0; frame < frames; ++frame) {
            if (*done) return frame;
            app.Tick();
        }
        return *done ? frames : -1;
    }

    LogCapture log;
    GameContent content;
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    Brasswick::Engine::Scene* scene = nullptr;
    Brasswick::Engine::GameObject* container = nullptr;
    std::shared_ptr<DungeonEventConfig> config;
    std::shared_ptr<Saves::SaveState> campaign;
};

} // namespace Cindral::Dungeon::Exploration::Testing
