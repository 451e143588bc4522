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

    GameContextNone::Instance()->SetInstance(nullptr);
    GameContextTemporary::Instance()->SetInstance(nullptr);
    GameContextSystem::SetInstance(nullptr);

    Engine::ComponentRegistry components;
    EXPECT_TRUE(FrameworkTypes::RegisterComponents(components));
    EXPECT_TRUE(components.Contains("Console"));
}

} // namespace
} // namespace Brasswick
