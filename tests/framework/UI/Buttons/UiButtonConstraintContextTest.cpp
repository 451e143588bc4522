/*
 * Checks that buttons switch on and off with the game context on top of the layer stack. Three
 * kinds of constraint are covered: one required context, one out of a list, and off while a given
 * context is on top. The tests change the static context system and look at the buttons straight
 * away, because the constraints refresh them from the change event and not from a frame. Contexts
 * and their system are reached through static instances, which the fixture clears after the
 * application has shut down.
 */
#include "framework/UI/Buttons/ButtonConstraintScene.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/GameSystems/Contexts/IGameContext.h"
#include "framework/UI/Buttons/Constraints/UiButtonConstraintContext.h"
#include "framework/UI/Buttons/Constraints/UiButtonConstraintContextOr.h"
#include "framework/UI/Buttons/Constraints/UiButtonConstraintDisableIfContext.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/FieldReader.h"
#include "ui/contexts/GameContextMainMenuArtbook.h"
#include "ui/contexts/GameContextMainMenu.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace Brasswick::UI {
namespace {

using namespace Testing;
using Cindral::Contexts::GameContextMainMenuArtbook;
using Cindral::Dungeon::UI::GameContextMainMenu;
using GameSystems::Contexts::GameContextSystem;
using GameSystems::Contexts::IGameContext;
using INDEX = GameContextSystem::INDEX;

// The shipped context system (set up by the scene's setupper, then loaded) under a scene of
// buttons whose constraints watch the main menu's and the artbook's contexts.
class ContextConstraintTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the scene is already loaded when the context
    // system is.
    ContextConstraintTest() { GameContextSystem::Load(); }
    ~ContextConstraintTest() override
    {
        // The order matters: the application stops first, then the contexts' instances are cleared
        // through the system's own list, and the system's instance goes last because that list is
        // reached through it.
        app.Shutdown();
        if (GameContextSystem* system = GameContextSystem::Instance()) {
            for (const auto& asset : system->availableContexts) {
                if (auto* context = dynamic_cast<IGameContext*>(asset.get())) context->SetInstance(nullptr);
            }
        }
        GameContextSystem::SetInstance(nullptr);
    }

    // Static, so the lambdas in the step table can call them without a capture and still convert
    // to plain function pointers.
    static IGameContext* Menu() { return GameContextMainMenu::Instance(); }
    static IGameContext* Artbook() { return GameContextMainMenuArtbook::Instance(); }

    LogCapture log;
    GameContent content;
    Engine::Application app{SceneTests::ContentDir()};
    // Declared after the application because it keeps a reference to it and loads the scene into
    // it while being built.
    ButtonConstraintScene buttons{app, "TestButtonConstraints"};
};

TEST_F(ContextConstraintTest, ButtonsFollowTheTopLayerWithinTheCallThatChangesIt)
{
    ASSERT_NE(Menu(), nullptr);
    ASSERT_NE(Artbook(), nullptr);
    auto menuOnly = buttons.Button<UiButtonConstraintContext>("Canvas/MenuOnly");
    auto noContext = buttons.Button<UiButtonConstraintContext>("Canvas/NoContext");
    auto menuOrArtbook = buttons.Button<UiButtonConstraintContextOr>("Canvas/MenuOrArtbook");
    auto noneListed = buttons.Button<UiButtonConstraintContextOr>("Canvas/NoneListed");
    auto unlessMenu = buttons.Button<UiButtonConstraintDisableIfContext>("Canvas/UnlessMenu");
    auto unlessNothing = buttons.Button<UiButtonConstraintDisableIfContext>("Canvas/UnlessNothing");
    buttons.Frames(2);

    // No frame runs between a change and the check: the constraints refresh on the event.
    const struct {
        // Only the top layer counts. With the artbook over the menu, the menu-only button goes off
        // and the unless-menu button comes on although the menu is still set below, while the
        // button that accepts either stays on.
        const char* step;
        void (*change)();
        bool menuOnly, menuOrArtbook, unlessMenu;
    } steps[] = {
        {"loaded, nothing set", [] {}, false, false, true},
        {"the menu set in the main slot", [] { GameContextSystem::SetContext(Menu(), INDEX::MAIN); }, true, true, false},
        {"the artbook's layer covers it", [] { GameContextSystem::AddLayer(Artbook(), INDEX::MAIN); }, false, true, true},
        {"the artbook's layer popped", [] { GameContextSystem::RemoveLayer(Artbook(), true); }, true, true, false},
        {"every layer reset", [] { GameContextSystem::ResetContexts(true); }, false, false, true},
    };
    // The steps build on each other and cannot be reordered: popping the artbook's layer must
    // bring back the menu set two steps earlier.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.change();
        EXPECT_EQ(menuOnly.Interactable(), step.menuOnly);
        // The button's visible state has to change along with the answer, in the same call.
        EXPECT_EQ(menuOnly.button->GetState(), step.menuOnly ? UiButton::STATE::NORMAL : UiButton::STATE::DISABLED);
        EXPECT_EQ(menuOrArtbook.Interactable(), step.menuOrArtbook);
        EXPECT_EQ(unlessMenu.Interactable(), step.unlessMenu);
        EXPECT_FALSE(noContext.Interactable()) << "a context constraint without a context";
        EXPECT_FALSE(noneListed.Interactable()) << "an empty list";
        EXPECT_TRUE(unlessNothing.Interactable()) << "nothing to be disabled by";
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

TEST_F(ContextConstraintTest, AContextChosenAtRunTimeIsWatchedAtOnce)
{
    auto unlessNothing = buttons.Button<UiButtonConstraintDisableIfContext>("Canvas/UnlessNothing");
    auto noContext = buttons.Button<UiButtonConstraintContext>("Canvas/NoContext");
    GameContextSystem::SetContext(Menu(), INDEX::MAIN);
    ASSERT_TRUE(unlessNothing.Interactable());
    ASSERT_FALSE(noContext.Interactable());

    // The menu is already on top, so no change event follows. The new answers must come from the
    // setter itself, and they turn out opposite: one button goes off, the other on.
    unlessNothing.constraint->SetGameContext(Menu());
    noContext.constraint->SetGameContext(Menu());
    EXPECT_FALSE(unlessNothing.Interactable());
    EXPECT_TRUE(noContext.Interactable());

    // Cleared again: back to the answers without a context.
    unlessNothing.constraint->SetGameContext(nullptr);
    noContext.constraint->SetGameContext(nullptr);
    EXPECT_TRUE(unlessNothing.Interactable());
    EXPECT_FALSE(noContext.Interactable());
}

TEST_F(ContextConstraintTest, ADisabledConstraintNeitherAnswersNorListens)
{
    auto menuOnly = buttons.Button<UiButtonConstraintContext>("Canvas/MenuOnly");
    buttons.Frames(1);
    ASSERT_FALSE(menuOnly.Interactable());

    menuOnly.constraint->SetEnabled(false);
    // Taken after disabling, so a refresh caused by the switch itself would not be counted against
    // the context changes.
    const int before = menuOnly.Refreshes();
    GameContextSystem::SetContext(Artbook(), INDEX::SUB1);
    GameContextSystem::SetContext(Menu(), INDEX::MAIN);
    EXPECT_EQ(menuOnly.Refreshes(), before) << "no refresh from the layers while disabled";
    // The button keeps its earlier answer, because nothing has made it ask again since.
    EXPECT_FALSE(menuOnly.Interactable());

    // Enabled again it listens again; the button skipped it meanwhile.
    menuOnly.constraint->SetEnabled(true);
    GameContextSystem::SetContext(Menu(), INDEX::MAIN);
    // Enabling and setting the context together give exactly one refresh, even though the menu was
    // already in the main slot.
    EXPECT_EQ(menuOnly.Refreshes(), before + 1);
    EXPECT_TRUE(menuOnly.Interactable());
}

// Content naming an asset that is no context fails to load, naming the field.
TEST_F(ContextConstraintTest, AnAuthoredAssetThatIsNoContextFailsToLoad)
{
    const nlohmann::json notAContext = "b1013511-032e-4d43-9ac9-ae1b8f1ea000";  // a ship skill
    // No game object or button is needed, since the error comes from reading the field. The list
    // form below must reject the same id as an entry.
    UiButtonConstraintContext single;
    EXPECT_THROW(single.LoadFields(Engine::FieldReader({{"context", notAContext}}, "test")), Engine::ContentError);
    UiButtonConstraintContextOr any;
    EXPECT_THROW(any.LoadFields(Engine::FieldReader({{"contexts", {notAContext}}}, "test")), Engine::ContentError);
}

} // namespace
} // namespace Brasswick::UI
