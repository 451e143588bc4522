#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"

#include "framework/FrameworkTypes.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/GameSystems/Contexts/GameContextTemporary.h"
#include "framework/GameSystems/Events/GameEventSystem.h"
#include "platform/content/ContentRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/serialization/TypeRegistry.h"
#include "support/ContextSingletons.h"

#include <gtest/gtest.h>

namespace Brasswick {
namespace {

using namespace GameSystems::Contexts;
using GameSystems::Events::GameEventSystem;

TEST(FrameworkContentTest, ShippedRegistriesListTheMarkerContexts)
{
    LogCapture log;
    Engine::TypeRegistry types;
    Engine::ContentRegistry registry(types);
    ASSERT_TRUE(FrameworkTypes::RegisterAssets(registry));
    const Engine::ContentLoadResult result = registry.Load(SceneTests::ContentDir());
    for (const std::string& error : result.errors) {
        // The system lists the game's contexts too, whose types only the game registers.
        const bool gameContext = error.find("availableContexts[") != std::string::npos
            && error.find("no content asset with GUID") != std::string::npos;
        if (!gameContext) {
            EXPECT_EQ(error.find("framework"), std::string::npos) << error;
        }
    }
    log.entries.clear();  // the sample types are not registered here

    auto system = registry.FindByName<GameContextSystem>("GameContextSystem");
    ASSERT_NE(system, nullptr);
    ASSERT_NE(registry.FindByName<GameEventSystem>("GameEventSystem"), nullptr);
    system->SetupInstance();
    GameContextSystem::Load();
    EXPECT_NE(GameContextNone::Instance(), nullptr);
    EXPECT_NE(GameContextTemporary::Instance(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
    EXPECT_TRUE(GameContextSystem::HasContext(GameContextNone::Instance()));

    ForgetContextSingletons();

    Engine::ComponentRegistry components;
    EXPECT_TRUE(FrameworkTypes::RegisterComponents(components));
    EXPECT_TRUE(components.Contains("Console"));
}

// The context system, counting the objects alive (a leaked one stays counted).
int liveSystems = 0;
struct CountedContextSystem : GameContextSystem {
    CountedContextSystem() { ++liveSystems; }
    ~CountedContextSystem() override { --liveSystems; }
};

TEST(FrameworkContentTest, AContextSystemThatListsItselfLoadsAndIsFreedWithItsRegistry)
{
    // A context system whose availableContexts names itself besides the two marker contexts:
    // it loads without error, initialises (itself being no context, it is passed over), and
    // once the registry goes nothing of it stays alive.
    LogCapture log;
    liveSystems = 0;
    {
        Engine::TypeRegistry types;
        Engine::ContentRegistry registry(types);
        ASSERT_TRUE(registry.RegisterType<CountedContextSystem>("GameContextSystem"));
        ASSERT_TRUE(registry.RegisterType<GameContextNone>("GameContextNone"));
        ASSERT_TRUE(registry.RegisterType<GameContextTemporary>("GameContextTemporary"));
        const Engine::ContentLoadResult result = registry.Load(SceneTests::ContentDir() / "testing" / "self-reference");
        EXPECT_TRUE(result.errors.empty()) << (result.errors.empty() ? "" : result.errors.front());
        auto system = registry.FindByName<CountedContextSystem>("GameContextSystem Listing Itself");
        ASSERT_NE(system, nullptr);
        ASSERT_EQ(system->availableContexts.size(), 3u);
        EXPECT_EQ(system->availableContexts[1], system);
        EXPECT_EQ(liveSystems, 1);

        system->SetupInstance();
        GameContextSystem::Load();
        EXPECT_NE(GameContextNone::Instance(), nullptr);
        EXPECT_NE(GameContextTemporary::Instance(), nullptr);
        EXPECT_TRUE(GameContextSystem::HasContext(GameContextNone::Instance()));
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0);

        ForgetContextSingletons();
    }
    EXPECT_EQ(liveSystems, 0) << "the system's reference to itself kept it alive";
}

// What is tested: the current context system and the marker contexts are observers of their
// registry's content. Actions: load, set them up, then let the registry go without clearing them.
// Expected: every instance reads null; nothing points at a freed asset.
TEST(FrameworkContentTest, InstancesReadNullOnceTheirRegistryIsGone)
{
    LogCapture log;
    {
        Engine::TypeRegistry types;
        Engine::ContentRegistry registry(types);
        ASSERT_TRUE(FrameworkTypes::RegisterAssets(registry));
        registry.Load(SceneTests::ContentDir());
        auto system = registry.FindByName<GameContextSystem>("GameContextSystem");
        ASSERT_NE(system, nullptr);
        system->SetupInstance();
        GameContextSystem::Load();
        ASSERT_NE(GameContextNone::Instance(), nullptr);
        ASSERT_NE(GameContextTemporary::Instance(), nullptr);
        ASSERT_EQ(GameContextSystem::Instance(), system.get());
    }
    EXPECT_EQ(GameContextNone::Instance(), nullptr);
    EXPECT_EQ(GameContextTemporary::Instance(), nullptr);
    EXPECT_EQ(GameContextSystem::Instance(), nullptr);
}

} // namespace
} // namespace Brasswick
