/*
 * Checks two constraints that let a button be used only while a watched object is active, or only
 * while it is not. Each test takes its buttons from the shared fixture, flips the object's flag
 * and then runs frames, because the constraint looks at the object during a frame and not when the
 * flag is set. What comes out is read in three places: whether the button is interactable, how
 * often it was refreshed, and the constraint's cached isActive, which is empty until an object has
 * been read.
 */
#include "framework/UI/Buttons/ButtonConstraintScene.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/GameSystems/Contexts/IGameContext.h"
#include "framework/UI/Buttons/Constraints/UiButtonConstraintGameObjectActive.h"
#include "framework/UI/Buttons/Constraints/UiButtonConstraintGameObjectNotActive.h"

#include <gtest/gtest.h>

namespace Brasswick::UI {
namespace {

using namespace Testing;
using GameSystems::Contexts::GameContextSystem;
using GameSystems::Contexts::IGameContext;

class GameObjectConstraintTest : public ::testing::Test {
protected:
    // The application is shut down in the body, while the members still exist, and the context
    // system stays current until that is done. Clearing the static instance afterwards keeps it
    // from reaching the next test.
    ~GameObjectConstraintTest() override
    {
        app.Shutdown();
        // The scene's setupper made the shipped context system current.
        GameContextSystem::SetInstance(nullptr);
    }

    // Declaration order matters: the log is built first and destroyed last, so it is there for the
    // whole life of the others, and the scene helper takes the application, so it must follow it.
    LogCapture log;
    GameContent content;
    Engine::Application app{SceneTests::ContentDir()};
    ButtonConstraintScene buttons{app, "TestButtonConstraints"};
};

TEST_F(GameObjectConstraintTest, ButtonsFollowTheObjectOnTheFrameAfterItChanges)
{
    auto whileHidden = buttons.Button<UiButtonConstraintGameObjectNotActive>("Canvas/WhileTooltipHidden");
    auto whileShown = buttons.Button<UiButtonConstraintGameObjectActive>("Canvas/WhileTooltipShown");
    Engine::GameObject* tooltip = buttons.Object("Canvas/Tooltip");
    ASSERT_NE(tooltip, nullptr);
    buttons.Frames(1);
    ASSERT_TRUE(whileHidden.Interactable());
    ASSERT_FALSE(whileShown.Interactable());
    // The first reading of the object refreshes the button too, so later counts are compared with
    // these and not with zero.
    const int hiddenRefreshes = whileHidden.Refreshes();
    const int shownRefreshes = whileShown.Refreshes();

    tooltip->SetActive(true);
    EXPECT_TRUE(whileHidden.Interactable()) << "nothing changes before the next frame";
    buttons.Frames(1);
    EXPECT_FALSE(whileHidden.Interactable());
    EXPECT_EQ(whileHidden.button->GetState(), UiButton::STATE::DISABLED);
    EXPECT_TRUE(whileShown.Interactable());
    // Three more frames with an unchanged object: a constraint that refreshed on each frame would
    // end well above the expected one.
    buttons.Frames(3);
    EXPECT_EQ(whileHidden.Refreshes(), hiddenRefreshes + 1) << "one refresh per change, none while it holds";
    EXPECT_EQ(whileShown.Refreshes(), shownRefreshes + 1);

    tooltip->SetActive(false);
    buttons.Frames(1);
    EXPECT_TRUE(whileHidden.Interactable());
    EXPECT_EQ(whileHidden.button->GetState(), UiButton::STATE::NORMAL);
    EXPECT_FALSE(whileShown.Interactable());
}

TEST_F(GameObjectConstraintTest, TheObjectsOwnFlagCountsNotItsParents)
{
    auto whileHintHidden = buttons.Button<UiButtonConstraintGameObjectNotActive>("Canvas/WhileHintHidden");
    Engine::GameObject* hint = buttons.Object("Canvas/ClosedPanel/Hint");
    ASSERT_NE(hint, nullptr);
    buttons.Frames(2);
    // The two flags differ here: the hint's own flag is set, but its closed parent hides it. A
    // constraint that read the hierarchy would leave this button interactable.
    ASSERT_FALSE(hint->ActiveInHierarchy());
    EXPECT_FALSE(whileHintHidden.Interactable()) << "the hint itself is active, inside a closed panel";

    hint->SetActive(false);
    buttons.Frames(1);
    EXPECT_TRUE(whileHintHidden.Interactable());
}

TEST_F(GameObjectConstraintTest, DisablingForgetsTheCachedFlag)
{
    auto whileHidden = buttons.Button<UiButtonConstraintGameObjectNotActive>("Canvas/WhileTooltipHidden");
    Engine::GameObject* tooltip = buttons.Object("Canvas/Tooltip");
    buttons.Frames(1);
    // The cache holds the object's flag, not the verdict: false here means the tooltip is hidden,
    // and the button is usable.
    ASSERT_EQ(whileHidden.constraint->isActive, std::optional<bool>(false));

    whileHidden.constraint->SetEnabled(false);
    EXPECT_EQ(whileHidden.constraint->isActive, std::nullopt);
    tooltip->SetActive(true);
    buttons.Frames(1);
    EXPECT_EQ(whileHidden.constraint->isActive, std::nullopt) << "a disabled constraint does not watch";

    // Enabling does nothing by itself; the next frame's watch reads the object afresh.
    const int refreshes = whileHidden.Refreshes();
    whileHidden.constraint->SetEnabled(true);
    EXPECT_EQ(whileHidden.constraint->isActive, std::nullopt);
    EXPECT_EQ(whileHidden.Refreshes(), refreshes);
    buttons.Frames(1);
    // Going from empty to a value counts as a change, hence exactly one refresh.
    EXPECT_EQ(whileHidden.constraint->isActive, std::optional<bool>(true));
    EXPECT_EQ(whileHidden.Refreshes(), refreshes + 1);
    EXPECT_FALSE(whileHidden.Interactable());
}

TEST_F(GameObjectConstraintTest, WithoutItsObjectTheConstraintIsInvalid)
{
    auto withoutObject = buttons.Button<UiButtonConstraintGameObjectActive>("Canvas/WithoutObject");
    auto lostObject = buttons.Button<UiButtonConstraintGameObjectActive>("Canvas/LostObject");
    // Several frames run so that a warning repeated per frame would be counted three times instead
    // of once.
    buttons.Frames(3);
    EXPECT_FALSE(withoutObject.Interactable());
    EXPECT_FALSE(lostObject.Interactable());
    EXPECT_EQ(withoutObject.constraint->isActive, std::nullopt);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"WithoutObject", "gameObject"}), 1) << "reported once";
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"LostObject", "Canvas/Nowhere"}), 1) << "the path is named";
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

} // namespace
} // namespace Brasswick::UI
