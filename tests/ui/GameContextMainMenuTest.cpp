#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/GameSystems/Contexts/GameContextTemporary.h"
#include "support/ContextSingletons.h"
#include "ui/contexts/GameContextMainMenu.h"

#include <gtest/gtest.h>

namespace Cindral::Dungeon::UI {
namespace {

using namespace Brasswick::GameSystems::Contexts;

// The shipped context system knows the menu's context: once initialised its instance is set,
// and the menu can put it in the main slot of the top layer.
TEST(GameContextMainMenuTest, TheShippedSystemListsItAndTheMenuCanSetIt)
{
    LogCapture log;
    GameContent content;
    EXPECT_TRUE(content.result.errors.empty()) << content.result.errors.front();
    auto system = content.Named<GameContextSystem>("GameContextSystem");
    ASSERT_NE(system, nullptr);
    system->SetupInstance();
    GameContextSystem::Load();
    ASSERT_NE(GameContextMainMenu::Instance(), nullptr);
    EXPECT_EQ(GameContextMainMenu::Instance(), content.Named<GameContextMainMenu>("GameContextMainMenu").get());
    EXPECT_FALSE(GameContextSystem::HasContext(GameContextMainMenu::Instance()));

    GameContextSystem::SetContext(GameContextMainMenu::Instance(), GameContextIndex::MAIN);
    EXPECT_TRUE(GameContextSystem::HasContext(GameContextMainMenu::Instance()));
    GameContextSystem::ResetContexts(true);
    EXPECT_FALSE(GameContextSystem::HasContext(GameContextMainMenu::Instance()));
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 0);

    GameContextMainMenu::Instance()->SetInstance(nullptr);
    ForgetContextSingletons();
}

} // namespace
} // namespace Cindral::Dungeon::UI
