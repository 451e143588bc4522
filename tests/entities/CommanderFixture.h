#pragma once

#include "support/GameContent.h"
#include "support/LogCapture.h"
#include "support/RoutineFrames.h"

#include "entities/CindralLibrary.h"
#include "entities/Forgewright.h"
#include "entities/IEntity.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeForgewrightData.h"
#include "helpers/Search.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

namespace EntityTests {

// The game's components and content, with the commander library scene loaded (it hands out the
// commanders' persistent records and infos), and units spawned as the mission spawns them.
class CommanderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Brasswick::Engine::Time::Reset();
        app = std::make_unique<Brasswick::Engine::Application>(SceneTests::ContentDir());
        ASSERT_TRUE(GameContent::RegisterComponents(app->Components()));
        content = std::make_unique<GameContent>();
        ASSERT_NE(app->Scenes().LoadScene("TestCommanderLibrary"), nullptr);
        ASSERT_NE(Cindral::Dungeon::Entities::CindralLibrary::Instance(), nullptr);
    }
    void TearDown() override
    {
        Cindral::Config::Search::Clear();
        app.reset();
        content.reset();
    }

    // The entity of the named definition, spawned (its routine run to the end, a frame per
    // step); with `initialize` its object then runs set-up, preparation and initialisation.
    template <class E>
    std::shared_ptr<E> Spawn(const char* definition, bool initialize = true)
    {
        auto entity = std::make_shared<E>();
        entity->RefData(content->Named<typename std::remove_cvref_t<decltype(*entity->GetRefData())>>(definition));
        EXPECT_NE(entity->RefData(), nullptr) << definition;
        auto routine = static_cast<Cindral::Dungeon::Entities::IEntity&>(*entity).Spawn();
        Run(routine);
        if (initialize && entity->refEntity()) {
            Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*entity->refEntity());
        }
        return entity;
    }

    // As the routine stack runs a routine: a yielded routine runs to its end first.
    void Run(Brasswick::Engine::IRoutine& routine) { RunRoutineFrames(*app, routine); }

    LogCapture log;
    std::unique_ptr<Brasswick::Engine::Application> app;
    std::unique_ptr<GameContent> content;
};

} // namespace EntityTests
