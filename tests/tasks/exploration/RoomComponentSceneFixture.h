#pragma once

// One test scene of battle room components, loaded in the headless application with the game's
// components and content; the battle's view is unset again after each test.

#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "platform/core/Application.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tasks/battle/BattleManager.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace Cindral::Dungeon::Exploration {

class RoomComponentSceneFixture : public ::testing::Test {
protected:
    void TearDown() override
    {
        Battle::BattleManager::engine3D = nullptr;
        app.Shutdown();
    }

    // Loads the scene on top of nothing; false (with the load error reported) when it fails.
    bool Load(const std::string& name)
    {
        std::string error;
        scene = app.Scenes().LoadScene(name, Brasswick::Engine::LoadSceneMode::Additive, &error);
        EXPECT_NE(scene, nullptr) << error;
        return scene != nullptr;
    }

    Brasswick::Engine::GameObject* Root(const std::string& name) const
    {
        for (Brasswick::Engine::GameObject* root : scene->GetRootGameObjects()) {
            if (root->Name() == name) return root;
        }
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }

    // Builds {"objects": [objects]} as a scene being loaded is built, before it goes live; the
    // content error's text, or "" when it builds. Errors name the scene "TestRoomBroken".
    std::string BuildError(const std::string& objects)
    {
        Brasswick::Engine::Scene staged("TestRoomBroken", &app.Scenes());
        try {
            Brasswick::Engine::ObjectBuilder(app.Components(), "TestRoomBroken")
                .BuildScene(nlohmann::json::parse(R"({"objects": [)" + objects + "]}"), staged);
        } catch (const Brasswick::Engine::ContentError& error) {
            return error.what();
        }
        return "";
    }

    LogCapture log;
    GameContent content;
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    Brasswick::Engine::Scene* scene = nullptr;
    const bool registered = GameContent::RegisterComponents(app.Components());
};

} // namespace Cindral::Dungeon::Exploration
