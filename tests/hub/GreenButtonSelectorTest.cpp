#include "ui/SmallWidgetsScene.h"

#include "hub/GamepadForgewrightSelector.h"
#include "hub/GamepadSelecatableButton.h"
#include "hub/UIButtonGreen.h"
#include "platform/ui/Button.h"
#include "ui/contexts/GameContextStarholdCohort.h"

#include <gtest/gtest.h>

namespace SmallWidgetTests {
namespace {

using Cindral::Contexts::GameContextStarholdCohort;
using Cindral::Dungeon::UI::GamepadForgewrightSelector;
using Cindral::Dungeon::UI::GamepadSelecatableButton;
using Cindral::Hub::UIButtonGreen;
using STATE = Cindral::Dungeon::UI::UIButton::STATE;
using INDEX = GameContextSystem::INDEX;

class GreenButtonTest : public ::testing::Test, public SmallWidgetsScene {
protected:
    UIButtonGreen* green = Get<UIButtonGreen>("Green");
    Engine::Button* toolkit = Get<Engine::Button>("Green");
};

// What is tested: the pointer drives the look (enter highlighted, down pressed, up normal); a
// selection holds against every later pointer event and ends only with UnSelect.
TEST_F(GreenButtonTest, TheSelectedLookHoldsUntilUnselected)
{
    EXPECT_EQ(green->Look(), STATE::NORMAL);
    PointAt("Green");
    EXPECT_EQ(green->Look(), STATE::HIGHLIGHTED);
    Press();
    EXPECT_EQ(green->Look(), STATE::PRESSED);
    Release();
    EXPECT_EQ(green->Look(), STATE::HIGHLIGHTED) << "the click comes after the release";

    green->Select();
    EXPECT_EQ(green->Look(), STATE::SELECTED);
    EXPECT_TRUE(green->IsSelected());
    Press();
    Release();
    PointAt(glm::vec2(1240.0f, 20.0f));
    green->SetState(STATE::PRESSED);
    EXPECT_EQ(green->Look(), STATE::SELECTED);
    green->UnSelect();
    EXPECT_FALSE(green->IsSelected());
    EXPECT_EQ(green->Look(), STATE::NORMAL);
}

// What is tested: disabling a selected button shows the disabled look and unselects it, the
// toolkit button then refusing the pointer; enabling gives the normal look back; while not
// interactable every state is ignored.
TEST_F(GreenButtonTest, DisablingShowsTheDisabledLookAndEnablingTheNormalOne)
{
    green->Select();
    green->Enable(false);
    EXPECT_EQ(green->Look(), STATE::DISABLED);
    EXPECT_FALSE(green->IsSelected());
    EXPECT_FALSE(toolkit->Interactable());
    green->SetState(STATE::HIGHLIGHTED);
    PointAt("Green");
    EXPECT_EQ(green->Look(), STATE::DISABLED);

    green->Enable(true);
    EXPECT_EQ(green->Look(), STATE::NORMAL);
    EXPECT_TRUE(toolkit->Interactable());
}

// What is tested: switching the component off unselects it and shows the normal look; switching
// it back on from a highlighted state returns to normal.
TEST_F(GreenButtonTest, SwitchingTheComponentOffAndOnResetsItsLook)
{
    green->Select();
    green->SetEnabled(false);
    EXPECT_FALSE(green->IsSelected());
    EXPECT_EQ(green->Look(), STATE::NORMAL);
    green->SetState(STATE::HIGHLIGHTED);
    ASSERT_EQ(green->Look(), STATE::HIGHLIGHTED);
    green->SetEnabled(true);
    EXPECT_EQ(green->Look(), STATE::NORMAL);
}

// What is tested: the slot selects its green button on enter and unselects it on exit; a
// release over it clicks the button once, but not once the button cannot be pressed.
TEST_F(GreenButtonTest, TheSlotSelectsItsButtonAndClicksItOnlyWhenItCanBePressed)
{
    auto* slot = Get<GamepadSelecatableButton>("Green");
    ASSERT_EQ(slot->btnGreen, green);
    ASSERT_EQ(slot->btn, toolkit);
    int clicks = 0;
    toolkit->OnClick().AddListener([&] { ++clicks; });

    slot->OnMouseEnter();
    EXPECT_EQ(green->Look(), STATE::SELECTED);
    slot->OnMouseExit();
    EXPECT_EQ(green->Look(), STATE::NORMAL);
    EXPECT_FALSE(green->IsSelected());
    slot->OnMouseUpAsButton();
    EXPECT_EQ(clicks, 1);

    green->Enable(false);
    slot->OnMouseUpAsButton();
    EXPECT_EQ(clicks, 1) << "a button that cannot be pressed is not clicked";
}

// What is tested: a slot without its buttons does nothing and warns once.
TEST_F(GreenButtonTest, ASlotWithoutItsButtonsDoesNothingAndWarnsOnce)
{
    auto* bare = Object("Loose")->AddComponent<GamepadSelecatableButton>();
    bare->OnMouseEnter();
    bare->OnMouseExit();
    bare->OnMouseUpAsButton();
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"GamepadSelecatableButton", "Loose"}), 1);
}

// What is tested: the selector's legend flag follows the cohort screen's context on the top
// layer while the selector is on, and keeps its last value while it is off.
TEST_F(GreenButtonTest, TheSelectorsLegendFlagFollowsTheCohortContextOnTop)
{
    auto* selector = Get<GamepadForgewrightSelector>("Selector");
    auto* cohort = GameContextStarholdCohort::Instance();
    ASSERT_NE(cohort, nullptr);
    EXPECT_FALSE(selector->ShowControllerHelper);
    GameContextSystem::AddLayer(cohort, INDEX::MAIN);
    EXPECT_TRUE(selector->ShowControllerHelper);
    GameContextSystem::AddTemporaryLayer();
    EXPECT_FALSE(selector->ShowControllerHelper) << "only the top layer counts";
    GameContextSystem::RemoveTemporaryLayer();
    GameContextSystem::RemoveLayer(cohort, true);
    EXPECT_FALSE(selector->ShowControllerHelper);

    selector->SetEnabled(false);
    GameContextSystem::AddLayer(cohort, INDEX::MAIN);
    EXPECT_FALSE(selector->ShowControllerHelper) << "off, it keeps its last value";
    selector->SetEnabled(true);
    EXPECT_TRUE(selector->ShowControllerHelper) << "on again, it reads the context at once";
}

} // namespace
} // namespace SmallWidgetTests
