#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/GameSystems/Contexts/IGameContext.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIObjectPath.h"
#include "ui/contexts/GameContextMainMenuArtbook.h"
#include "ui/contexts/GameContextMainMenu.h"
#include "ui/input/ConstraintGamepadAndContext.h"
#include "ui/input/ControllerManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace Cindral::Dungeon::UI {
namespace {

using Brasswick::Engine::CanvasGroup;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Brasswick::GameSystems::Contexts::IGameContext;
using INDEX = GameContextSystem::INDEX;
using Type = ControllerManager::CONTROLLER_TYPE;

// The shipped context system under a bar of gamepad hints that watches the main menu's context.
class GamepadContextFadeTest : public ::testing::Test {
protected:
    GamepadContextFadeTest()
    {
        ControllerManager::ResetForTests();
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        std::string error;
        scene = app.Scenes().LoadScene("TestGamepadHints", Brasswick::Engine::LoadSceneMode::Additive, &error);
        EXPECT_NE(scene, nullptr) << error;
        // The scene's setupper has made the system current: its contexts load now.
        GameContextSystem::Load();
        app.Tick();
        hints = Find<ConstraintGamepadAndContext>("Canvas/MenuHints");
        bar = Find<CanvasGroup>("Canvas/MenuHints/Bar");
    }
    ~GamepadContextFadeTest() override
    {
        app.Shutdown();
        if (GameContextSystem* system = GameContextSystem::Instance()) {
            for (const auto& asset : system->availableContexts) {
                if (auto* context = dynamic_cast<IGameContext*>(asset.get())) context->SetInstance(nullptr);
            }
        }
        GameContextSystem::SetInstance(nullptr);
        ControllerManager::ResetForTests();
        ControllerManager::ClearControllerTypeChangeEvent();
    }
    template <class T>
    T* Find(std::string_view path) const
    {
        auto* object = scene ? Brasswick::Engine::UIObjectPath::Find(*scene->GetRootGameObjects().at(1), path) : nullptr;
        T* found = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) app.Tick();
    }
    static IGameContext* Menu() { return GameContextMainMenu::Instance(); }
    static IGameContext* Artbook() { return Contexts::GameContextMainMenuArtbook::Instance(); }

    LogCapture log;
    GameContent content;
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    Brasswick::Engine::Scene* scene = nullptr;
    ConstraintGamepadAndContext* hints = nullptr;
    CanvasGroup* bar = nullptr;
};

// What is tested: the hints fade by the device and by the context's place in the top layer.
// Actions: under the gamepad with the menu's context set, enable the hints and watch 0.2 s;
// then switch to touch and back, push the artbook's layer and pop it.
// Expected end state: alpha 0 at once on enabling, in-sine up to 1 in 0.2 s; touch and the
// covering layer fade it to 0, the gamepad and the pop fade it back.
TEST_F(GamepadContextFadeTest, TheHintsFadeInUnderTheGamepadWhileTheContextIsOnTop)
{
    ASSERT_TRUE(hints && bar && Menu() && Artbook());
    hints->SetEnabled(false);
    ControllerManager::SetControllerType(Type::GAMEPAD);
    GameContextSystem::SetContext(Menu(), INDEX::MAIN);
    bar->SetAlpha(0.6f);
    hints->SetEnabled(true);
    EXPECT_FLOAT_EQ(bar->Alpha(), 0.0f);
    Frames(3);
    // Half the time: in-sine stands at 1 - cos(pi / 4), well below the linear half.
    EXPECT_NEAR(bar->Alpha(), 1.0f - std::cos(std::numbers::pi_v<float> / 4.0f), 0.02f);
    Frames(3);
    EXPECT_FLOAT_EQ(bar->Alpha(), 1.0f);

    const struct {
        const char* step;
        void (*run)();
        float alpha;
    } steps[] = {
        {"touch", [] { ControllerManager::SetControllerType(Type::TOUCH); }, 0.0f},
        {"the gamepad", [] { ControllerManager::SetControllerType(Type::GAMEPAD); }, 1.0f},
        {"a layer over the menu", [] { GameContextSystem::AddLayer(Artbook(), INDEX::MAIN); }, 0.0f},
        {"the layer popped", [] { GameContextSystem::RemoveLayer(Artbook(), true); }, 1.0f},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.run();
        Frames(1);
        EXPECT_GT(bar->Alpha(), 0.0f);
        EXPECT_LT(bar->Alpha(), 1.0f);
        Frames(6);
        EXPECT_FLOAT_EQ(bar->Alpha(), step.alpha);
    }
}

TEST_F(GamepadContextFadeTest, DisabledItLeavesBothEventsAndKeepsItsAlpha)
{
    ASSERT_TRUE(hints && bar && Menu());
    ControllerManager::SetControllerType(Type::GAMEPAD);
    GameContextSystem::SetContext(Menu(), INDEX::MAIN);
    Frames(8);
    ASSERT_FLOAT_EQ(bar->Alpha(), 1.0f);
    const std::size_t devices = ControllerManager::ControllerTypeChangeHandlerCount();
    const std::size_t contexts = GameContextSystem::OnUpdateContext.Count();
    hints->SetEnabled(false);
    EXPECT_EQ(ControllerManager::ControllerTypeChangeHandlerCount(), devices - 1);
    EXPECT_EQ(GameContextSystem::OnUpdateContext.Count(), contexts - 1);
    ControllerManager::SetControllerType(Type::MOUSE);
    GameContextSystem::ResetContexts(true);
    Frames(8);
    EXPECT_FLOAT_EQ(bar->Alpha(), 1.0f);
}

TEST_F(GamepadContextFadeTest, WithoutATargetItDoesNothing)
{
    auto* loose = Find<ConstraintGamepadAndContext>("Canvas/LooseHints");
    ASSERT_NE(loose, nullptr);
    ControllerManager::SetControllerType(Type::GAMEPAD);
    GameContextSystem::SetContext(Menu(), INDEX::MAIN);
    loose->SetEnabled(false);
    loose->SetEnabled(true);
    Frames(8);
    EXPECT_EQ(loose->target.Get(), nullptr);
    EXPECT_TRUE(loose->IsValid());
}

} // namespace
} // namespace Cindral::Dungeon::UI
