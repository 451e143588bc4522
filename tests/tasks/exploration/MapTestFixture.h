/*
 * Gives map tests a running application, a parent object for the maps and small builders for
 * bounds, floor patterns and room shapes. SetUp makes the scene, loads the library scene beside it
 * and looks up the map library; a test then builds what it needs through the helpers. TearDown
 * resets the random source and the static dungeon state before the application shuts down, so
 * neither reaches the next test.
 */
#pragma once

// The headless application with the shipped content and the map and exploration libraries of
// "TestMapLibrary" loaded beside an empty "Exploration" scene, where maps are made under the
// object "Map".

#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "framework/Libraries/MapLibrary.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/render/Bounds.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "tasks/exploration/ConvChainMaker.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomShape.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration::Testing {

// The direct children of an object, in creation order.
inline std::vector<Brasswick::Engine::GameObject*> Children(const Brasswick::Engine::GameObject* object)
{
    std::vector<Brasswick::Engine::GameObject*> children;
    for (std::size_t i = 0; i < object->ChildCount(); ++i) children.push_back(object->GetChild(i));
    return children;
}

class MapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GameContent::RegisterComponents(app.Components()));
        scene = app.Scenes().CreateScene("Exploration");
        for (const char* name : {"TestMapLibrary"}) {
            std::string error;
            ASSERT_NE(app.Scenes().LoadScene(name, Brasswick::Engine::LoadSceneMode::Additive, &error), nullptr) << error;
        }
        // Set after the loads, so the empty scene is the active one whichever scene the loading
        // left active.
        app.Scenes().SetActiveScene(scene);
        library = Brasswick::Libraries::MapLibrary::Instance();
        ASSERT_NE(library, nullptr);
        parent = scene->CreateGameObject("Map");
        // Drops what the setup logged, so a test counts its own messages only.
        log.entries.clear();
    }

    void TearDown() override
    {
        Brasswick::Engine::Random::ResetSource();
        DungeonManager::Clean();
        app.Shutdown();
    }

    static Brasswick::Engine::Bounds Box(glm::vec2 min, glm::vec2 max)
    {
        Brasswick::Engine::Bounds bounds;
        bounds.SetMinMax(glm::vec3(min, 0.0f), glm::vec3(max, 0.0f));
        return bounds;
    }

    std::unique_ptr<Map> MakeMap(glm::vec2 min, glm::vec2 max) { return std::make_unique<Map>(parent, Box(min, max)); }

    // A width x height floor pattern; each row a string read as y = row index, '1' a hole.
    static ConvChainMaker::Grid Pattern(const std::vector<std::string>& rows)
    {
        // The first row sets the width, so no row may be shorter than it. {"010", "000"} gives a 3
        // x 2 grid with one hole at x 1, y 0; no rows give a 0 x 0 grid.
        const int height = static_cast<int>(rows.size());
        const int width = height ? static_cast<int>(rows.front().size()) : 0;
        ConvChainMaker::Grid grid(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) grid.Set(x, y, rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '1');
        }
        return grid;
    }

    static constexpr const char* kSingleCell = "RoomShape_Single";
    static constexpr const char* kSquare = "RoomShape_Square";

    std::shared_ptr<RoomShape> Shape(const char* name) const
    {
        auto shape = content.Named<RoomShape>(name);
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value: a
        // missing shape fails the test but still comes back null.
        EXPECT_NE(shape, nullptr) << name;
        return shape;
    }

    // Members are destroyed in reverse order: the application goes first, the log capture last.
    LogCapture log;
    GameContent content;
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    Brasswick::Engine::Scene* scene = nullptr;
    Brasswick::Engine::GameObject* parent = nullptr;
    Brasswick::Libraries::MapLibrary* library = nullptr;
};

} // namespace Cindral::Dungeon::Exploration::Testing
