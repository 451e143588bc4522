#pragma once

#include "entities/EntityContent.h"
#include "entities/IEntity.h"
#include "platform/routines/Routine.h"
#include "platform/content/ContentRegistry.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneTestSupport.h"
#include "platform/serialization/TypeRegistry.h"
#include "scene/SceneContent.h"
#include "support/RoutineFrames.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace EntityTests {

// An application over the source tree's content, the entity types registered and the
// definitions loaded through the content registry, and a live scene to spawn into.
class ContentFixture : public ::testing::Test {
protected:
    explicit ContentFixture(std::filesystem::path root = SceneTests::ContentDir()) : contentRoot(std::move(root)) {}

    void SetUp() override
    {
        Brasswick::Engine::Time::Reset();
        app = std::make_unique<Brasswick::Engine::Application>(contentRoot);
        ASSERT_TRUE(Cindral::Dungeon::Entities::EntityContent::RegisterComponents(app->Components()));
        ASSERT_TRUE(::Cindral::Scene::SceneContent::RegisterStateBehaviours(app->Animation().Hooks()));
        registry = std::make_unique<Brasswick::Engine::ContentRegistry>(types);
        ASSERT_TRUE(Cindral::Dungeon::Entities::EntityContent::Register(*registry));
        loadResult = registry->Load(contentRoot);
        log.entries.clear();  // the rest of the content set has types not registered here
        scene = app->Scenes().CreateScene("Mission");
        app->Scenes().SetActiveScene(scene);
    }

    void TearDown() override
    {
        Cindral::Dungeon::Entities::EntityContent::Unregister(*registry);
        app.reset();
    }

    // Errors of the entity files only: the rest of the content set has types not registered here.
    std::vector<std::string> EntityErrors() const
    {
        std::vector<std::string> found;
        for (const std::string& error : loadResult.errors) {
            if (error.find("entities") != std::string::npos) found.push_back(error);
        }
        return found;
    }

    template <class T>
    std::shared_ptr<T> Definition(const std::string& name) const
    {
        auto found = registry->FindByName<T>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // An entity of the named definition, spawned as the mission spawns one (its routine run to
    // the end, a frame per step).
    template <class E>
    std::shared_ptr<E> SpawnEntity(const std::string& definition)
    {
        auto entity = std::make_shared<E>();
        entity->RefData(Definition<typename std::remove_cvref_t<decltype(*entity->GetRefData())>>(definition));
        auto routine = static_cast<Cindral::Dungeon::Entities::IEntity&>(*entity).Spawn();
        Run(routine);
        return entity;
    }

    // Runs a routine to its end a frame per yield, running a yielded routine to its end first, as
    // the routine stack does.
    void Run(Brasswick::Engine::IRoutine& routine) { RunRoutineFrames(*app, routine); }

    LogCapture log;
    std::filesystem::path contentRoot;
    Brasswick::Engine::TypeRegistry types;
    std::unique_ptr<Brasswick::Engine::Application> app;
    std::unique_ptr<Brasswick::Engine::ContentRegistry> registry;
    Brasswick::Engine::ContentLoadResult loadResult;
    Brasswick::Engine::Scene* scene = nullptr;
};

} // namespace EntityTests
