#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"

#include "framework/DelaunayDungeon/TestGeneration.h"
#include "framework/FrameworkTypes.h"
#include "platform/core/Application.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>

namespace Brasswick::DelaunayDungeon {
namespace {

TEST(TestGenerationTest, OneCycleAtTheDefaultSeedThenTheNext)
{
    // The development view with its default seed and a cube template.
    // Run frames until the next seed's cycle starts.
    // The first seed is logged, no pair of cells overlaps, then 8289 follows.
    LogCapture log;
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("RoomGraph");
    auto* view = scene->CreateGameObject("View")->AddComponent<TestGeneration>();
    view->cube1x1 = "Tests/RoomGraphCube";
    int frames = 0;
    while (log.Count(Engine::LogType::Log, {"seed: 8289"}) == 0 && frames < 20000) {
        app.Tick();
        ++frames;
    }
    EXPECT_EQ(log.Count(Engine::LogType::Log, {"seed: 8288"}), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Log, {"seed: 8289"}), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << (log.entries.empty() ? "" : log.entries.back().message);
    EXPECT_GT(frames, 60) << "the steps wait a frame each, then two seconds";
    EXPECT_EQ(view->seed, 8289);
    app.Tick();
    EXPECT_EQ(view->GetGameObject()->ChildCount(), 20u) << "a cube per room and filler cell, the last run's gone";

    Engine::ComponentRegistry registry;
    ASSERT_TRUE(FrameworkTypes::RegisterComponents(registry));
    EXPECT_TRUE(registry.Contains("TestGeneration"));
}

} // namespace
} // namespace Brasswick::DelaunayDungeon
